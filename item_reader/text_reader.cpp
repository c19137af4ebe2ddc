/*
 * Walks a UTF-16 text one code point at a time and tracks the line, the column and the code-point
 * index. Refused characters are checked lazily: peek and prefix call checkUpTo when they look at
 * or past m_checkedEnd. checkUpTo checks 1024-unit pieces and throws a RefusedCharacter stop,
 * placed by walking a copy of the reader up to the character. m_pairs holds where each surrogate
 * pair starts, so unitAhead can turn a count of code points into UTF-16 units.
 */
#include "item_reader/text_reader.h"

#include "item_reader/yaml_stop.h"

namespace item_reader {

namespace {

constexpr qsizetype kPieceUnits = 1024;

bool IsLineBreak(char32_t c)
{
    return c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

} // namespace

bool Printable(char32_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return true;
    // Tab, the line breaks and the ranges that leave out the surrogates, U+FFFE and U+FFFF are
    // accepted; every other control character is refused.
    return c == '\t' || c == '\n' || c == '\r' || c == 0x85 || (c >= 0xA0 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

TextReader::TextReader(const QString &text)
    : m_text(text), m_data(reinterpret_cast<const char16_t *>(m_text.constData())), m_size(m_text.size())
{
    // Recording a pair skips its low half, so each pair start appears once and in ascending order.
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
            m_pairs.push_back(i++);
}

void TextReader::checkUpTo(qsizetype unit)
{
    while (m_checkedEnd <= unit && m_checkedEnd < m_text.size()) {
        qsizetype end = std::min(m_checkedEnd + kPieceUnits, m_text.size());
        // A piece that would end inside a surrogate pair takes its second half too.
        if (end < m_text.size() && m_text[end - 1].isHighSurrogate())
            ++end;
        for (qsizetype i = m_checkedEnd; i < end; ++i) {
            const QChar c = m_text[i];
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                continue;
            char32_t code = c.unicode();
            // A well-formed pair always decodes into U+10000 to U+10FFFF, which is printable. A
            // lone surrogate falls through to Printable and is refused.
            if (c.isHighSurrogate() && i + 1 < m_text.size() && m_text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (Printable(code))
                continue;
            // Placed where the reader would be on reaching it.
            TextReader walker = *this;
            // The copy counts the text as already checked, so its own peeks while walking never
            // call checkUpTo again.
            walker.m_checkedEnd = m_text.size();
            while (walker.m_unit < i && walker.m_unit < m_text.size())
                walker.step();
            throw YamlStop{StopKind::RefusedCharacter, walker.place(), code, {}, false};
        }
        m_checkedEnd = end;
    }
    // Once everything is checked, the largest value makes peek's "unit >= m_checkedEnd" test fail
    // for good.
    if (m_checkedEnd >= m_text.size())
        m_checkedEnd = std::numeric_limits<qsizetype>::max();
}

void TextReader::step()
{
    const char32_t c = peek();
    if (m_unit >= m_text.size())
        return;
    // A code point above U+FFFF takes two units but counts once in m_index.
    m_unit += QChar::requiresSurrogates(c) ? 2 : 1;
    ++m_index;
    // Moves m_nextPair past the pair just stepped over, so it stays at the first pair at or after
    // the reader.
    if (m_nextPair < m_pairs.size() && m_pairs[m_nextPair] < m_unit)
        ++m_nextPair;
    // A carriage return breaks the line unless a line feed follows, or nothing does.
    if (IsLineBreak(c) || (c == '\r' && m_unit < m_text.size() && peek() != '\n')) {
        // A CR followed by LF breaks no line itself, so CR LF counts as one line break, taken at
        // the LF.
        ++m_line;
        m_column = 0;
    } else if (c != 0xFEFF) {
        ++m_column;
    }
}

void TextReader::forward(qsizetype count)
{
    for (qsizetype n = 0; n < count; ++n)
        step();
}

QString TextReader::prefix(qsizetype count)
{
    const qsizetype end = std::min(unitAhead(count), m_text.size());
    // Peeking at the code point just past the prefix makes sure the prefix is checked for refused
    // characters before it is returned.
    peek(count);
    // A view of the text: the reader's caller keeps the text while it reads.
    return QString::fromRawData(m_text.constData() + m_unit, end - m_unit);
}

QString TextReader::prefixForward(qsizetype count)
{
    QString out = prefix(count);
    const qsizetype end = std::min(unitAhead(count), m_text.size());
    while (m_unit < end) {
        // Unlike step, this counts no line breaks: each code point, whatever it is, adds one
        // column.
        m_unit += m_text[m_unit].isHighSurrogate() && m_nextPair < m_pairs.size() && m_pairs[m_nextPair] == m_unit ? 2 : 1;
        if (m_nextPair < m_pairs.size() && m_pairs[m_nextPair] < m_unit)
            ++m_nextPair;
        ++m_index;
        ++m_column;
    }
    return out;
}

} // namespace item_reader
