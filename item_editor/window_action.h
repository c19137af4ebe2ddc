#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace item_editor {

// An action of the window: its key works anywhere in it, and a menu that lists it shows
// the key beside its text.
QAction *WindowAction(QWidget *window, const QString &text, const char *name, const QKeySequence &key);

} // namespace item_editor
