#pragma once
// The text as the server's reader walks it: code points, a line and column that move as
// it does, and its refusal of characters it does not print, made when the part of the text
// holding one is first looked at (it takes the text in pieces of 1024 UTF-16 units).

#include "item_reader/place.h"

#include <QString>
#include <vector>

namespace item_reader {

class TextReader
{
public:
    explicit TextReader(const QString &text);

    // The code point `ahead` places on; 0 past the end.
    char32_t peek(qsizetype ahead = 0)
    {
        const qsizetype unit = unitAhead(ahead);
        if (unit >= m_checkedEnd)
            checkUpTo(unit);
        if (unit >= m_size)
            return 0;
        const char16_t c = m_data[unit];
        if (QChar::isHighSurrogate(c) && unit + 1 < m_size && QChar::isLowSurrogate(m_data[unit + 1]))
            return QChar::surrogateToUcs4(c, m_data[unit + 1]);
        return c;
    }
    // Moves over one code point at a time, counting lines; a byte-order mark takes no
    // column when it is stepped over alone.
    void forward(qsizetype count = 1);
    // Takes `count` code points of one line as they are: each takes a column.
    QString prefixForward(qsizetype count);
    QString prefix(qsizetype count);

    Place place() const { return {m_line, m_column}; }
    qsizetype index() const { return m_index; }
    qint64 column() const { return m_column; }
    qint64 line() const { return m_line; }

private:
    // The UTF-16 position of the code point `ahead` places on.
    qsizetype unitAhead(qsizetype ahead) const
    {
        qsizetype unit = m_unit + ahead;
        for (size_t pair = m_nextPair; pair < m_pairs.size() && m_pairs[pair] < unit; ++pair)
            ++unit;
        return unit;
    }
    void step();
    void checkUpTo(qsizetype unit);

    const QString m_text;
    const char16_t *m_data;
    qsizetype m_size;
    std::vector<qsizetype> m_pairs;      // where each surrogate pair starts, in order
    size_t m_nextPair = 0;               // the first pair at or after the reader
    qsizetype m_checkedEnd = 0;          // units before this were checked for refused characters
    qsizetype m_unit = 0, m_index = 0;   // where the reader is, in UTF-16 units and in code points
    qint64 m_line = 0, m_column = 0;
};

// Whether the server's reader accepts the character anywhere in a text.
bool Printable(char32_t c);

} // namespace item_reader
