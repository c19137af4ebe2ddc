/*
 * Creates a QAction owned by and added to the window, with a WindowShortcut key so it fires
 * anywhere in that window.
 */
#include "item_editor/window_action.h"

#include <QAction>
#include <QWidget>

namespace item_editor {

QAction *WindowAction(QWidget *window, const QString &text, const char *name, const QKeySequence &key)
{
    auto *action = new QAction(text, window);
    action->setObjectName(QLatin1StringView(name));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

} // namespace item_editor
