#pragma once
// The server's game release the names are checked and completed against: chosen in a list
// (newest first), the newest by default, remembered between runs.

#include <QObject>

class QComboBox;

namespace item_editor {

class GameVersionChoice : public QObject
{
    Q_OBJECT
public:
    // Fills the list and picks the remembered release (or the newest).
    explicit GameVersionChoice(QComboBox *list, QObject *parent = nullptr);

    // The chosen release: an index of game::GameTables::releases().
    int release() const { return m_release; }

Q_SIGNALS:
    void releaseChosen(int release);
    // The list's tooltip is about to show: whoever writes it can do so now.
    void toolTipWanted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chosen(int row);

    QComboBox *m_list;
    int m_release = -1;
};

} // namespace item_editor
