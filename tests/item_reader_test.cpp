// The item text read as the server reads it: one table of texts with the verdict written
// out (loads or not, the problem's line and column, the items kept, the warnings' lines),
// checked against ReadItems and against the server's own reader, SnakeYAML. Every reading
// runs under a watchdog: a reader that never finishes fails the test at once.

#include "item_reader/read_items.h"
#include "reference/server_reader.h"
#include "reference/watched_read.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <thread>

using namespace item_reader;
using namespace Qt::StringLiterals;
using reference::WatchedRead;

namespace {

// The three lines the editor's header button appends.
QString Header(const QString &code, const QString &id, const QString &name)
{
    // The code line ends in ": " before CR LF, and the name is wrapped in single quotes, so an
    // apostrophe inside it ends the quote unless it is written twice (''). The Display line is
    // always the third, with the quote at column 12 and the name starting at column 13.
    return code + u": \r\n  Id: "_s + id + u"\r\n  Display: '"_s + name + u"'\r\n"_s;
}

// A whole item as the editor's buttons build it, fourteen lines.
QString WholeItem(const QString &code)
{
    return Header(code, u"DIAMOND_SWORD"_s, u"&6Demo sword"_s)
        + u"  Lore:\r\n  - '&7A sword'\r\n  - '&7for 霹雳斩 😀'\r\n"
          u"  Options:\r\n    Unbreakable: true\r\n    Repairable: false\r\n"
          u"  Enchantments:\r\n  - Sharpness:5\r\n  - Bane of Arthropods:3\r\n"
          u"  Skills:\r\n  - skill{s=霹雳斩} @NearestPlayer{r=10} ~onUse\r\n"_s;
}

// The table expects exactly this many items back from MegabyteOfItems.
constexpr int kMegabyteItems = 3600; // 3600 × 297 bytes: 1.07 MB

QString MegabyteOfItems()
{
    QString text;
    // Codes run item_00000 to item_03599: zero-padded to five digits, so every code is distinct,
    // no duplicate warning appears, and each item has the same length.
    for (int i = 0; i < kMegabyteItems; ++i)
        text += WholeItem(u"item_%1"_s.arg(i, 5, 10, QLatin1Char('0')));
    return text;
}

// "a1: &a1 {<<: [*a0, *a0]}" and so on: followed naively, 2^levels copies of a0.
QString MergedLevels(int levels)
{
    // Only a0 holds an Id; each later level merges two aliases of the level below, so a40 names
    // 2^40 copies of a0 if aliases are expanded rather than shared.
    QString text = u"a0: &a0 {Id: STONE, Display: 'deep'}\r\n"_s;
    // The same argument is used twice in the line, so each level's key and anchor share one name.
    // Level 3, for example, gives "a3: &a3 {<<: [*a2, *a2]}".
    for (int level = 1; level <= levels; ++level)
        text += u"a%1: &a%1 {<<: [*a%2, *a%2]}\r\n"_s.arg(level).arg(level - 1);
    return text;
}

// Nine levels of lists of nine aliases of the level below: 9^9 "lol"s, followed naively.
QString BillionLaughs()
{
    // All anchors sit inside the one item "laughs", so the table expects a single item however
    // large the expanded lore would be.
    QString text = u"laughs:\r\n  Id: STONE\r\n  l0: &l0 ['lol']\r\n"_s;
    // QStringList(9, …) repeats the alias nine times. Level 1 gives "  l1: &l1 [*l0, *l0, …]", so
    // l9 expands to 9^9 = 387,420,489 copies of 'lol'.
    for (int level = 1; level <= 9; ++level)
        text += u"  l%1: &l%1 [%2]\r\n"_s.arg(level).arg(QStringList(9, u"*l%1"_s.arg(level - 1)).join(u", "_s));
    return text + u"  Lore: *l9\r\n"_s;
}

// An item whose lore is lists in lists, `depth` deep.
QString NestedLore(int depth)
{
    // Depth 3 gives "Lore: [[[]]]". The table accepts depth 49 and expects depth 50 to be refused
    // with no place.
    return u"a: \r\n  Id: STONE\r\n  Lore: "_s + QString(depth, u'[') + QString(depth, u']') + u"\r\n"_s;
}

// Only the line of each warning is kept, in the reader's order, so the table can compare warnings
// as one list of numbers.
QList<int> WarningLines(const Reading &reading)
{
    QList<int> lines;
    for (const Warning &warning : reading.warnings)
        lines.append(warning.line);
    return lines;
}

} // namespace

class ItemReaderTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void readsAsTheServer_data();
    void readsAsTheServer();
    void serverAgrees_data() { readsAsTheServer_data(); }
    void serverAgrees();
    void wholeItemContent();
    void lineRangesAndItemsBeforeAProblem();
    void booleansAndMerges();
    void problemsSayWhatToDo_data();
    void problemsSayWhatToDo();
    void warningsNameTheirCause_data();
    void warningsNameTheirCause();
    void readsOnSeveralThreadsAtOnce();

private:
    // Started once in initTestCase and queried by every serverAgrees row, so one reader serves the
    // whole table.
    reference::ServerReader m_server;
};

void ItemReaderTest::initTestCase()
{
    // If the reference reader cannot start, the whole run stops here and its error text is
    // printed.
    QVERIFY2(m_server.start(), qPrintable(m_server.error()));
}

// line and column 0: the text loads, or the reader gives no place (a value it cannot build).
void ItemReaderTest::readsAsTheServer_data()
{
    // The same columns feed serverAgrees through serverAgrees_data, so every row must hold for
    // both ReadItems and the server.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("itemCount");
    QTest::addColumn<QList<int>>("warningLines");

    QTest::newRow("whole item") << WholeItem(u"demo_item"_s) << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("empty text") << QString() << true << 0 << 0 << 0 << QList<int>{};
    QTest::newRow("1 MB of items") << MegabyteOfItems() << true << 0 << 0 << kMegabyteItems << QList<int>{};
    // Worked column: on "  Display: 'Bob's sword'" the quote is at 12, B at 13 and the closing
    // apostrophe at 16, so the stray "s" at column 17 is the problem.
    QTest::newRow("apostrophe inside single quotes")
        << Header(u"a"_s, u"STONE"_s, u"Bob's sword"_s) << false << 3 << 17 << 0 << QList<int>{};
    QTest::newRow("apostrophe written twice")
        << Header(u"a"_s, u"STONE"_s, u"Bob''s sword"_s) << true << 0 << 0 << 1 << QList<int>{};
    // The line "  Display: '😀霹雳's" puts the apostrophe at 16 and the problem at 17, the same as
    // the ASCII row. The emoji, two UTF-16 units, counts as one column.
    QTest::newRow("emoji and Chinese before the problem: columns count characters")
        << Header(u"剑"_s, u"STONE"_s, u"😀霹雳's"_s) << false << 3 << 17 << 0 << QList<int>{};
    QTest::newRow("tab as indentation") << u"a: \r\n\tId: STONE\r\n"_s << false << 2 << 1 << 0 << QList<int>{};
    QTest::newRow("tab after a value") << u"a: \r\n  Id: STONE\t\r\n"_s << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("tab inside quotes") << Header(u"a"_s, u"STONE"_s, u"x\ty"_s) << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("tab in a comment") << u"a: \r\n  Id: STONE # the\tstone\r\n"_s << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("apostrophe, then a tab: the parser stops first")
        << u"a: \r\n  Id: STONE\r\n  Display: 'Bob's sword'\t\r\n"_s << false << 3 << 17 << 0 << QList<int>{};
    QTest::newRow("a tab after the problem changes nothing")
        << u"a: \r\n  Id: STONE\r\n  Skills:\r\n  - {s=1}:x\tmore\r\n"_s << false << 4 << 10 << 0 << QList<int>{};
    QTest::newRow("the same without the tab")
        << u"a: \r\n  Id: STONE\r\n  Skills:\r\n  - {s=1}:x more\r\n"_s << false << 4 << 10 << 0 << QList<int>{};
    QTest::newRow("problem before a tab on the next line")
        << u"a: \r\n  Id: STONE\r\n  Display: ''x'\r\n\tLore:\r\n"_s << false << 3 << 14 << 0 << QList<int>{};
    // The single-quoted Id runs over the line break up to the quote at column 5; then "!x" is read
    // as a tag, and the tab right after it, at column 8, is refused.
    QTest::newRow("a tab right after a tag: refused while the tag is read")
        << u"a: \r\n  Id: 'x\r\n  - '!x\t'\r\n"_s << false << 3 << 8 << 0 << QList<int>{};
    QTest::newRow("duplicated item code")
        << Header(u"a"_s, u"STONE"_s, u"x"_s) + Header(u"b"_s, u"STONE"_s, u"y"_s) + Header(u"a"_s, u"STONE"_s, u"z"_s)
        << true << 0 << 0 << 2 << QList<int>{7};
    QTest::newRow("item codes the reader takes for one number")
        << u"1: \r\n  Id: STONE\r\n0x1: \r\n  Id: STONE\r\n01: \r\n  Id: STONE\r\n"_s << true << 0 << 0 << 1
        << QList<int>{3, 5};
    QTest::newRow("a base-60 code past 64 bits: the one number Java's wrapping makes of it")
        << u"499990006873959313:6: \r\n  Id: STONE\r\n1108096514: \r\n  Id: STONE\r\n"_s << true << 0 << 0 << 1
        << QList<int>{3};
    // Unquoted, the code "a: b" sets a second key on the same line, refused at the second colon,
    // column 5.
    QTest::newRow("item code holding ': '") << Header(u"a: b"_s, u"STONE"_s, u"x"_s) << false << 1 << 5 << 0 << QList<int>{};
    QTest::newRow("skill line alone") << u"  - skill{s=霹雳斩} @NearestPlayer{r=10} ~onUse\r\n"_s << true << 0 << 0 << 0
                                      << QList<int>{1};
    // "&aName" is taken as an anchor name, leaving the Display with no text; the text still loads,
    // with a warning on the Display line.
    QTest::newRow("display starting with & unquoted")
        << u"a: \r\n  Id: STONE\r\n  Display: &aName\r\n"_s << true << 0 << 0 << 1 << QList<int>{3};
    QTest::newRow("the same unquoted & display in two items: an anchor may be named again")
        << u"a: \r\n  Id: STONE\r\n  Display: &aName\r\nb: \r\n  Id: STONE\r\n  Display: &aName\r\n"_s << true << 0
        << 0 << 2 << QList<int>{3, 6};
    // Column 19 is the second "&" in "  Display: &6Gold &cSword": a value may carry only one
    // anchor.
    QTest::newRow("two colour codes unquoted: two anchors on one value")
        << u"a: \r\n  Id: STONE\r\n  Display: &6Gold &cSword\r\n"_s << false << 3 << 19 << 0 << QList<int>{};
    QTest::newRow("an anchor's name runs to a space") << u"a: \r\n  Id: STONE\r\n  Display: &e⚡ fast\r\n"_s << true << 0
                                                        << 0 << 1 << QList<int>{};
    // "*star" is an alias of an anchor never defined, refused where it starts at column 12.
    QTest::newRow("unquoted * display") << u"a: \r\n  Id: STONE\r\n  Display: *star\r\n"_s << false << 3 << 12 << 0
                                        << QList<int>{};
    QTest::newRow("CR LF and LF mixed") << u"a: \r\n  Id: STONE\n  Display: 'x'\r\nb: \n  Id: STONE\r\n"_s << true << 0 << 0
                                        << 2 << QList<int>{};
    QTest::newRow("CR alone, quote left open") << u"a: \r  Id: STONE\r  Display: 'x\r\r"_s << false << 4 << 2 << 0
                                               << QList<int>{};
    QTest::newRow("quote left open at the end, no final line break")
        << u"a: \r\n  Id: STONE\r\n  Display: 'x"_s << false << 3 << 14 << 0 << QList<int>{};
    QTest::newRow("key without ':' at the end, no final line break")
        << u"a: \r\n  Id: STONE\r\nb"_s << false << 3 << 2 << 0 << QList<int>{};
    QTest::newRow("control character") << Header(u"a"_s, u"STONE"_s, u"x\u0001y"_s) << false << 3 << 14 << 0
                                       << QList<int>{};
    // The server checks its text for such characters a piece at a time; the place is the text's.
    QTest::newRow("control character past the first 1024 characters")
        << Header(u"a"_s, u"STONE"_s, u"x"_s).repeated(40) + Header(u"z"_s, u"STONE"_s, u"x\u0001y"_s) << false << 123
        << 14 << 0 << QList<int>{};
    QTest::newRow("control character after a syntax problem: checked first")
        << Header(u"a"_s, u"STONE"_s, u"Bob's"_s) + u"b: \u007f\r\n"_s << false << 4 << 4 << 0 << QList<int>{};
    QTest::newRow("byte-order mark starting a line") << Header(u"a"_s, u"STONE"_s, u"x"_s) + u"\ufeffb: \r\n  Id: STONE\r\n"_s
                                                     << true << 0 << 0 << 2 << QList<int>{};
    // A leading byte-order mark takes no column here (the second colon is still column 5), unlike
    // the one inside the quote in the next row, which moves the problem to 18.
    QTest::newRow("byte-order mark first, then a problem") << u"\ufeffa: b: \r\n"_s << false << 1 << 5 << 0
                                                           << QList<int>{};
    QTest::newRow("byte-order mark before a problem takes a column")
        << u"a: \r\n  Id: STONE\r\n  Display: '\ufeffBob's'\r\n"_s << false << 3 << 18 << 0 << QList<int>{};
    QTest::newRow("second document") << Header(u"a"_s, u"STONE"_s, u"x"_s) + u"---\r\n"_s + Header(u"b"_s, u"STONE"_s, u"y"_s)
                                     << false << 4 << 1 << 0 << QList<int>{};
    QTest::newRow("line starting with %") << u"a: \r\n  Id: STONE\r\n%x STONE\r\nb: \r\n  Id: STONE\r\n"_s << false << 4
                                          << 1 << 0 << QList<int>{};
    QTest::newRow("Id that reads as a day that does not exist: the calendar rolls over")
        << u"a: \r\n  Id: 2024-02-30\r\n"_s << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("unknown tag") << u"a: \r\n  Id: !STONE\r\n"_s << false << 2 << 7 << 0 << QList<int>{};
    QTest::newRow("a list as a key") << u"a: \r\n  [Id]: STONE\r\n"_s << true << 0 << 0 << 1 << QList<int>{1};
    QTest::newRow("anchors, aliases and a flow mapping")
        << u"base: &base {Id: STONE}\r\nb: *base\r\nc:\r\n  <<: *base\r\n  Display: 'x'\r\n"_s << true << 0 << 0 << 3
        << QList<int>{};
    // One item per key a0 to a40, each sharing the merged nodes rather than copying them.
    QTest::newRow("40 levels of merges, each twice the last") << MergedLevels(40) << true << 0 << 0 << 41 << QList<int>{};
    QTest::newRow("a billion laughs in an item's lore") << BillionLaughs() << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("lists nested 49 deep") << NestedLore(49) << true << 0 << 0 << 1 << QList<int>{};
    QTest::newRow("lists nested 50 deep: past the server's nesting limit, refused with no place")
        << NestedLore(50) << false << 0 << 0 << 0 << QList<int>{};
    // The warnings fall on these lines: 1 (no Id), 4 (level V), 5 (space after the colon), 6 (no
    // level), 8 (quoted true), 9 (maybe) and 10 (b with nothing under it).
    QTest::newRow("warnings") << u"a: \r\n  Display: 'no id'\r\n  Enchantments:\r\n  - Sharpness:V\r\n  - Sharpness: 5\r\n"
                                 u"  - Smite\r\n  Options:\r\n    Unbreakable: 'true'\r\n    Repairable: maybe\r\nb: \r\n"_s
                              << true << 0 << 0 << 2 << QList<int>{1, 4, 5, 6, 8, 9, 10};
}

void ItemReaderTest::readsAsTheServer()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, itemCount);
    QFETCH(QList<int>, warningLines);
    // WatchedRead runs ReadItems under the watchdog, so a reader that never returns fails this row
    // instead of hanging the run.
    const Reading reading = WatchedRead(text);
    QCOMPARE(!reading.problem.has_value(), loads);
    if (reading.problem) {
        QVERIFY2(!reading.problem->message.isEmpty(), "a problem is explained");
        if (line > 0)
            QCOMPARE(std::pair(reading.problem->mark.line, reading.problem->mark.column), std::pair(line, column));
    }
    // When the text is refused the table expects itemCount 0, even where items before the problem
    // are still read.
    QCOMPARE(reading.itemCount, itemCount);
    QCOMPARE(WarningLines(reading), warningLines);
}

// The table's verdicts are SnakeYAML's: the server's loader refuses a top level that is not
// a mapping, which the reader reads as a text with no items (and a warning).
void ItemReaderTest::serverAgrees()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, itemCount);
    const std::optional<reference::Verdict> server = m_server.verdictOn(text);
    QVERIFY2(server, qPrintable(m_server.error()));
    using Outcome = reference::Verdict::Outcome;
    // A top level that is not a mapping is checked against the table's own expectation that it
    // loads with no items; the server's place and count are then not compared.
    if (server->outcome == Outcome::NotMapping) {
        QVERIFY(loads);
        QCOMPARE(itemCount, 0);
        return;
    }
    QVERIFY2((server->outcome == Outcome::Loads) == loads, qPrintable(reference::Describe(*server)));
    // Compared even for rows that load, where the table's 0,0 requires the server to report no
    // place either.
    QCOMPARE(std::pair(server->line, server->column), std::pair(line, column));
    QCOMPARE(server->count, itemCount);
}

void ItemReaderTest::wholeItemContent()
{
    const Reading reading = WatchedRead(WholeItem(u"demo_item"_s));
    QVERIFY(!reading.problem);
    QCOMPARE(reading.items.size(), 1);
    const Item &item = reading.items.front();
    QCOMPARE(item.code, u"demo_item"_s);
    // The range is the fourteen lines WholeItem builds, from the code's key to the skill line.
    QCOMPARE(std::pair(item.firstLine, item.lastLine), std::pair(1, 14));
    QCOMPARE(item.display, std::optional(u"&6Demo sword"_s));
    QCOMPARE(item.lore, (QStringList{u"&7A sword"_s, u"&7for 霹雳斩 😀"_s}));
    QCOMPARE(item.enchantments.size(), 2);
    QCOMPARE(item.enchantments[0].name, u"Sharpness"_s);
    QCOMPARE(item.enchantments[0].level, u"5"_s);
    QCOMPARE(item.enchantments[0].line, 11);
    QCOMPARE(item.enchantments[1].name, u"Bane of Arthropods"_s);
    QCOMPARE(item.enchantments[1].level, u"3"_s);
    QCOMPARE(item.enchantments[1].line, 12);
    QVERIFY(item.unbreakable);

    // The level is split at the last colon; the apostrophe written twice reads as one.
    const Reading other = WatchedRead(Header(u"b"_s, u"STONE"_s, u"Tom''s 剑"_s)
                                    + u"  Enchantments:\r\n  - my:custom:2\r\n"_s);
    QCOMPARE(other.items.front().display, std::optional(u"Tom's 剑"_s));
    // "my:custom:2" is split at its last colon only, so the name keeps the earlier colon and the
    // level is "2".
    QCOMPARE(other.items.front().enchantments.front().name, u"my:custom"_s);
    QCOMPARE(other.items.front().enchantments.front().level, u"2"_s);
    // The header alone sets no Options, so unbreakable is false by default.
    QVERIFY(!other.items.front().unbreakable);
}

void ItemReaderTest::lineRangesAndItemsBeforeAProblem()
{
    // An item's range ends at its last line of content, not at blank lines or the next key.
    const QString text = WholeItem(u"one"_s) + u"\r\n\r\nempty: \r\n"_s + Header(u"three"_s, u"STONE"_s, u"x"_s)
        + u"  Lore: ['a',\r\n    'b']\r\n"_s;
    const Reading reading = WatchedRead(text);
    QVERIFY(!reading.problem);
    QCOMPARE(reading.items.size(), 3);
    QCOMPARE(std::pair(reading.items[0].firstLine, reading.items[0].lastLine), std::pair(1, 14));
    // "empty" has nothing under it, so its range is its key's line alone.
    QCOMPARE(std::pair(reading.items[1].firstLine, reading.items[1].lastLine), std::pair(17, 17));
    QCOMPARE(std::pair(reading.items[2].firstLine, reading.items[2].lastLine), std::pair(18, 22));
    QCOMPARE(reading.items[2].lore, (QStringList{u"a"_s, u"b"_s}));
    QVERIFY(!reading.items[1].display);

    // When the text does not load, the items whose key comes before the problem.
    const Reading broken = WatchedRead(WholeItem(u"one"_s) + Header(u"two"_s, u"STONE"_s, u"Bob's"_s) + WholeItem(u"three"_s));
    QVERIFY(broken.problem);
    QCOMPARE(broken.problem->mark.line, 17);
    QCOMPARE(broken.items.size(), 2);
    QCOMPARE(broken.items[1].code, u"two"_s);
    // Items before the problem are kept in items, while itemCount stays 0 and no warnings are
    // reported.
    QCOMPARE(broken.itemCount, 0);
    QVERIFY(broken.warnings.isEmpty());
}

void ItemReaderTest::booleansAndMerges()
{
    struct Case {
        const char16_t *value;
        bool unbreakable;
    };
    // Spellings that count as true are checked alongside ones that do not: mixed case "tRue", a
    // quoted value, 1 and y all give false.
    const Case cases[] = {{u"true", true},   {u"True", true},   {u"TRUE", true},   {u"yes", true},  {u"On", true},
                          {u"ON", true},     {u"tRue", false},  {u"'true'", false}, {u"1", false},  {u"false", false},
                          {u"off", false},   {u"y", false}};
    for (const Case &c : cases) {
        const QString text = u"a: \r\n  Id: STONE\r\n  Options:\r\n    Unbreakable: "_s + QString::fromUtf16(c.value) + u"\r\n"_s;
        const Reading reading = WatchedRead(text);
        // Every case must load; the text is printed if one is refused.
        QVERIFY2(!reading.problem, qPrintable(text));
        QCOMPARE(reading.items.front().unbreakable, c.unbreakable);
    }
    // An alias reads as the node it names; "<<:" merges, the item's own keys winning.
    const Reading merged = WatchedRead(u"base: &base\r\n  Id: STONE\r\n  Display: 'base'\r\n  Lore: ['x']\r\n"
                                     u"  Options: {Unbreakable: yes}\r\n"
                                     u"b:\r\n  <<: *base\r\n  Display: 'own'\r\nc: *base\r\n"_s);
    QVERIFY(!merged.problem);
    QCOMPARE(merged.items.size(), 3);
    QCOMPARE(merged.items[1].display, std::optional(u"own"_s));
    QCOMPARE(merged.items[1].lore, QStringList{u"x"_s});
    QVERIFY(merged.items[1].unbreakable);
    QCOMPARE(merged.items[2].display, std::optional(u"base"_s));
    // Merges and aliases raise no warnings, including the duplicate-key check.
    QVERIFY(merged.warnings.isEmpty());
}

void ItemReaderTest::problemsSayWhatToDo_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("advice");
    // Each row names a part that the problem's message must contain, such as the doubled
    // apostrophe '' for a stray quote.
    QTest::newRow("apostrophe") << Header(u"a"_s, u"STONE"_s, u"Bob's sword"_s) << u"''"_s;
    QTest::newRow("tab") << u"a: \r\n\tId: STONE\r\n"_s << u"空格"_s;
    QTest::newRow("': ' in a code") << Header(u"a: b"_s, u"STONE"_s, u"x"_s) << u"单引号"_s;
    QTest::newRow("@ starting a value") << u"a: \r\n  Id: @STONE\r\n"_s << u"单引号"_s;
    QTest::newRow("two anchors") << u"a: \r\n  Id: STONE\r\n  Display: &6Gold &cSword\r\n"_s << u"'&aName'"_s;
    QTest::newRow("quote left open") << u"a: \r\n  Display: 'x\r\n"_s << u"引号"_s;
    // The message must name the offending character by its code point.
    QTest::newRow("control character") << u"a: \u0007\r\n"_s << u"U+0007"_s;
    QTest::newRow("second document") << u"a: 1\r\n---\r\nb: 2\r\n"_s << u"---"_s;
}

void ItemReaderTest::problemsSayWhatToDo()
{
    QFETCH(QString, text);
    QFETCH(QString, advice);
    const Reading reading = WatchedRead(text);
    QVERIFY(reading.problem);
    QVERIFY2(reading.problem->message.contains(advice), qPrintable(reading.problem->message));
    // The window puts the place before the message.
    static const QRegularExpression place(u"第 *[0-9]+ *[行列]"_s);
    QVERIFY2(!reading.problem->message.contains(place), qPrintable(reading.problem->message));
}

void ItemReaderTest::warningsNameTheirCause_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    // Column 0 means the warning concerns the whole line, as in the top-level list row.
    QTest::addColumn<int>("column"); // of what the warning speaks of; 0: the whole line
    QTest::addColumn<QString>("cause");
    QTest::newRow("no Id") << u"a: \r\n  Display: 'x'\r\n"_s << 1 << 1 << u"没有 Id"_s;
    QTest::newRow("nothing under the code") << u"a: \r\nb: \r\n  Id: STONE\r\n"_s << 1 << 1 << u"没有设置"_s;
    QTest::newRow("level not a whole number") << u"a: \r\n  Id: STONE\r\n  Enchantments:\r\n  - Sharpness:V\r\n"_s << 4 << 5
                                              << u"「V」不是整数"_s;
    QTest::newRow("space after the colon") << u"a: \r\n  Id: STONE\r\n  Enchantments:\r\n  - Sharpness: 5\r\n"_s << 4 << 5
                                           << u"空格"_s;
    QTest::newRow("Repairable not a boolean") << u"a: \r\n  Id: STONE\r\n  Options:\r\n    Repairable: maybe\r\n"_s << 4
                                              << 17 << u"true 或 false"_s;
    QTest::newRow("Unbreakable with no value: its key")
        << u"a: \r\n  Id: STONE\r\n  Options:\r\n    Unbreakable:\r\n"_s << 4 << 5 << u"没有值"_s;
    // Column 26 is the opening quote of 'true' inside the flow mapping, not the key.
    QTest::newRow("Unbreakable quoted: the quote") << u"a: \r\n  Id: STONE\r\n  Options: {Unbreakable: 'true'}\r\n"_s << 3
                                                   << 26 << u"加了引号"_s;
    QTest::newRow("duplicate names the first line")
        << u"x: \r\n  Id: STONE\r\nx: \r\n  Id: STONE\r\n"_s << 3 << 1 << u"第 1 行"_s;
    QTest::newRow("& swallowed the display") << u"a: \r\n  Id: STONE\r\n  Display: &6Gold\r\n"_s << 3 << 12 << u"'&aName'"_s;
    QTest::newRow("a list, not items") << u"- a\r\n- b\r\n"_s << 1 << 0 << u"Skills:"_s;
}

void ItemReaderTest::warningsNameTheirCause()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, cause);
    const Reading reading = WatchedRead(text);
    QVERIFY(!reading.problem);
    // Each row is built to raise exactly one warning, so front() is the one to check.
    QCOMPARE(reading.warnings.size(), 1);
    QCOMPARE(reading.warnings.front().line, line);
    QCOMPARE(reading.warnings.front().column, column);
    QVERIFY2(reading.warnings.front().message.contains(cause), qPrintable(reading.warnings.front().message));
}

void ItemReaderTest::readsOnSeveralThreadsAtOnce()
{
    // The three texts are a clean text, one refused at its first apostrophe, and one with an
    // anchor, an alias and a tab.
    const QStringList texts{WholeItem(u"a"_s).repeated(200), Header(u"a"_s, u"STONE"_s, u"Bob's"_s).repeated(50),
                            u"a: \r\n  Id: &x\r\n  Display: *x\r\n\tb: 1\r\n"_s.repeated(30)};
    // Single-threaded readings made first, as the reference each thread's readings must match.
    QList<Reading> alone;
    for (const QString &text : texts)
        alone.append(WatchedRead(text));
    // One flag per thread and text: each thread writes only its own row, so no two threads write
    // the same element.
    bool same[4][3];
    std::fill(&same[0][0], &same[0][0] + 12, true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value so each thread keeps its own index; everything else is shared by
        // reference and only read.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 20; ++round)
                for (int i = 0; i < texts.size(); ++i) {
                    const Reading r = WatchedRead(texts[i]);
                    // The problem on both sides is known to be present before its message is
                    // compared, since the presence check comes first.
                    same[t][i] = same[t][i] && r.items.size() == alone[i].items.size()
                        && r.itemCount == alone[i].itemCount
                        && r.problem.has_value() == alone[i].problem.has_value()
                        && (!r.problem || r.problem->message == alone[i].problem->message);
                }
        });
    }
    // Joined before any check, so the flags are read only after all four threads have finished.
    for (std::thread &thread : threads)
        thread.join();
    for (const auto &row : same)
        for (bool s : row)
            QVERIFY(s);
}

// No application object is created; the tests use none.
QTEST_APPLESS_MAIN(ItemReaderTest)
#include "item_reader_test.moc"
