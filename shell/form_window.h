#pragma once
// The rules every window of the program shares, given to a window once its form is set up.

class QWidget;

namespace shell {

// Finishes the form (see FinishForm), fixes the window's outer size to its form's
// "outerSize" property with minimise and close buttons only, centres it on the screen's
// available area whenever the window system tells its frame, and lets Esc close it.
void SetUpFormWindow(QWidget *window);

} // namespace shell
