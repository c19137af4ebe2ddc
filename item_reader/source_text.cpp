/*
 * Walks the UTF-8 bytes directly. ScanText finds refused characters, tabs and inner byte-order
 * marks in one pass with an eight-byte fast path. PlacesOf and OffsetsOf convert between byte
 * offsets and places under one set of line-break and mark rules, each resuming where the previous
 * input stopped. MarkSubstitute swaps inner marks for a same-length character and maps libyaml's
 * columns back.
 */
#include "item_reader/source_text.h"

#include <algorithm>
#include <cstring>

namespace item_reader {

namespace {

// Surrogates, U+FFFE, U+FFFF and the C1 controls other than U+0085 fall in no range, so U+0080 or
// U+D800 is refused.
bool Accepted(char32_t c)
{
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0x7E) || c == 0x85
        || (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Length of the UTF-8 sequence starting with this byte (1 for a stray continuation byte,
// which a Qt-made text never holds).
int SequenceLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

char32_t Decode(const unsigned char *p, int length)
{
    switch (length) {
    case 2:
        // Keeps 5, 4 or 3 payload bits of the lead byte and 6 of each continuation byte; E2 80 A8
        // gives (2 << 12) | 0x28 = U+2028.
        return char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    case 3:
        return char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
    case 4:
        return char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6
            | (p[3] & 0x3F);
    default:
        return p[0];
    }
}

// Eight bytes at once: true when all are printable ASCII (0x20..0x7E).
bool AllPlainAscii(const unsigned char *p)
{
    quint64 word;
    std::memcpy(&word, p, 8);
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 highs = 0x8080808080808080ULL;
    // A byte whose high bit is set in word - 0x20 but clear in the byte itself is below 0x20: 0x1F
    // becomes 0xFF, 0x41 becomes 0x21. A borrow can flag a higher byte only after a lower one is
    // truly flagged, so the any-byte test stays exact.
    const quint64 below20 = (word - ones * 0x20) & ~word & highs; // some byte < 0x20
    const quint64 nonAscii = word & highs;                          // some byte >= 0x80
    // XOR with 0x7F turns each DEL byte into zero, which the same borrow test then flags.
    const quint64 is7f = ((word ^ (ones * 0x7F)) - ones) & ~(word ^ (ones * 0x7F)) & highs;
    return (below20 | nonAscii | is7f) == 0;
}

} // namespace

TextScan ScanText(QByteArrayView utf8)
{
    TextScan scan;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    qsizetype i = 0;
    while (i < size) {
        // The fast path needs eight bytes left. Short tails and words holding a tab, break,
        // control or non-ASCII byte go byte by byte, so no tab is skipped.
        if (i + 8 <= size && AllPlainAscii(bytes + i)) {
            i += 8;
            continue;
        }
        const unsigned char b = bytes[i];
        // i > 0 leaves a mark at offset 0 unrecorded; it reaches the decoding path, where U+FEFF
        // is accepted.
        if (b == 0xEF && i > 0 && i + 2 < size && bytes[i + 1] == 0xBB && bytes[i + 2] == 0xBF) {
            scan.marks.push_back(i);
            i += 3;
            continue;
        }
        if (b < 0x80) {
            if (b == '\t')
                scan.tabs.push_back(i);
            else if ((b < 0x20 && b != '\n' && b != '\r') || b == 0x7F) {
                // Only the first refused character is kept, but the scan goes on to collect every
                // tab and mark.
                if (scan.refusedAt < 0) {
                    scan.refusedAt = i;
                    scan.refused = b;
                }
            }
            ++i;
            continue;
        }
        const int length = SequenceLength(b);
        // A sequence cut off by the text's end decodes as 0xFFFF, which Accepted refuses.
        const char32_t c = i + length <= size ? Decode(bytes + i, length) : 0xFFFF;
        if (!Accepted(c) && scan.refusedAt < 0) {
            scan.refusedAt = i;
            scan.refused = c;
        }
        i += length;
    }
    return scan;
}

std::vector<Place> PlacesOf(QByteArrayView utf8, const std::vector<qsizetype> &offsets)
{
    std::vector<Place> places;
    places.reserve(offsets.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    Place place;
    qsizetype i = 0;
    for (const qsizetype target : offsets) {
        // i and place carry over from the previous offset, so offsets must ascend.
        while (i < target && i < size) {
            const unsigned char b = bytes[i];
            if (b == '\n') {
                ++place.line;
                place.column = 0;
                ++i;
            } else if (b == '\r') {
                // In CR LF the CR counts one column and the LF starts the new line.
                if (i + 1 < size && bytes[i + 1] == '\n') {
                    ++place.column;
                } else {
                    ++place.line;
                    place.column = 0;
                }
                ++i;
            } else if (b < 0x80) {
                ++place.column;
                ++i;
            } else {
                const int length = SequenceLength(b);
                const char32_t c = i + length <= size ? Decode(bytes + i, length) : 0;
                if (c == 0x85 || c == 0x2028 || c == 0x2029) {
                    ++place.line;
                    place.column = 0;
                } else if (c != 0xFEFF) {
                    ++place.column;
                }
                i += length;
            }
        }
        places.push_back(place);
    }
    return places;
}

Place PlaceOf(QByteArrayView utf8, qsizetype offset)
{
    return PlacesOf(utf8, {offset}).front();
}

std::vector<qsizetype> OffsetsOf(QByteArrayView utf8, const std::vector<Place> &places)
{
    std::vector<qsizetype> offsets;
    offsets.reserve(places.size());
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const qsizetype size = utf8.size();
    Place at;
    qsizetype i = 0;
    for (const Place &place : places) {
        while (i < size && at < place) {
            const unsigned char b = bytes[i];
            const int length = b < 0x80 ? 1 : SequenceLength(b);
            const char32_t c = i + length <= size ? Decode(bytes + i, length) : 0;
            if (c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029
                || (c == '\r' && !(i + 1 < size && bytes[i + 1] == '\n'))) {
                ++at.line;
                at.column = 0;
            } else if (c != 0xFEFF) {
                ++at.column;
            }
            i += length;
        }
        offsets.push_back(i);
    }
    return offsets;
}

qsizetype OffsetOf(QByteArrayView utf8, Place place)
{
    return OffsetsOf(utf8, {place}).front();
}

char32_t CharacterAt(QByteArrayView utf8, Place place)
{
    const qsizetype i = OffsetOf(utf8, place);
    // An offset that does not map back to the same place, as for a column past its line's end,
    // gives 0.
    if (i >= utf8.size() || PlaceOf(utf8, i) != place)
        return 0;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8.data());
    const int length = bytes[i] < 0x80 ? 1 : SequenceLength(bytes[i]);
    const char32_t c = i + length <= utf8.size() ? Decode(bytes + i, length) : 0;
    return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029 ? 0 : c;
}

MarkSubstitute::MarkSubstitute(QByteArrayView utf8, const std::vector<qsizetype> &marks, char32_t substitute)
    : m_original(utf8), m_substitute(substitute)
{
    // With no marks nothing is copied and parsedText returns the original view.
    if (marks.empty())
        return;
    m_text = utf8.toByteArray();
    // U+E000..U+FFFF all take three bytes, as U+FEFF does.
    const char replacement[3] = {char(0xE0 | (substitute >> 12)), char(0x80 | ((substitute >> 6) & 0x3F)),
                                 char(0x80 | (substitute & 0x3F))};
    // Three bytes replace three, so every mark offset stays valid.
    for (const qsizetype at : marks)
        m_text.replace(at, 3, replacement, 3);
    const std::vector<Place> places = PlacesOf(utf8, marks);
    for (const Place &place : places) {
        if (m_lines.empty() || m_lines.back().first != place.line)
            m_lines.push_back({place.line, {}});
        std::vector<qint64> &columns = m_lines.back().second;
        // PlacesOf gives the reader's column, where marks take none. Adding the earlier marks on
        // the line gives libyaml's column. For a, mark, mark, b the reader's columns are 1, 1 and
        // libyaml's are 1, 2.
        columns.push_back(place.column + qint64(columns.size()));
    }
}

Place MarkSubstitute::fix(Place place) const
{
    if (m_lines.empty())
        return place;
    const auto line = std::lower_bound(m_lines.begin(), m_lines.end(), place.line,
                                       [](const auto &entry, qint64 wanted) { return entry.first < wanted; });
    if (line == m_lines.end() || line->first != place.line)
        return place;
    const auto &columns = line->second;
    // Drops one column per mark libyaml placed before this one: b at libyaml column 3, after marks
    // at 1 and 2, returns to column 1.
    place.column -= std::lower_bound(columns.begin(), columns.end(), place.column) - columns.begin();
    return place;
}

} // namespace item_reader
