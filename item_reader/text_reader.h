#pragma once
// The text as the server's reader walks it: code points, a line and column that move as
// it does, and its refusal of characters it does not print, made when the part of the text
// holding one is first looked at (it takes the text in pieces of 1024 UTF-16 units).

#include "item_reader/place.h"

#include <QString>
#include <string>
#include <vector>

namespace item_reader {

class TextReader
{
public:
    explicit TextReader(const QString &text);

    // The code point `ahead` places on; 0 past the end.
    char32_t peek(qsizetype ahead = 0)
    {
        const qsizetype at = m_index + ahead;
        if (at >= m_checkedEnd)
            checkUpTo(at);
        return at < qsizetype(m_text.size()) ? m_text[size_t(at)] : 0;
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
    void checkUpTo(qsizetype at);

    std::u32string m_text;
    std::vector<qsizetype> m_pieceEnds; // code point index where each 1024-unit piece ends
    size_t m_piecesChecked = 0;
    qsizetype m_checkedEnd = 0;
    qsizetype m_index = 0;
    qint64 m_line = 0, m_column = 0;
};

// Whether the server's reader accepts the character anywhere in a text.
bool Printable(char32_t c);

} // namespace item_reader
