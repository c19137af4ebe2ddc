#pragma once
// The slips of a Chinese input method left in full-width mode: full-width punctuation typed
// where YAML wants its own (a key's "：", an indent of "　", "“…”" quotes, a list's "－", a
// flow list's "，"). The server reports them a line later or as something else; these
// name the line and the character as typed, with the line mended.

#include "item_reader/read_items.h"

#include <QList>
#include <QStringView>

namespace item_reader {

// The lines, up to and including `problemLine` (1-based, as the reader counts lines), of
// the item that holds that line, which hold such slips; in line order. Each names its line,
// the characters and the half-width ones to type, and gives the line mended.
QList<SlipNote> KeyboardSlips(QStringView text, int problemLine);

} // namespace item_reader
