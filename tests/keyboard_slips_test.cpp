// Full-width punctuation typed in YAML's place: a text that does not load names the line
// and the character, with the line mended; the server's reader (SnakeYAML) refuses the text
// as typed and loads it with the noted lines mended, the items as meant.

#include "item_reader/findings.h"
#include "item_reader/read_items.h"
#include "reference/server_reader.h"
#include "reference/watched_read.h"

#include <QTest>

using namespace item_reader;
using namespace Qt::StringLiterals;
using reference::WatchedRead;

namespace {

// The text with each noted line replaced by its mended line.
QString Mended(const QString &text, const QList<SlipNote> &slips)
{
    // Splits on CRLF because every test text uses "\r\n". A trailing "\r\n" leaves an empty last
    // element, so "a\r\nb\r\n" splits to ["a", "b", ""] and the join below gives back "a\r\nb\r\n"
    // with its final line break.
    QStringList lines = text.split(u"\r\n"_s);
    for (const SlipNote &slip : slips) {
        if (lines.value(slip.mark.line - 1) != slip.lineText)
            return {};
        lines[slip.mark.line - 1] = slip.fixedText;
    }
    // Every noted line is replaced, not only the nearest one, so a row with several slips is
    // mended in full before the server sees it.
    return lines.join(u"\r\n"_s);
}

} // namespace

// initTestCase starts the reference server reader once. All test functions then share it; only
// slipsAreNamedAndMended asks it for verdicts.
class KeyboardSlipsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every test function; if the server reader cannot start, the run stops here
    // with the reader's own error text.
    void initTestCase() { QVERIFY2(m_server.start(), qPrintable(m_server.error())); }
    void slipsAreNamedAndMended_data();
    void slipsAreNamedAndMended();
    void meantTextIsNoSlip_data();
    void meantTextIsNoSlip();
    void noteFollowsItsProblem();

private:
    reference::ServerReader m_server;
};

void KeyboardSlipsTest::slipsAreNamedAndMended_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");   // of the slip nearest the problem
    QTest::addColumn<int>("column"); // its first full-width character
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("mended");
    QTest::addColumn<int>("items"); // the server's count of the mended text
    const QString item = u"sword: \r\n  Id: DIAMOND_SWORD\r\n"_s;
    QTest::newRow("colon after Display")
        << item + u"  Display：\"&6剑\"\r\n  Lore:\r\n  - 'a'\r\n"_s << 3 << 10
        << u"第 3 行的「：」是全角冒号，请改成半角「: 」"_s << u"  Display: \"&6剑\""_s << 1;
    // The full-width space after the colon is dropped, not widened: the mended line has a single
    // half-width space before 'x'.
    QTest::newRow("colon and a full-width space after it")
        << item + u"  Display：　'x'\r\n  Lore:\r\n  - 'a'\r\n"_s << 3 << 10 << u"「：」"_s << u"  Display: 'x'"_s << 1;
    QTest::newRow("colon of the item's code")
        << u"sword：\r\n  Id: STONE\r\n"_s << 1 << 6 << u"第 1 行的「：」"_s << u"sword:"_s << 1;
    // Two full-width spaces become two spaces here, matching the two-space indent of "  Lore:"
    // above them.
    QTest::newRow("indent of full-width spaces, one for each space")
        << item + u"  Lore:\r\n　　- 'a'\r\n"_s << 4 << 1 << u"第 4 行的「　」是全角空格"_s << u"  - 'a'"_s << 1;
    QTest::newRow("indent of full-width spaces, one for two")
        << item + u"  Options:\r\n    Unbreakable: true\r\n　　Repairable: false\r\n  Lore:\r\n  - a\r\n"_s << 5 << 1
        << u"「　」"_s << u"    Repairable: false"_s << 1;
    // "  Display: " is eleven characters, so the opening curly quote is column 12. The colon
    // inside the name stays as it is because, once quoted, it belongs to the string.
    QTest::newRow("curly quotes around a display name")
        << item + u"  Display: “&6剑: 好”\r\n"_s << 3 << 12 << u"「“」「”」是中文引号，请改成半角「\"」"_s
        << u"  Display: \"&6剑: 好\""_s << 1;
    // The mended line uses single quotes and doubles the apostrophe inside, the YAML single-quoted
    // way of writing one quote character.
    QTest::newRow("curly single quotes, an apostrophe inside")
        << item + u"  Display: ‘Bob's: 剑’\r\n"_s << 3 << 12 << u"「‘」「’」"_s << u"  Display: 'Bob''s: 剑'"_s << 1;
    // Columns 12 to 15 hold the half-width quote, "&", "6" and "剑", so column 16 is the curly
    // closing quote. The note points at the first full-width character, not at the line's first
    // quote.
    QTest::newRow("quote opened half-width, closed full-width")
        << item + u"  Display: \"&6剑”\r\n"_s << 3 << 16 << u"「”」"_s << u"  Display: \"&6剑\""_s << 1;
    QTest::newRow("full-width dash of a lore line")
        << item + u"  Lore:\r\n  －'a'\r\n  Options:\r\n    Unbreakable: true\r\n"_s << 4 << 3
        << u"「－」是全角减号"_s << u"  - 'a'"_s << 1;
    // "  Lore: ['a'" is twelve characters, so the full-width comma is column 13. The mended list
    // also gains a space after the comma.
    QTest::newRow("full-width comma in a flow list")
        << item + u"  Lore: ['a'，'b']\r\n"_s << 3 << 13 << u"「，」是全角逗号"_s << u"  Lore: ['a', 'b']"_s << 1;
    // "  Display" is nine characters and the emoji takes two UTF-16 units. The expected column 11
    // therefore counts the emoji as one column; counting units would give 12. Both slips of the
    // line share one note, whose message names each.
    QTest::newRow("two slips of one line, a surrogate pair before them")
        << item + u"  Display😀：“x”\r\n  Lore:\r\n  - a\r\n"_s << 3 << 11
        << u"「：」是全角冒号，请改成半角「: 」；「“」「”」是中文引号"_s << u"  Display😀: \"x\""_s << 1;
}

void KeyboardSlipsTest::slipsAreNamedAndMended()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, says);
    QFETCH(QString, mended);
    QFETCH(int, items);
    // The typed text must first be refused by the server, so every row really carries a slip the
    // server rejects.
    const std::optional<reference::Verdict> asTyped = m_server.verdictOn(text);
    QVERIFY2(asTyped, qPrintable(m_server.error()));
    QCOMPARE(asTyped->outcome, reference::Verdict::Outcome::Refuses);

    // The program's reader, through WatchedRead, reads the same text; its problem's place is then
    // held to the server's line and column.
    const Reading reading = WatchedRead(text);
    QVERIFY(reading.problem);
    // The problem's place stays the server's.
    QCOMPARE(std::pair(reading.problem->mark.line, reading.problem->mark.column), std::pair(asTyped->line, asTyped->column));
    QVERIFY(!reading.slips.isEmpty());
    // The row's line and column are of the slip nearest the problem, which the test takes to be
    // the last note in reading.slips.
    const SlipNote &nearest = reading.slips.last();
    QCOMPARE(std::pair(nearest.mark.line, nearest.mark.column), std::pair(line, column));
    // Only a fragment of the message is compared, so rows can name just the characters they care
    // about; the full message is printed on failure.
    QVERIFY2(nearest.message.contains(says), qPrintable(nearest.message));
    QCOMPARE(nearest.fixedText, mended);

    // The text with every noted line mended must now load on the server, with the row's item
    // count.
    const std::optional<reference::Verdict> fixed = m_server.verdictOn(Mended(text, reading.slips));
    QVERIFY2(fixed, qPrintable(m_server.error()));
    QVERIFY2(fixed->outcome == reference::Verdict::Outcome::Loads, qPrintable(reference::Describe(*fixed)));
    QCOMPARE(fixed->count, items);
    // The program's reader must find no problem in the same mended text, so both readers agree on
    // it.
    QVERIFY(!WatchedRead(Mended(text, reading.slips)).problem);
}

// Full-width characters a person means: in texts that load, in lore far from the problem,
// in quoted texts, in another item.
void KeyboardSlipsTest::meantTextIsNoSlip_data()
{
    // slipLines is the list of line numbers of the expected notes, in order; an empty list means
    // no note at all.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("slipLines");
    // The text loads, so the full-width colon, quotes and comma inside its values are meant and
    // draw no note.
    QTest::newRow("a text that loads")
        << u"sword: \r\n  Id: STONE\r\n  Display: “传说”之剑\r\n  Lore:\r\n  - 攻击：10\r\n  - [甲，乙]\r\n"_s << QList<int>{};
    QTest::newRow("lore of the item above a slip")
        << u"sword: \r\n  Id: STONE\r\n  Lore:\r\n  - 攻击：10\r\n  - “传说”\r\n  - '防御：5'\r\n  Display：'x'\r\n  Options:\r\n"_s
        << QList<int>{7};
    QTest::newRow("a slip of another item")
        << u"a：\r\nb: \r\n  Id: STONE\r\n  Display: 'x\r\n"_s << QList<int>{};
}

void KeyboardSlipsTest::meantTextIsNoSlip()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, slipLines);
    const Reading reading = WatchedRead(text);
    QList<int> lines;
    for (const SlipNote &slip : reading.slips)
        lines.append(slip.mark.line);
    // Comparing the whole lists checks the count, the lines and their order at once.
    QCOMPARE(lines, slipLines);
}

// In the list of findings, the notes come right after the problem they explain.
void KeyboardSlipsTest::noteFollowsItsProblem()
{
    const QString text = u"a: \r\n  Id: STONE\r\nb: \r\n  Id: STONE\r\n  Display：'x'\r\n  Lore:\r\n  - a\r\n"_s;
    const QList<Finding> findings = Findings(WatchedRead(text), {{Finding::Severity::Warning, {1, 1}, u"extra"_s}});
    QCOMPARE(findings.size(), 3);
    QCOMPARE(findings[0].severity, Finding::Severity::Warning);
    QCOMPARE(findings[1].severity, Finding::Severity::Error);
    QVERIFY(findings[1].mark.line > 5);
    QCOMPARE(findings[2].severity, Finding::Severity::Note);
    QCOMPARE(findings[2].mark.line, 5);
}

// QTEST_GUILESS_MAIN gives the test a QCoreApplication; nothing here opens a window.
QTEST_GUILESS_MAIN(KeyboardSlipsTest)
#include "keyboard_slips_test.moc"
