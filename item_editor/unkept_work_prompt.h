#pragma once

#include <QString>

class QWidget;

namespace item_editor {

enum class UnkeptWorkAnswer {
    Save,  // save the box to a file, then close
    Close, // close all the same
    Stay,  // keep the window open
};

// Asks, modally over parent, what to do about closing while the box's last change could
// not be kept (for reason, in plain words). Esc and the window's close box stay.
UnkeptWorkAnswer AskAboutUnkeptWork(QWidget *parent, const QString &reason);

} // namespace item_editor
