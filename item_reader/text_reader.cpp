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
    return (c >= 0x20 && c <= 0x7E) || c == '\t' || c == '\n' || c == '\r' || c == 0x85 || (c >= 0xA0 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

TextReader::TextReader(const QString &text)
{
    m_text.reserve(size_t(text.size()));
    qsizetype units = 0, pieceStart = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        qsizetype width = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            width = 2;
            ++i;
        }
        m_text.push_back(code);
        units += width;
        // A piece that would end inside a surrogate pair takes its second half too.
        if (units - pieceStart >= kPieceUnits) {
            m_pieceEnds.push_back(qsizetype(m_text.size()));
            pieceStart = units;
        }
    }
    if (m_pieceEnds.empty() || m_pieceEnds.back() != qsizetype(m_text.size()))
        m_pieceEnds.push_back(qsizetype(m_text.size()));
}

void TextReader::checkUpTo(qsizetype at)
{
    while (m_checkedEnd <= at && m_piecesChecked < m_pieceEnds.size()) {
        const qsizetype end = m_pieceEnds[m_piecesChecked++];
        for (qsizetype i = m_checkedEnd; i < end; ++i) {
            if (!Printable(m_text[size_t(i)])) {
                // Placed where the reader would be on reaching it.
                qint64 line = m_line, column = m_column;
                for (qsizetype j = m_index; j < i; ++j) {
                    const char32_t c = m_text[size_t(j)];
                    if (IsLineBreak(c) || (c == '\r' && (j + 1 >= qsizetype(m_text.size()) || m_text[size_t(j + 1)] != '\n'))) {
                        ++line;
                        column = 0;
                    } else {
                        ++column;
                    }
                }
                throw YamlStop{StopKind::RefusedCharacter, {line, column}, m_text[size_t(i)], {}, false};
            }
        }
        m_checkedEnd = end;
    }
    if (m_piecesChecked == m_pieceEnds.size())
        m_checkedEnd = std::numeric_limits<qsizetype>::max();
}

void TextReader::forward(qsizetype count)
{
    for (qsizetype n = 0; n < count; ++n) {
        const char32_t c = peek();
        if (m_index >= qsizetype(m_text.size()))
            return;
        ++m_index;
        // A carriage return breaks the line unless a line feed follows, or nothing does.
        if (IsLineBreak(c) || (c == '\r' && m_index < qsizetype(m_text.size()) && peek() != '\n')) {
            ++m_line;
            m_column = 0;
        } else if (c != 0xFEFF) {
            ++m_column;
        }
    }
}

QString TextReader::prefix(qsizetype count)
{
    peek(count);
    QString out;
    const qsizetype end = std::min<qsizetype>(m_index + count, qsizetype(m_text.size()));
    for (qsizetype i = m_index; i < end; ++i) {
        const char32_t c = m_text[size_t(i)];
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar::highSurrogate(c));
            out.append(QChar::lowSurrogate(c));
        } else {
            out.append(QChar(char16_t(c)));
        }
    }
    return out;
}

QString TextReader::prefixForward(qsizetype count)
{
    QString out = prefix(count);
    const qsizetype end = std::min<qsizetype>(m_index + count, qsizetype(m_text.size()));
    m_column += end - m_index;
    m_index = end;
    return out;
}

} // namespace item_reader
