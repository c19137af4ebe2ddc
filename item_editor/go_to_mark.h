#pragma once

#include "item_reader/read_items.h"

class QPlainTextEdit;

namespace item_editor {

struct CheckedText;

// Puts the box's caret at a place the reading speaks of, scrolls its line into sight and
// gives the box the focus, its window first when another window has it.
void GoToMark(QPlainTextEdit *box, const CheckedText &checked, item_reader::Mark mark);

} // namespace item_editor
