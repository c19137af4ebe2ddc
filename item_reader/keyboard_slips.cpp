#include "item_reader/keyboard_slips.h"

#include "item_reader/translated.h"

#include <QStringList>

namespace item_reader {

namespace {

constexpr char16_t kWideSpace = u'\u3000';
constexpr char16_t kWideColon = u'\uFF1A';
constexpr char16_t kWideDash = u'\uFF0D';
constexpr char16_t kWideComma = u'\uFF0C';
constexpr char16_t kBom = u'\uFEFF';

bool IsDoubleCurly(QChar c)
{
    return c == u'\u201C' || c == u'\u201D';
}

bool IsSingleCurly(QChar c)
{
    return c == u'\u2018' || c == u'\u2019';
}

bool IsBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == u'\u0085' || c == u'\u2028' || c == u'\u2029';
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

struct LineSpan {
    qsizetype start = 0;
    qsizetype end = 0;
};

// The lines up to the `last`th as the reader counts them: a carriage return alone breaks a
// line, except as the text's last character.
QList<LineSpan> LinesUpTo(QStringView text, int last)
{
    QList<LineSpan> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size() && lines.size() + 1 < last; ++i) {
        const QChar c = text[i];
        if (!IsBreak(c))
            continue;
        if (c == u'\r' && i + 1 == text.size())
            break;
        lines.append({start, i});
        if (c == u'\r' && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    qsizetype end = start;
    while (end < text.size() && !IsBreak(text[end]))
        ++end;
    lines.append({start, end});
    return lines;
}

// A line that starts a top-level entry: not indented (not even by a full-width space), not
// a list's dash, not a comment, not empty.
bool StartsEntry(QStringView line)
{
    if (!line.isEmpty() && line.front() == kBom)
        line = line.mid(1);
    if (line.isEmpty())
        return false;
    const QChar c = line.front();
    return !IsBlank(c) && c != kWideSpace && c != u'#' && c != u'-' && c != kWideDash;
}

enum class Kind { Space, Dash, Colon, Double, Single, Comma };

struct Edit {
    qsizetype at = 0;
    qsizetype length = 0;
    QString with;
};

// What one line holds: its slips and their mends, in the line's order.
class LineSlips
{
public:
    // nearProblem: the problem's line or the one before it. Quotes and commas that are
    // full-width are slips only there: elsewhere they may be meant (a lore line in “…”).
    LineSlips(QStringView line, const QList<int> &earlierIndents, bool nearProblem);

    bool any() const { return !m_kinds.isEmpty(); }
    int indent() const { return m_indent; }
    qsizetype first() const { return m_edits.isEmpty() ? 0 : m_edits.first().at; }
    QString mended() const;
    QString message(int line) const;

private:
    void add(Kind kind, qsizetype at, qsizetype length, QString with);
    // A full-width mark in the half-width one's place, with the space YAML wants after it;
    // returns where its value starts.
    qsizetype wideMark(Kind kind, qsizetype at, char16_t half);
    // A full-width space after a character that wants a space after it: made half-width.
    qsizetype gapAfter(qsizetype at);
    void readValue(qsizetype at);

    QStringView m_line;
    bool m_nearProblem;
    int m_indent = -1; // the mended indent; -1 for a line of no content
    QList<Kind> m_kinds;
    QList<Edit> m_edits;
    QString m_quotes; // the curly quotes as typed, each in 「」
};

LineSlips::LineSlips(QStringView line, const QList<int> &earlierIndents, bool nearProblem)
    : m_line(line), m_nearProblem(nearProblem)
{
    const qsizetype n = line.size();
    qsizetype i = !line.isEmpty() && line.front() == kBom ? 1 : 0;
    const qsizetype indentStart = i;
    int spaces = 0;
    int wide = 0;
    for (; i < n && (IsBlank(line[i]) || line[i] == kWideSpace); ++i)
        line[i] == kWideSpace ? ++wide : ++spaces;
    if (wide) {
        // One keystroke of the space bar is one full-width space, but the space is as wide as
        // two: whichever count lines the line up with the line before it, else with an
        // earlier one of its item.
        const int one = spaces + wide;
        const int two = spaces + 2 * wide;
        const int before = earlierIndents.isEmpty() ? -1 : earlierIndents.last();
        const int per = before == two || (before != one && !earlierIndents.contains(one) && earlierIndents.contains(two)) ? 2 : 1;
        for (qsizetype at = indentStart; at < i; ++at)
            if (line[at] == kWideSpace)
                add(Kind::Space, at, 1, QString(per, u' '));
        m_indent = spaces + per * wide;
    } else {
        m_indent = spaces;
    }
    if (i == n || line[i] == u'#') {
        if (!wide)
            m_indent = -1;
        return;
    }

    // A list's dash.
    if ((line[i] == u'-' || line[i] == kWideDash)
        && (i + 1 == n || IsBlank(line[i + 1]) || line[i + 1] == kWideSpace || line[i + 1] == u'"'
            || IsDoubleCurly(line[i + 1]) || (line[i] == kWideDash && line[i + 1] != kWideDash))) {
        if (line[i] == kWideDash) {
            readValue(wideMark(Kind::Dash, i, u'-'));
            return;
        }
        readValue(gapAfter(i + 1));
        return;
    }

    // A key: its colon, half-width or full-width, before any comment.
    const QChar c = line[i];
    const bool plain = c != u'"' && c != u'\'' && c != u'[' && c != u'{' && c != u'!' && c != u'&' && c != u'*'
        && c != u'|' && c != u'>' && !IsDoubleCurly(c) && !IsSingleCurly(c);
    if (plain) {
        for (qsizetype j = i; j < n; ++j) {
            if (line[j] == u'#' && IsBlank(line[j - 1]))
                break;
            if (line[j] == u':' && (j + 1 == n || IsBlank(line[j + 1]) || line[j + 1] == kWideSpace)) {
                readValue(gapAfter(j + 1));
                return;
            }
            if (line[j] == kWideColon) {
                readValue(wideMark(Kind::Colon, j, u':'));
                return;
            }
        }
    }
    readValue(i);
}

qsizetype LineSlips::wideMark(Kind kind, qsizetype at, char16_t half)
{
    // Its space after it, half-width or full-width, or none yet.
    const qsizetype n = m_line.size();
    if (at + 1 == n || IsBlank(m_line[at + 1])) {
        add(kind, at, 1, QString(QChar(half)));
        return at + 1;
    }
    const qsizetype length = m_line[at + 1] == kWideSpace ? 2 : 1;
    add(kind, at, length, QChar(half) + QStringLiteral(" "));
    return at + length;
}

qsizetype LineSlips::gapAfter(qsizetype at)
{
    if (at < m_line.size() && m_line[at] == kWideSpace) {
        add(Kind::Space, at, 1, QStringLiteral(" "));
        return at + 1;
    }
    return at;
}

void LineSlips::readValue(qsizetype at)
{
    const qsizetype n = m_line.size();
    while (at < n && IsBlank(m_line[at]))
        ++at;
    if (at == n || !m_nearProblem)
        return;
    qsizetype end = n;
    while (end > at + 1 && IsBlank(m_line[end - 1]))
        --end;
    const QChar open = m_line[at];
    const QChar close = m_line[end - 1];
    auto typed = [this](QChar c) { m_quotes += ItemReader::tr("「%1」").arg(c); };
    if ((IsDoubleCurly(open) && IsDoubleCurly(close) && end - at >= 2)
        || (IsSingleCurly(open) && IsSingleCurly(close) && end - at >= 2)) {
        // The whole value in curly quotes: quoted as YAML quotes, what is between kept.
        const bool isDouble = IsDoubleCurly(open);
        QString inner = m_line.mid(at + 1, end - at - 2).toString();
        if (isDouble)
            inner.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
        else
            inner.replace(u'\'', QStringLiteral("''"));
        const QChar quote = isDouble ? u'"' : u'\'';
        typed(open);
        if (close != open)
            typed(close);
        add(isDouble ? Kind::Double : Kind::Single, at, end - at, quote + inner + quote);
        return;
    }
    if (open == u'"' && IsDoubleCurly(close) && end - at >= 2) {
        // Opened half-width, closed full-width: the text runs on to the next line.
        bool closed = false;
        for (qsizetype j = at + 1; j < end && !closed; ++j) {
            if (m_line[j] == u'\\')
                ++j;
            else
                closed = m_line[j] == u'"';
        }
        if (!closed) {
            typed(close);
            add(Kind::Double, end - 1, 1, QStringLiteral("\""));
        }
        return;
    }
    if (open == u'[' || open == u'{') {
        // Commas of a flow list, outside its quoted texts.
        QChar quote;
        for (qsizetype j = at + 1; j < end; ++j) {
            const QChar c = m_line[j];
            if (!quote.isNull()) {
                if (c == u'\\' && quote == u'"')
                    ++j;
                else if (c == quote)
                    quote = QChar();
            } else if (c == u'"' || c == u'\'') {
                quote = c;
            } else if (c == u'#' && IsBlank(m_line[j - 1])) {
                break;
            } else if (c == kWideComma) {
                const bool spaced = j + 1 < n && IsBlank(m_line[j + 1]);
                add(Kind::Comma, j, 1, spaced ? QStringLiteral(",") : QStringLiteral(", "));
            }
        }
    }
}

void LineSlips::add(Kind kind, qsizetype at, qsizetype length, QString with)
{
    if (!m_kinds.contains(kind))
        m_kinds.append(kind);
    m_edits.append({at, length, std::move(with)});
}

QString LineSlips::mended() const
{
    QString out;
    out.reserve(m_line.size() + m_edits.size());
    qsizetype from = 0;
    for (const Edit &edit : m_edits) {
        out += m_line.mid(from, edit.at - from);
        out += edit.with;
        from = edit.at + edit.length;
    }
    out += m_line.mid(from);
    return out;
}

QString LineSlips::message(int line) const
{
    QStringList parts;
    for (Kind kind : m_kinds) {
        switch (kind) {
        case Kind::Space:
            parts.append(ItemReader::tr("「　」是全角空格，请改成半角空格"));
            break;
        case Kind::Dash:
            parts.append(ItemReader::tr("「－」是全角减号，列表的「- 」请用半角"));
            break;
        case Kind::Colon:
            parts.append(ItemReader::tr("「：」是全角冒号，请改成半角「: 」"));
            break;
        case Kind::Double:
            parts.append(ItemReader::tr("%1是中文引号，请改成半角「\"」").arg(m_quotes));
            break;
        case Kind::Single:
            parts.append(ItemReader::tr("%1是中文引号，请改成半角「'」").arg(m_quotes));
            break;
        case Kind::Comma:
            parts.append(ItemReader::tr("「，」是全角逗号，请改成半角「, 」"));
            break;
        }
    }
    return ItemReader::tr("第 %1 行的%2").arg(QString::number(line), parts.join(ItemReader::tr("；")));
}

// 1-based, in characters as the reader counts them (a byte order mark is none).
int ColumnOf(QStringView line, qsizetype at)
{
    int column = 1;
    for (qsizetype i = 0; i < at; ++i) {
        if (line[i].isHighSurrogate() && i + 1 < at && line[i + 1].isLowSurrogate())
            ++i;
        if (line[i] != kBom)
            ++column;
    }
    return column;
}

} // namespace

QList<SlipNote> KeyboardSlips(QStringView text, int problemLine)
{
    if (problemLine < 1)
        return {};
    const QList<LineSpan> lines = LinesUpTo(text, problemLine);
    const qsizetype last = lines.size() - 1;
    qsizetype first = last;
    while (first > 0 && !StartsEntry(text.mid(lines[first].start, lines[first].end - lines[first].start)))
        --first;
    QList<SlipNote> notes;
    QList<int> indents;
    for (qsizetype at = first; at <= last; ++at) {
        const QStringView line = text.mid(lines[at].start, lines[at].end - lines[at].start);
        const LineSlips slips(line, indents, at >= last - 1);
        if (slips.indent() >= 0)
            indents.append(slips.indent());
        if (!slips.any())
            continue;
        const int number = int(at + 1);
        notes.append({Mark{number, ColumnOf(line, slips.first())}, slips.message(number), line.toString(),
                      slips.mended()});
    }
    return notes;
}

} // namespace item_reader
