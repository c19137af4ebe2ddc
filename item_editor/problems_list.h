#pragma once

#include "item_editor/findings_model.h"

#include <QWidget>
#include <memory>

class QLabel;
class QListView;
class QPlainTextEdit;

namespace item_editor {

class OutputCheck;
struct CheckedText;

// A small tool window over the main window listing every problem and warning of the
// newest reading of the box, kept up to date while it is open. Choosing an entry (Enter,
// or a double-click, or a click where the desktop activates list entries on one) takes
// the box's caret to its place; Esc closes the list.
class ProblemsList : public QWidget
{
    Q_OBJECT
public:
    ProblemsList(const OutputCheck &check, QPlainTextEdit *box, QWidget *owner);

    // Shows the list (over the box the first time) and gives its entries the focus.
    void open();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showReading(const std::shared_ptr<const CheckedText> &checked);
    void choose(const QModelIndex &entry);

    QPlainTextEdit *m_box;
    QLabel *m_summary;
    QListView *m_list;
    FindingsModel m_model;
    std::shared_ptr<const CheckedText> m_shown; // the reading the entries come from
    bool m_placed = false;
};

} // namespace item_editor
