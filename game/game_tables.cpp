/*
 * Reads the tables compiled in under ":/game/" and turns them into the name lists and release bits
 * the rest of the game code uses. releases() reads versions.txt once into a static list;
 * instance() builds the one GameTables, whose constructor reads the four name tables through
 * readNames and readFormerNames. Every table passes through Lines, which drops blank and "#"
 * lines, and then Rows, which splits on tabs and checks the field count. Release ranges become bit
 * sets through releasesOf, which relies on releases() and releaseIndex. Any malformed table ends
 * the program with qFatal instead of leaving partial data.
 */
#include "game_tables.h"

#include <QFile>
#include <QStringTokenizer>
#include <bit>

using namespace Qt::StringLiterals;

namespace game {

namespace {

// A table's lines, without blank lines and "#" comments. The tables are compiled in, so a
// table that cannot be read is a broken build.
QList<QStringView> Lines(const QString &text)
{
    QList<QStringView> lines;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // A table saved with Windows line ends keeps a "\r" after splitting on "\n"; chopping it
        // keeps the last field of a row clean.
        if (line.endsWith(u'\r'))
            line.chop(1);
        // A line counts as a comment only when "#" is its very first character, and as blank when
        // it holds nothing but whitespace.
        if (!line.trimmed().isEmpty() && !line.startsWith(u'#'))
            lines.append(line);
    }
    return lines;
}

QString TableText(const QString &file)
{
    QFile table(u":/game/"_s + file);
    // There is no fallback: a missing or unreadable table is fatal.
    if (!table.open(QIODevice::ReadOnly))
        qFatal("The game's table %s is missing from the program", qPrintable(file));
    return QString::fromUtf8(table.readAll());
}

} // namespace

const GameTables &GameTables::instance()
{
    static const GameTables tables;
    return tables;
}

const QStringList &GameTables::releases()
{
    // A function-local static is initialised once, even when several threads ask for it first.
    static const QStringList releases = [] {
        QStringList read;
        const QString versions = TableText(u"versions.txt"_s);
        for (QStringView line : Lines(versions))
            read.append(line.trimmed().toString());
        // Each release is a bit of a quint64, so more than 64 releases could not be stored.
        if (read.isEmpty() || read.size() > 64)
            qFatal("The game's table of releases holds %d releases; 1 to 64 fit", int(read.size()));
        return read;
    }();
    return releases;
}

GameTables::GameTables()
    : m_items(readNames(u"items.tsv"_s))
    , m_enchantments(readNames(u"enchantments.tsv"_s))
    , m_formerItems(readFormerNames(u"former_items.tsv"_s))
    , m_formerEnchantments(readFormerNames(u"former_enchantments.tsv"_s))
{
}

int GameTables::releaseIndex(QStringView version)
{
    const QStringView trimmed = version.trimmed();
    const QStringList &all = releases();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QString &release = all[i];
        if (trimmed == release || (trimmed.endsWith(u".0") && trimmed.chopped(2) == release
                                   && release.count(u'.') == 1))
            return int(i);
    }
    // Unknown or empty versions give -1; releasesOf and the callers treat that as absent.
    return -1;
}

// "1.13..1.20.2" or several such ranges joined by ",".
quint64 GameTables::releasesOf(QStringView ranges)
{
    quint64 bits = 0;
    for (QStringView range : QStringTokenizer(ranges, u',')) {
        const qsizetype dots = range.indexOf(u"..");
        // Without "..", one name is both ends, so "1.20.5" sets only its own bit.
        const int first = releaseIndex(dots < 0 ? range : range.first(dots));
        const int last = releaseIndex(dots < 0 ? range : range.sliced(dots + 2));
        // If versions.txt began 1.13, 1.13.1, 1.13.2, then "1.13..1.13.2" would give first 0 and
        // last 2, setting bits 0b111; an unknown name or a reversed range is fatal.
        if (first < 0 || last < first)
            qFatal("The game's tables name releases that are not in versions.txt: %s", qPrintable(range.toString()));
        for (int i = first; i <= last; ++i)
            bits |= quint64(1) << i;
    }
    return bits;
}

namespace {

// A table's rows of tab-separated fields, each row `fields` long.
QList<QList<QStringView>> Rows(const QString &text, const QString &file, qsizetype fields)
{
    QList<QList<QStringView>> rows;
    for (QStringView line : Lines(text)) {
        // split keeps empty fields, so a stray trailing tab adds a field and fails the count.
        rows.append(line.split(u'\t'));
        if (rows.last().size() != fields)
            qFatal("The game's table %s has a line of %d fields", qPrintable(file), int(rows.last().size()));
    }
    return rows;
}

} // namespace

// One name a line: name, English name, maximum, releases.
std::vector<GameName> GameTables::readNames(const QString &file)
{
    std::vector<GameName> names;
    const QString text = TableText(file);
    // A maximum that is not a number reads as 0.
    for (const QList<QStringView> &fields : Rows(text, file, 4))
        names.push_back({fields[0].toString(), fields[1].toString(), fields[2].toInt(), releasesOf(fields[3])});
    return names;
}

// One former name a line: the name, then the present names it stands for, "|"-separated.
std::vector<FormerName> GameTables::readFormerNames(const QString &file)
{
    std::vector<FormerName> names;
    const QString text = TableText(file);
    for (const QList<QStringView> &fields : Rows(text, file, 2)) {
        FormerName former{fields[0].toString(), {}};
        for (QStringView present : fields[1].split(u'|'))
            former.present.append(present.toString());
        names.push_back(std::move(former));
    }
    return names;
}

QString GameTables::firstRelease(quint64 releases)
{
    // Example: bits 0b1100 give countr_zero 2, so releases()[2]; no bits gives an empty string, as
    // value() does for any index past the list.
    return releases ? GameTables::releases().value(std::countr_zero(releases)) : QString();
}

QString GameTables::lastRelease(quint64 releases)
{
    // 63 minus the leading zeros is the index of the highest set bit: 0b1100 gives 3.
    return releases ? GameTables::releases().value(63 - std::countl_zero(releases)) : QString();
}

} // namespace game
