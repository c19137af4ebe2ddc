#pragma once
// What a Designer form cannot say on its own, done once for every window after setupUi().

#include <QFont>
#include <QStringView>

class QWidget;

namespace shell {

// Fonts by pixel size (a control's "namedFont" property, e.g. "bold 14 px"; without it
// the default GUI font), each fully resolved so that no control inherits its group box's
// font; every list's dropped-down height; every list's field says the list's name to a
// screen reader. Call again after the form's texts change (retranslateUi).
void FinishForm(QWidget *window);

// "bold 14 px", "regular 12 px"; anything else gives the default GUI font.
QFont NamedFont(QStringView name);

} // namespace shell
