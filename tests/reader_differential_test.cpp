// The item reader against the server's own reader (SnakeYAML) on generated texts: items
// as the buttons write them and the slips a person makes on them, read in each way a
// server reads (Yaml.load before 1.18.1; compose with comments with SnakeYAML 1.33, then 2.2). Every disagreement is
// counted by kind; the first of each kind is shrunk and printed with both verdicts.
// OSTRAVANE_DIFFERENTIAL_TEXTS sets the number of texts, OSTRAVANE_DIFFERENTIAL_SEED the seed.

#include "reference/item_texts.h"
#include "reference/server_reader.h"
#include "reference/shrink_text.h"
#include "reference/watched_read.h"

#include <QMap>
#include <QTest>
#include <cstdio>

using namespace reference;
using namespace Qt::StringLiterals;

namespace {

// Texts sent to the server in one call to verdictsOn. The inner loop also stops at the total, so
// the last batch can be shorter: a total of 450 gives batches of 200, 200 and 50.
constexpr int kBatch = 200;

// qEnvironmentVariableIntValue clears ok when the variable is unset or not an integer, and then
// the fallback is used. A variable set to 0 gives a run that compares no texts.
int EnvironmentNumber(const char *name, int otherwise)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : otherwise;
}

// The first text found for one kind of disagreement, and how many texts disagreed that way. Only
// the first text is kept, and it is what print shrinks.
struct Example {
    QString text;
    int count = 0;
};

} // namespace

class ReaderDifferentialTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void comparisonRules_data();
    void comparisonRules();
    void readerAgreesWithTheServer_data();
    void readerAgreesWithTheServer();

private:
    void print(ServerReader &server, const item_reader::ServerReading &way, const QMap<QString, Example> &kinds,
               int compared, int disagreements);
};

void ReaderDifferentialTest::initTestCase()
{
}

// The agreement rules on verdicts made by hand: a comparison that always agrees would let
// every disagreement through.
void ReaderDifferentialTest::comparisonRules_data()
{
    QTest::addColumn<Verdict>("reader");
    QTest::addColumn<Verdict>("server");
    QTest::addColumn<bool>("agree");
    using Outcome = Verdict::Outcome;
    // The rows below change one field of this verdict at a time, so a comparison that ignores that
    // field makes its row fail.
    const Verdict refusedAt3x17{Outcome::Refuses, 3, 17, {}, {}, 0, {}, {}};
    const ItemFields sword{u"sword"_s, u"&6Sword"_s, {u"a"_s}, {{u"Sharpness"_s, u"5"_s}}, true};
    const Verdict oneItem{Outcome::Loads, 0, 0, {}, {}, 1, {u"sword"_s}, {sword}};
    ItemFields otherLore = sword;
    otherLore.lore = {u"b"_s};

    QTest::newRow("same place") << refusedAt3x17 << refusedAt3x17 << true;
    QTest::newRow("column 1 apart") << Verdict{Outcome::Refuses, 3, 16, {}, {}, 0, {}, {}} << refusedAt3x17 << false;
    // A server verdict that gives 0, 0 as its place must still agree with the reader's 3, 17.
    QTest::newRow("server gives no place")
        << refusedAt3x17 << Verdict{Outcome::Refuses, 0, 0, {}, {}, 0, {}, {}} << true;
    QTest::newRow("another line") << Verdict{Outcome::Refuses, 4, 17, {}, {}, 0, {}, {}} << refusedAt3x17 << false;
    QTest::newRow("loads against refuses") << oneItem << refusedAt3x17 << false;
    QTest::newRow("refuses against loads") << refusedAt3x17 << oneItem << false;
    QTest::newRow("same items") << oneItem << oneItem << true;
    QTest::newRow("another lore") << Verdict{Outcome::Loads, 0, 0, {}, {}, 1, {}, {otherLore}} << oneItem << false;
    QTest::newRow("another count") << Verdict{Outcome::Loads, 0, 0, {}, {}, 2, {}, {sword}} << oneItem << false;
    // A default Verdict counts as reading nothing, so it agrees with NotMapping. A verdict with an
    // item does not.
    QTest::newRow("not a mapping, nothing read")
        << Verdict{} << Verdict{Outcome::NotMapping, 0, 0, {}, {}, 0, {}, {}} << true;
    QTest::newRow("not a mapping, items read")
        << oneItem << Verdict{Outcome::NotMapping, 0, 0, {}, {}, 0, {}, {}} << false;
}

void ReaderDifferentialTest::comparisonRules()
{
    QFETCH(Verdict, reader);
    QFETCH(Verdict, server);
    QFETCH(bool, agree);
    // Disagreement returns no value when the two verdicts agree, and the name of a kind when they
    // do not.
    QCOMPARE(!Disagreement(reader, server).has_value(), agree);
}

void ReaderDifferentialTest::readerAgreesWithTheServer_data()
{
    QTest::addColumn<item_reader::ServerReading>("way");
    QTest::newRow("load, SnakeYAML 1.33") << item_reader::ServerReading{false, false, 50};
    QTest::newRow("compose with comments, SnakeYAML 1.33") << item_reader::ServerReading{true, false, 50};
    QTest::newRow("compose with comments, SnakeYAML 2.2, nesting 100") << item_reader::ServerReading{true, true, 100};
}

void ReaderDifferentialTest::readerAgreesWithTheServer()
{
    QFETCH(item_reader::ServerReading, way);
    ServerReader server(way);
    // Without a running server there are no verdicts to compare, so the test stops here with the
    // server's own error.
    QVERIFY2(server.start(), qPrintable(server.error()));
    const int total = EnvironmentNumber("OSTRAVANE_DIFFERENTIAL_TEXTS", 3000);
    const int seed = EnvironmentNumber("OSTRAVANE_DIFFERENTIAL_SEED", 18);
    ItemTexts maker{quint64(seed)};
    QMap<QString, Example> kinds;
    int compared = 0, disagreements = 0;
    while (compared < total) {
        QStringList texts;
        for (int i = 0; i < kBatch && compared + texts.size() < total; ++i)
            texts.append(maker.next());
        const QList<Verdict> verdicts = server.verdictsOn(texts);
        // Results are matched to texts by index, so a short answer would pair verdicts with the
        // wrong texts.
        QVERIFY2(verdicts.size() == texts.size(), qPrintable(server.error()));
        for (qsizetype i = 0; i < texts.size(); ++i, ++compared) {
            // An empty optional means the read did not finish within kReadingDeadline. qFatal ends
            // the process, so the kinds found so far are printed first.
            const std::optional<item_reader::Reading> reading = ReadWithin(texts[i], kReadingDeadline, way);
            if (!reading) {
                print(server, way, kinds, compared, disagreements);
                qFatal("ReadItems never finished (text %d of seed %d): %s", compared, seed,
                       qUtf8Printable(Escaped(texts[i].left(2000))));
            }
            // The kind string is the map key, so disagreements of the same kind share one counter
            // and one example.
            if (const std::optional<QString> kind = Disagreement(VerdictOf(*reading), verdicts[i])) {
                ++disagreements;
                Example &example = kinds[*kind];
                if (example.count++ == 0)
                    example.text = texts[i];
            }
        }
    }
    // The report is printed before the comparison, so a failing run still shows every kind with
    // its shrunk example.
    print(server, way, kinds, compared, disagreements);
    QCOMPARE(disagreements, 0);
}

// Each kind with its count and its example shrunk, both verdicts on it, then the totals.
void ReaderDifferentialTest::print(ServerReader &server, const item_reader::ServerReading &way,
                                   const QMap<QString, Example> &kinds, int compared, int disagreements)
{
    for (auto kind = kinds.cbegin(); kind != kinds.cend(); ++kind) {
        // A shrunk candidate is kept only while the server still answers and the disagreement
        // stays the same kind. This stops the shrinking from drifting into an unrelated
        // disagreement.
        const QString shrunk = ShrinkText(kind->text, [&](const QString &candidate) {
            const std::optional<Verdict> theirs = server.verdictOn(candidate);
            return theirs && Disagreement(VerdictOf(WatchedRead(candidate, way)), *theirs) == kind.key();
        });
        const std::optional<Verdict> theirs = server.verdictOn(shrunk);
        // If the server gives no verdict on the shrunk text, its error is printed in the server's
        // place.
        std::printf("\n%d × %s\n  text:   %s\n  reader: %s\n  server: %s\n", kind->count, qUtf8Printable(kind.key()),
                    qUtf8Printable(Escaped(shrunk)), qUtf8Printable(Describe(VerdictOf(WatchedRead(shrunk, way)))),
                    qUtf8Printable(theirs ? Describe(*theirs) : server.error()));
    }
    std::printf("\ntexts compared: %d, disagreements: %d\n", compared, disagreements);
    // Flushing makes the report appear before a failing QCOMPARE or a qFatal ends the output.
    std::fflush(stdout);
}

QTEST_GUILESS_MAIN(ReaderDifferentialTest)
#include "reader_differential_test.moc"
