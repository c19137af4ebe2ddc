// Each release's server reads a file its own way: Yaml.load before 1.18.1, compose with
// comments into sections from 1.18.1, SnakeYAML 2.2 from 1.20.5, deeper nesting from 1.21.3.
// The reader follows the release chosen, and agrees with SnakeYAML read that way.

#include "game/game_tables.h"
#include "game/server_reading.h"
#include "reference/server_reader.h"
#include "reference/watched_read.h"

#include <QTest>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;
using item_reader::ServerReading;

// Runs each release's reading way against both the program's reader and a reference server. It
// also keeps one started server per distinct way, so the table rows that share a way also share a
// server.
class ServerReadingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void releasesReadTheirOwnWay_data();
    void releasesReadTheirOwnWay();
    void eachWayAgreesWithItsSnakeYaml_data();
    void eachWayAgreesWithItsSnakeYaml();
    void dottedKeysSayWhatTheServerMakesOfThem();

private:
    // Returns the started reference server for this way. It makes and starts the server on first
    // use, then returns the stored one on later calls.
    reference::ServerReader &server(const ServerReading &way);
    // Keyed by the three fields the server is built from. Two ways equal in these three fields
    // share one entry, even if other fields differ.
    std::map<std::tuple<bool, bool, int>, std::unique_ptr<reference::ServerReader>> m_servers;
};

reference::ServerReader &ServerReadingTest::server(const ServerReading &way)
{
    // For a new key, operator[] inserts an empty pointer, which the check below fills. A later
    // call with the same key finds it set and skips the start.
    auto &slot = m_servers[{way.composeWithComments, way.snakeYaml2, way.nestingLimit}];
    if (!slot) {
        slot = std::make_unique<reference::ServerReader>(way);
        // qFatal ends the whole test process, not just this row, because no row with this way
        // could be checked without a server.
        if (!slot->start())
            qFatal("%s", qPrintable(slot->error()));
    }
    return *slot;
}

void ServerReadingTest::releasesReadTheirOwnWay_data()
{
    QTest::addColumn<QString>("release");
    QTest::addColumn<ServerReading>("way");
    // The rows sit on both sides of each change: 1.18 against 1.18.1, 1.20.4 against 1.20.5, and
    // 1.21.1 against 1.21.3. A boundary placed one release off fails one of each pair.
    QTest::newRow("1.13") << u"1.13"_s << ServerReading{false, false, 50};
    QTest::newRow("1.18") << u"1.18"_s << ServerReading{false, false, 50};
    QTest::newRow("1.18.1") << u"1.18.1"_s << ServerReading{true, false, 50};
    QTest::newRow("1.20.4") << u"1.20.4"_s << ServerReading{true, false, 50};
    QTest::newRow("1.20.5") << u"1.20.5"_s << ServerReading{true, true, 50};
    QTest::newRow("1.21.1") << u"1.21.1"_s << ServerReading{true, true, 50};
    QTest::newRow("1.21.3") << u"1.21.3"_s << ServerReading{true, true, 100};
    // Taking the last entry of the release table keeps this row on the newest release, whichever
    // release that is.
    QTest::newRow("the newest") << game::GameTables::releases().last() << ServerReading{true, true, 100};
}

void ServerReadingTest::releasesReadTheirOwnWay()
{
    QFETCH(QString, release);
    QFETCH(ServerReading, way);
    // releaseIndex turns the name into a position in the release table, and ServerReadingOf maps
    // that position to a way. QCOMPARE then needs an operator== for ServerReading.
    QCOMPARE(game::ServerReadingOf(game::GameTables::releaseIndex(release)), way);
}

// What each release's server says of a text: "loads N" (top-level keys it ends up with),
// "refuses L:C", or "refuses" where SnakeYAML gives no place.
void ServerReadingTest::eachWayAgreesWithItsSnakeYaml_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("release");
    QTest::addColumn<QString>("outcome");
    // The third line sits deeper than Id's plain value. Both readings refuse it, but they name
    // different places: column 16 before 1.18.1 and column 5 from then on.
    const QString deeper = u"sword:\n  Id: BOW\n    UNBREAKABLE: TRUE\n"_s;
    QTest::newRow("a deeper key after a value, before 1.18.1") << deeper << u"1.17.1"_s << u"refuses 3:16"_s;
    QTest::newRow("a deeper key after a value, from 1.18.1") << deeper << u"1.18.1"_s << u"refuses 3:5"_s;
    const QString listText = u"s:\n  Lore:\n  - | # the text\n    a\n"_s;
    QTest::newRow("a comment after a list's block text, before 1.18.1") << listText << u"1.17.1"_s << u"loads 1"_s;
    QTest::newRow("a comment after a list's block text, from 1.18.1") << listText << u"1.18.1"_s << u"refuses"_s;
    QTest::newRow("a comment after '[', from 1.18.1") << u"s:\n  Lore: [ # a\n    'a']\n"_s << u"26.1"_s << u"refuses"_s;
    QTest::newRow("a comment after ': ' loads everywhere") << u"s: # the sword\n  Id: STONE\n"_s << u"26.1"_s
                                                            << u"loads 1"_s;
    QTest::newRow("a comment after '---', from 1.18.1") << u"--- # items\ns: 1\n"_s << u"26.1"_s << u"refuses"_s;
    QTest::newRow("two byte order marks, before 1.18.1") << u"\ufeff\ufeffs: 1\n"_s << u"1.17.1"_s << u"loads 1"_s;
    QTest::newRow("two byte order marks, from 1.18.1") << u"\ufeff\ufeffs: 1\n"_s << u"26.1"_s << u"loads 1"_s;
    QTest::newRow("a null item counts before 1.18.1") << u"gone:\nkept: 1\n"_s << u"1.17.1"_s << u"loads 2"_s;
    QTest::newRow("a null item is removed from 1.18.1") << u"gone:\nkept: 1\n"_s << u"26.1"_s << u"loads 1"_s;
    QTest::newRow("an Integer and a Long key are two") << u"1: a\n0x000000001: b\n"_s << u"1.17.1"_s << u"loads 2"_s;
    QTest::newRow("keys made texts are one") << u"1: a\n0x000000001: b\n"_s << u"26.1"_s << u"loads 1"_s;
    QTest::newRow("dotted keys nest") << u"sword.v2: {Id: STONE}\nsword.v3: {Id: BOW}\n"_s << u"26.1"_s << u"loads 1"_s;
    QTest::newRow("a section with no name") << u"'': {Id: STONE}\n"_s << u"26.1"_s << u"refuses"_s;
    QTest::newRow("a mapping that holds itself, as a value") << u"a: &x {b: *x}\n"_s << u"1.17.1"_s << u"loads 1"_s;
    QTest::newRow("a mapping that holds itself, as sections") << u"a: &x {b: *x}\n"_s << u"26.1"_s << u"refuses"_s;
    QTest::newRow("a key that holds itself") << u"? &k [*k]\n: 1\n"_s << u"26.1"_s << u"refuses"_s;
    const QString globalTag = u"t: !!foo x\nu: [\n"_s;
    QTest::newRow("an unknown !! tag, SnakeYAML 1.33: the later slip first") << globalTag << u"1.20.4"_s
                                                                              << u"refuses 3:1"_s;
    QTest::newRow("an unknown !! tag, SnakeYAML 2.2: refused at once") << globalTag << u"1.20.5"_s << u"refuses 1:4"_s;
    const QString version = u"%YAML 1.1111\n---\ns: 1\n"_s;
    QTest::newRow("a four-digit version number, SnakeYAML 1.33") << version << u"1.20.4"_s << u"loads 1"_s;
    QTest::newRow("a four-digit version number, SnakeYAML 2.2") << version << u"1.20.5"_s << u"refuses 1:13"_s;
    // Sixty nested lists after "s: " go past a limit of 50 but stay within a limit of 100. So only
    // the release that raised the limit loads the text.
    const QString deep = u"s: "_s + QString(60, u'[') + QString(60, u']') + u"\n"_s;
    QTest::newRow("60 lists deep, 50 allowed") << deep << u"1.21.1"_s << u"refuses 1:54"_s;
    QTest::newRow("60 lists deep, 100 allowed") << deep << u"1.21.3"_s << u"loads 1"_s;
    QTest::newRow("a hex float and a full-width int") << u"s: !!float 0x1p3\nt: !!int １２\n"_s << u"1.17.1"_s
                                                      << u"loads 2"_s;
}

void ServerReadingTest::eachWayAgreesWithItsSnakeYaml()
{
    QFETCH(QString, text);
    QFETCH(QString, release);
    QFETCH(QString, outcome);
    // The way comes from the same release mapping checked above, so a wrong mapping also shows up
    // here.
    const ServerReading way = game::ServerReadingOf(game::GameTables::releaseIndex(release));
    const item_reader::Reading reading = reference::WatchedRead(text, way);
    // Puts the reader's result in the rows' own terms: the problem's line and column, or the
    // number of top-level items.
    const QString mine = reading.problem
        ? u"refuses %1:%2"_s.arg(reading.problem->mark.line).arg(reading.problem->mark.column)
        : u"loads %1"_s.arg(reading.itemCount);
    // A bare "refuses" only checks that the reader refused, since SnakeYAML gives no place to
    // compare.
    if (outcome == u"refuses")
        QVERIFY2(mine.startsWith(u"refuses"_s), qPrintable(mine));
    else
        QCOMPARE(mine, outcome);
    // The reference server for the same way then reads the same text. verdictOn gives no value
    // when the server itself fails, and its error becomes the message.
    reference::ServerReader &theirs = server(way);
    const std::optional<reference::Verdict> verdict = theirs.verdictOn(text);
    QVERIFY2(verdict, qPrintable(theirs.error()));
    // Disagreement returns text only when the reader's verdict and the server's differ, so an
    // empty optional means they agree.
    const std::optional<QString> disagreement = reference::Disagreement(reference::VerdictOf(reading), *verdict);
    // QVERIFY2 builds its message whether or not the check fails.
    QVERIFY2(!disagreement, qPrintable(disagreement.value_or(QString()) + u"\n"_s + reference::Describe(*verdict)));
}

void ServerReadingTest::dottedKeysSayWhatTheServerMakesOfThem()
{
    // Two dotted names: sword.v2 at the top level, and Options.Unbreakable indented under it.
    const QString text = u"sword.v2:\n  Id: STONE\n  Options.Unbreakable: true\n"_s;
    // ServerReadingOf(-1) is the way this test treats as the newest.
    const auto newest = game::ServerReadingOf(-1);
    const item_reader::Reading reading = reference::WatchedRead(text, newest);
    QCOMPARE(reading.warnings.size(), 2);
    QCOMPARE(reading.warnings[0].line, 1);
    // The messages are matched by a fragment only, in the program's own language, so other wording
    // around the fragment can change.
    QVERIFY2(reading.warnings[0].message.contains(u"物品「sword」下面的「v2」"_s), qPrintable(reading.warnings[0].message));
    QCOMPARE(reading.warnings[1].line, 3);
    QCOMPARE(reading.warnings[1].column, 3);
    QVERIFY2(reading.warnings[1].message.contains(u"读成「Options」下面的「Unbreakable」"_s),
             qPrintable(reading.warnings[1].message));
    // Before 1.18.1 a dot is part of the name.
    QVERIFY(reference::WatchedRead(text, game::ServerReadingOf(game::GameTables::releaseIndex(u"1.17.1"))).warnings.isEmpty());
}

// Runs the tests under a QCoreApplication, since nothing here needs widgets.
QTEST_GUILESS_MAIN(ServerReadingTest)
#include "server_reading_test.moc"
