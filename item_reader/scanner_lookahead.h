#pragma once
// Where the server's reader stops when the text holds something only its scanner refuses
// (a tab libyaml takes for a blank, "|#"). The scanner meets it only when it gets there:
// the parser or composer may stop first on what comes before, even on the same line, and
// the scanner, reading ahead of the parser while the next token may still be a key, may
// meet it before a parser's stop a little earlier. libyaml's scanner looks ahead the same
// way: read the text cut where the refused token starts, and the scanner meets it first
// when libyaml's scanner gets to the cut end before anything stops.

#include "item_reader/refusal.h"
#include "item_reader/source_text.h"

#include <optional>

namespace item_reader {

// The stop before the refused token starting at the byte offset, or nothing when the
// scanner meets that token first.
std::optional<Refusal> StopBefore(const MarkSubstitute &marks, QByteArrayView utf8, qsizetype tokenOffset);

} // namespace item_reader
