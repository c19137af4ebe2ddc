#pragma once
// A position in the text as the YAML reader counts it: 0-based line and column, the column
// in characters (code points) from the line's start.

#include <QtGlobal>
#include <compare>

namespace item_reader {

struct Place {
    qint64 line = 0;
    qint64 column = 0;
    friend auto operator<=>(const Place &, const Place &) = default;
};

} // namespace item_reader
