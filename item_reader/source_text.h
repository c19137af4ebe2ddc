#pragma once
// The UTF-8 text before any YAML structure is read: the characters the reader refuses
// anywhere in it, where its tabs are, and where a byte offset lies in lines and columns.

#include "item_reader/place.h"

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

namespace item_reader {

struct TextScan {
    qsizetype refusedAt = -1;     // byte offset of the first character the reader refuses, -1 if none
    char32_t refused = 0;         // that character
    std::vector<qsizetype> tabs;  // byte offset of every tab, ascending
    std::vector<qsizetype> marks; // byte offset of every byte-order mark after the first character
};

// The reader accepts tab, LF, CR, U+0020..U+007E, U+0085, U+00A0..U+D7FF,
// U+E000..U+FFFD and U+10000..U+10FFFF; it checks the whole text before reading any of it.
TextScan ScanText(QByteArrayView utf8);

// The places of byte offsets given in ascending order. Line breaks are LF, CR LF, a CR
// alone, U+0085, U+2028 and U+2029; a byte-order mark takes no column.
std::vector<Place> PlacesOf(QByteArrayView utf8, const std::vector<qsizetype> &offsets);
Place PlaceOf(QByteArrayView utf8, qsizetype offset);

// The byte offset of a place (the text's size past its end).
qsizetype OffsetOf(QByteArrayView utf8, Place place);
// The byte offsets of places given in ascending order, in one pass.
std::vector<qsizetype> OffsetsOf(QByteArrayView utf8, const std::vector<Place> &places);
// The character at a place (0 past the text's end or its line's end).
char32_t CharacterAt(QByteArrayView utf8, Place place);

// A byte-order mark (U+FEFF) after the text's first character is an ordinary character for
// the server's reader, but one that takes no column; libyaml skips it at a line's start and
// counts a column for it elsewhere. The marks are handed to libyaml as a private-use
// character of the same UTF-8 length, and libyaml's columns are brought back to the
// reader's.
class MarkSubstitute
{
public:
    // The text must outlive this.
    MarkSubstitute(QByteArrayView utf8, const std::vector<qsizetype> &marks, char32_t substitute);
    bool active() const { return !m_lines.empty(); }
    // The text with every mark replaced, as libyaml reads it.
    QByteArrayView parsedText() const { return active() ? QByteArrayView(m_text) : m_original; }
    char32_t substitute() const { return m_substitute; }
    // A place libyaml gives, as the server's reader counts it.
    Place fix(Place libyamlPlace) const;

private:
    QByteArrayView m_original;
    QByteArray m_text;
    char32_t m_substitute = 0;
    // For each line holding marks: libyaml's column of each mark, ascending.
    std::vector<std::pair<qint64, std::vector<qint64>>> m_lines;
};

} // namespace item_reader
