#pragma once
// Opening a window modally over the program's other windows.

#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace shell {

// Opens the window that create(owner) makes, application-modal: every other window of
// the program takes no input and refuses to close until it has closed. The window stays
// above its owner (the opener's window) and has no taskbar entry of its own; it is shown
// centred and active, and is destroyed when closed, after which the opener's window is
// active again. Returns the new window at once, without waiting for it to close.
//
// When a window named windowName is already open, it is only restored (if minimised) or
// activated, and nothing is returned; likewise when create fails (nullptr, or out of memory).
QDialog *ShowModal(QWidget *opener, const QString &windowName, const std::function<QDialog *(QWidget *owner)> &create);

} // namespace shell
