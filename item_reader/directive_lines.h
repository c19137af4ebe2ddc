#pragma once
// A line starting with "%" is a directive. libyaml stops at a directive name it does not
// know; the server's reader skips such a line, then wants "---" (a document start) next.

#include "item_reader/refusal.h"

#include <QByteArray>
#include <QList>
#include <variant>

namespace item_reader {

// What the reader does with the unknown directive on the given line (0-based): stop
// somewhere (a Refusal), or read on as if the directive lines before the "---" were
// comments (the text with them turned into comments).
std::variant<Refusal, QByteArray> AfterUnknownDirective(QByteArrayView utf8, qint64 line, bool contentBefore);

} // namespace item_reader
