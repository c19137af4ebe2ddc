#pragma once

#include <QList>
#include <functional>

class QAction;
class QMenu;
class QToolButton;

namespace item_editor {

// What the window's menu holds; in each list, nullptr is a separator.
struct MenuEntries {
    std::function<void(QMenu *)> file; // fills 文件
    QList<QAction *> edit;
    QList<QAction *> view;
    std::function<QList<QAction *>()> viewMore; // made with the menu, after `view`
    QList<QAction *> help;
};

// The window's menu behind `button` (菜单, above the output box), where it takes the form no
// room: 文件, 编辑, 视图 and 帮助, each entry one of the window's actions with its key
// beside it. Made at the button's first press.
void SetUpWindowMenu(QToolButton *button, MenuEntries entries);

} // namespace item_editor
