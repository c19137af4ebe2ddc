#include "item_editor/window_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <QToolButton>

namespace item_editor {

namespace {

void AddEntries(QMenu *menu, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
}

} // namespace

void SetUpWindowMenu(QToolButton *button, MenuEntries entries)
{
    button->setPopupMode(QToolButton::InstantPopup);
    // A menu is a window of its own: made at the first press, not with the window. After
    // that the button opens it itself.
    QObject::connect(button, &QToolButton::pressed, button, [button, entries = std::move(entries)] {
        if (button->menu())
            return;
        auto *menu = new QMenu(button);
        menu->setObjectName(QStringLiteral("windowMenu"));
        const auto submenu = [menu](const char *title, const char *name) {
            QMenu *part = menu->addMenu(QCoreApplication::translate("WindowMenu", title));
            part->setObjectName(QLatin1StringView(name));
            // An entry with a tooltip of its own (where the game's names come from) shows it.
            part->setToolTipsVisible(true);
            return part;
        };
        entries.file(submenu(QT_TRANSLATE_NOOP("WindowMenu", "文件(&F)"), "fileMenu"));
        AddEntries(submenu(QT_TRANSLATE_NOOP("WindowMenu", "编辑(&E)"), "editMenu"), entries.edit);
        AddEntries(submenu(QT_TRANSLATE_NOOP("WindowMenu", "视图(&V)"), "viewMenu"),
                   entries.view + (entries.viewMore ? entries.viewMore() : QList<QAction *>()));
        AddEntries(submenu(QT_TRANSLATE_NOOP("WindowMenu", "帮助(&H)"), "helpMenu"), entries.help);
        button->setMenu(menu);
        button->showMenu();
    });
}

} // namespace item_editor
