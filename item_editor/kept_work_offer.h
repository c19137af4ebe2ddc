#pragma once

#include <QObject>
#include <functional>

class QMenu;
class QToolButton;

namespace document {
class KeptWork;
struct KeptOffer;
}

namespace item_editor {

// In the verdict line, while an earlier run's text is on offer: the newest, to restore with
// one click ("恢复上次的内容（N 行）"), or the word that it cannot be restored, the file
// named in the tooltip and left where it is. The button's menu lists every text on offer,
// newest first, each with when it was kept, its lines and its file, to restore or discard.
class KeptWorkOffer : public QObject
{
    Q_OBJECT
public:
    // mayRestore runs before each restore, which it may cancel (false).
    KeptWorkOffer(document::KeptWork *kept, QToolButton *button, std::function<bool()> mayRestore, QObject *parent);

private:
    void show();
    void addEntry(const document::KeptOffer &offer);
    void restore(const QString &path);

    document::KeptWork *m_kept;
    QToolButton *m_button;
    QMenu *m_menu;
    std::function<bool()> m_mayRestore;
};

} // namespace item_editor
