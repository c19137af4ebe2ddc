#pragma once
// The line breaks of a file whose breaks are not all of one kind, line by line, so that a
// save writes every line the user did not change with the break it had: a file's mixed
// breaks, a lone CR or a paragraph separator (U+2029) stay where they were.

#include <QStringView>
#include <cstdint>
#include <vector>

namespace document {

enum class LineEnd : std::uint8_t {
    None, // the text's last line
    Lf,
    CrLf,
    Cr,
    ParagraphSeparator, // U+2029, which the server's reader takes for a line break too
};

// A text's lines, as the box holds them (the text between two breaks), and the break after
// each; the last line has none.
struct LineEnds {
    std::vector<size_t> hashes; // of each line's characters
    std::vector<LineEnd> ends;
};

// A text's lines and breaks as read from a file: a break is CR LF, a lone CR, LF or U+2029.
LineEnds ReadLineEnds(QStringView text);

// The break to write after each line of text (its lines split as ReadLineEnds splits them): a line that earlier holds too, in the same order (a longest common run of
// lines), keeps its break; a line in the place of a changed one takes that one's; a line
// added takes mainEnd. The last line gets None; no other does.
std::vector<LineEnd> MatchLineEnds(const LineEnds &earlier, QStringView text, LineEnd mainEnd);

} // namespace document
