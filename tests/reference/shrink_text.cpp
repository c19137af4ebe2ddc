/*
 * Shrinks a text while keeps still accepts it: runs of whole lines are dropped first, then runs of
 * code points, so a surrogate pair is never split. Both passes share one tries budget, and each
 * candidate tried spends one.
 */
#include "reference/shrink_text.h"

#include <QStringList>

namespace reference {

namespace {

// Lines with their breaks (CR LF, LF or CR alone), so that joining them gives the text.
QStringList Lines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // CR LF counts as one break: i moves onto the LF, so "a\r\nb" splits into "a\r\n" and "b".
        const bool crlf = text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        if (crlf)
            ++i;
        if (crlf || text[i] == u'\n' || text[i] == u'\r') {
            lines.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

QStringList CodePoints(const QString &text)
{
    QStringList points;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
        points.append(text.mid(i, length));
        i += length - 1;
    }
    return points;
}

// Drops runs of units, halving the run's length down to one unit.
QStringList DropUnits(QStringList units, const std::function<bool(const QString &)> &keeps, int &tries)
{
    // Runs start at half the units, at least one, and halve each round: five units try runs of 2,
    // then 1.
    for (qsizetype run = std::max<qsizetype>(1, units.size() / 2); run >= 1 && tries > 0; run /= 2) {
        for (qsizetype start = 0; start < units.size() && tries > 0;) {
            QStringList candidate = units;
            candidate.remove(start, std::min(run, units.size() - start));
            --tries;
            // On success start stays put, as later units have moved into the gap; only a rejected
            // run is stepped over.
            if (keeps(candidate.join(QString())))
                units = candidate;
            else
                start += run;
        }
    }
    return units;
}

} // namespace

QString ShrinkText(const QString &text, const std::function<bool(const QString &)> &keeps, int tries)
{
    const QString fewerLines = DropUnits(Lines(text), keeps, tries).join(QString());
    return DropUnits(CodePoints(fewerLines), keeps, tries).join(QString());
}

} // namespace reference
