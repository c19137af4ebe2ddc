#pragma once
// The user's hands in the real windows: each action done as a person does it, with
// clicks, keys, an input method's commits and pastes, at the place the action names.

#include "model/action.h"

#include <QString>

class QWidget;

namespace model {

// Waits this long at most for the windows to follow a click or a key.
inline constexpr int kSettleMs = 5000;

// Does the action in its window. before is the text the action edits, as the model has
// it, to find the places inside it. Returns why the windows would not let the action be
// done, or nothing. Returns once the action is done: a window it opens is then shown,
// one it closes hidden (and the main window may be destroyed: window is not touched
// again).
QString Perform(QWidget &window, const Action &action, const QString &before);

// Verb::Save: Ctrl+Shift+S (save as) in the main window, the save dialog answered with path. Returns once
// the dialog is gone; why the save could not be done, or nothing.
QString SaveAs(QWidget &main, const QString &path);

} // namespace model
