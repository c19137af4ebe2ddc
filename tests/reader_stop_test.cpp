// The item reader gives up when its caller asks it to: the live check drops a read that a
// later change made stale, and the program ends without waiting for one. Wherever the stop
// comes, the read ends as a stopped read, never with the stop thrown out of it (on the
// window's read thread that ends the program).

#include "item_reader/read_items.h"
#include "item_reader/stop_check.h"

#include <QTest>
#include <stop_token>

using namespace item_reader;
using namespace Qt::StringLiterals;

namespace {

QString ManyItems(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += u"item_%1: \r\n  Id: STONE\r\n  Display: 'x'\r\n  Lore: [a, b]\r\n"_s.arg(i);
    return text;
}

QString MergesFortyDeep()
{
    QString merges = u"a0: &a0 {Id: STONE}\r\n"_s;
    for (int level = 1; level <= 40; ++level)
        merges += u"a%1: &a%1 {<<: [*a%2, *a%2]}\r\n"_s.arg(level).arg(level - 1);
    return merges;
}

// An item the server drops for a later one of the same name: the reader builds it only
// while it collects the items, after the text was read, long enough to be asked there.
QString DroppedItem()
{
    QString text = u"Sword:\n  Id: STONE\n  Lore:\n"_s;
    for (int i = 0; i < 3000; ++i)
        text += u"  - '&7line %1'\n"_s.arg(i);
    return text + u"Sword:\n  Id: DIAMOND_SWORD\n"_s;
}

// What a reading holds, in one text a failure can show.
QString Described(const Reading &reading)
{
    QString text;
    if (reading.problem)
        text += u"problem %1:%2 %3\n"_s.arg(reading.problem->mark.line).arg(reading.problem->mark.column).arg(reading.problem->message);
    text += u"%1 kept\n"_s.arg(reading.itemCount);
    for (const Item &item : reading.items)
        text += u"item %1 %2-%3 lore %4\n"_s.arg(item.code).arg(item.firstLine).arg(item.lastLine).arg(item.lore.size());
    for (const Warning &warning : reading.warnings)
        text += u"warning %1:%2 %3\n"_s.arg(warning.line).arg(warning.column).arg(warning.message);
    return text;
}

// The hook of this thread's stop checks for as long as it lives.
class CheckHook
{
public:
    explicit CheckHook(std::function<void()> hook) { SetStopCheckHook(std::move(hook)); }
    ~CheckHook() { SetStopCheckHook({}); }
    CheckHook(const CheckHook &) = delete;
    CheckHook &operator=(const CheckHook &) = delete;
};

struct StoppedRead {
    Reading reading;
    int checks = 0;       // the checks the read made
    bool escaped = false; // something was thrown out of ReadItems
};

// `text` read with the stop requested, as the window requests it (its std::stop_source),
// at the read's `stopAt`-th check; 0: never.
StoppedRead ReadStoppedAt(const QString &text, int stopAt)
{
    std::stop_source stop;
    StoppedRead read;
    const CheckHook hook([&] {
        if (++read.checks == stopAt)
            stop.request_stop();
    });
    try {
        read.reading = ReadItems(text, stop.get_token());
    } catch (...) {
        read.escaped = true;
    }
    return read;
}

} // namespace

class ReaderStopTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void givesUpWhenAsked_data();
    void givesUpWhenAsked();
    void endsCleanlyWhereverItStops_data();
    void endsCleanlyWhereverItStops();
};

// Whatever the text holds, a read asked to stop hands back nothing of it.
void ReaderStopTest::givesUpWhenAsked_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("items") << ManyItems(2000);
    QTest::newRow("merges 40 deep") << MergesFortyDeep().repeated(20);
}

void ReaderStopTest::givesUpWhenAsked()
{
    QFETCH(QString, text);
    QVERIFY(ReadItems(text).itemCount > 0);
    std::stop_source stop;
    stop.request_stop();
    const Reading given = ReadItems(text, stop.get_token());
    QVERIFY(given.items.isEmpty());
    QCOMPARE(given.itemCount, 0);
    QVERIFY(!given.problem);
}

// The read stopped at its first check, its second, and so on to its last: each time it ends
// with nothing of the text, and read to its end it gives what an unstopped read gives.
void ReaderStopTest::endsCleanlyWhereverItStops_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("loads");
    QTest::newRow("items") << ManyItems(300) << true;
    QTest::newRow("a dropped item") << DroppedItem() + ManyItems(100) << true;
    // The dropped item is built while the items before the problem are collected.
    QTest::newRow("a dropped item, then a value that cannot be built")
        << DroppedItem() + ManyItems(100) + u"Count: !!int many\n"_s << false;
    QTest::newRow("a dropped item, then a broken quote")
        << DroppedItem() + ManyItems(100) + u"Bad:\n  Display: 'Bob's sword'\n"_s << false;
    QTest::newRow("merges 40 deep, dropped for later ones") << MergesFortyDeep().repeated(3) << true;
}

void ReaderStopTest::endsCleanlyWhereverItStops()
{
    QFETCH(QString, text);
    QFETCH(bool, loads);
    const StoppedRead whole = ReadStoppedAt(text, 0);
    QVERIFY(!whole.escaped);
    QCOMPARE(!whole.reading.problem, loads);
    QVERIFY2(whole.checks > 1, qPrintable(QString::number(whole.checks)));
    const QString complete = Described(whole.reading);
    for (int stopAt = 1; stopAt <= whole.checks + 1; ++stopAt) {
        const StoppedRead read = ReadStoppedAt(text, stopAt);
        const QByteArray where = "stopped at check " + QByteArray::number(stopAt) + " of " + QByteArray::number(whole.checks);
        QVERIFY2(!read.escaped, where.constData());
        // A stop seen is obeyed at once; past the last check the read is whole.
        const bool stopped = stopAt <= whole.checks;
        QCOMPARE(read.checks, stopped ? stopAt : whole.checks);
        QVERIFY2(Described(read.reading) == (stopped ? Described(Reading()) : complete), where.constData());
    }
}

QTEST_APPLESS_MAIN(ReaderStopTest)
#include "reader_stop_test.moc"
