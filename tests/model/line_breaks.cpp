#include "model/line_breaks.h"

namespace model {

namespace {

// Copies text, writing `mark` for each line break; CR LF counts as one break. U+2028 is
// a break when lineSeparatorBreaks; U+FDD0 and U+FDD1 when frameMarksBreak.
QString replaceBreaks(const QString &text, QStringView mark, bool lineSeparatorBreaks, bool frameMarksBreak)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool isBreak = c == u'\r' || c == u'\n' || c == 0x2029 || (lineSeparatorBreaks && c == 0x2028)
            || (frameMarksBreak && (c == 0xFDD0 || c == 0xFDD1));
        if (!isBreak) {
            out += text[i];
            continue;
        }
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        out += mark;
    }
    return out;
}

// The box's text with each break, and each U+2028 when lineSeparatorBreaks, as `mark`.
// One pass: QString::replace slows down badly on texts of many megabytes.
QString boxBreaksAs(const QString &boxText, QStringView mark, bool lineSeparatorBreaks)
{
    QString out;
    out.reserve(boxText.size() + boxText.count(kBreak));
    for (QChar c : boxText) {
        if (c == kBreak || (lineSeparatorBreaks && c == QChar::LineSeparator))
            out += mark;
        else
            out += c;
    }
    return out;
}

} // namespace

QString AsRead(const QString &value)
{
    return replaceBreaks(value, u"\r\n", true, false);
}

QString InBox(const QString &text)
{
    return replaceBreaks(text, QStringView(&kBreak, 1), false, true);
}

QString WithCrLf(const QString &boxText)
{
    return boxBreaksAs(boxText, u"\r\n", true);
}

QString AsSaved(const QString &boxText)
{
    return boxBreaksAs(boxText, u"\r\n", false);
}

QString AsKept(const QString &boxText)
{
    return boxBreaksAs(boxText, QStringView(&kBreak, 1), true);
}

} // namespace model
