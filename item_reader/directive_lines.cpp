/*
 * Finds where the reader's next token lies after an unknown directive line, and whether the text
 * can be read on. It scans forward from the directive, collecting further lines that start with
 * "%" and passing over blank and comment lines, until the first line with other content. Reading
 * on needs that content to be a "---" document start with no content before the directive; the
 * text is then returned with the collected lines commented out.
 */
#include "item_reader/directive_lines.h"

#include "item_reader/messages.h"
#include "item_reader/translated.h"
#include "item_reader/source_text.h"

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

// The length of a line break at the offset, 0 if none: LF, CR LF, CR, U+0085, U+2028, U+2029.
int BreakLength(QByteArrayView utf8, qsizetype at)
{
    // Past the end the helper reads 0, so BreakLength never reads beyond the view.
    const auto byte = [&](qsizetype i) { return i < utf8.size() ? static_cast<unsigned char>(utf8[i]) : 0; };
    if (byte(at) == '\r')
        return byte(at + 1) == '\n' ? 2 : 1;
    if (byte(at) == '\n')
        return 1;
    if (byte(at) == 0xC2 && byte(at + 1) == 0x85)
        return 2;
    if (byte(at) == 0xE2 && byte(at + 1) == 0x80 && (byte(at + 2) == 0xA8 || byte(at + 2) == 0xA9))
        return 3;
    return 0;
}

qsizetype NextLine(QByteArrayView utf8, qsizetype from)
{
    while (from < utf8.size() && BreakLength(utf8, from) == 0)
        ++from;
    // The result is the offset just past the next break, or the size when no break follows.
    return from + BreakLength(utf8, from);
}

} // namespace

std::variant<Refusal, QByteArray> AfterUnknownDirective(QByteArrayView utf8, qint64 line, bool contentBefore)
{
    const qsizetype first = OffsetOf(utf8, Place{line, 0});
    QList<qsizetype> directives{first};
    // The reader's next token: past blank lines, comments and further directives.
    qsizetype at = NextLine(utf8, first);
    while (at < utf8.size()) {
        qsizetype i = at;
        while (i < utf8.size() && utf8[i] == ' ')
            ++i;
        // Only a "%" in the very first column makes a directive line; an indented "%" counts as
        // content.
        if (i == at && utf8[i] == '%') {
            directives.append(at);
        } else if (i < utf8.size() && utf8[i] != '#' && BreakLength(utf8, i) == 0) {
            at = i;
            break;
        }
        at = NextLine(utf8, at);
    }
    const QString directiveProblem = ItemReader::tr(
        "以 % 开头的行是 YAML 指令，服务器不认识这一条，读到它之后又要求以 --- 开始新的一段："
        "如果这是文字，请不要把 % 写在行首，或用单引号把整段括起来。");
    // When the text ends before any token, the reader stops at the end of the text.
    if (at >= utf8.size())
        return Refusal{PlaceOf(utf8, utf8.size()), directiveProblem};
    const QByteArrayView rest = utf8.sliced(at);
    // "---" counts only in the first column and only when followed by the end, a blank or a line
    // break, so "----" or "---x" is content.
    const bool documentStart = PlaceOf(utf8, at).column == 0 && rest.startsWith("---")
        && (rest.size() == 3 || rest[3] == ' ' || rest[3] == '\t' || BreakLength(rest, 3) > 0);
    if (!documentStart)
        return Refusal{PlaceOf(utf8, at), directiveProblem};
    // A directive after content would start a second document, so this refusal is placed at the
    // directive's line.
    if (contentBefore)
        return Refusal{PlaceOf(utf8, first), ExplainFinding(Finding{Fault::SecondDocument, {}, {}, {}, 0})};
    // Each '%' becomes '#' in place, so the text keeps its length and every later offset and place
    // stays the same.
    QByteArray commented = utf8.toByteArray();
    for (const qsizetype directive : directives)
        commented[directive] = '#';
    return commented;
}

} // namespace item_reader
