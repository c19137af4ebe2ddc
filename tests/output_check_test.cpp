// The live check's reads: one at a time, stopped when the box changes under them or the
// check ends, and on a thread of their own beside Qt's shared pool.

#include "item_editor/output_check.h"
#include "item_reader/read_items.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <semaphore>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using item_editor::CheckedText;
using item_editor::OutputCheck;

// A stand-in reader that holds every read until it is told to stop (or, as a watchdog,
// for 20 s), and records what it read and how many reads ran at once.
struct HeldReads {
    std::mutex mutex;
    std::condition_variable_any wake;
    QStringList texts;
    int inFlight = 0;
    int mostInFlight = 0;
    int stopped = 0;
    int unstopped = 0; // held for the whole 20 s: nobody stopped them

    item_reader::Reading read(const QString &text, std::stop_token stop)
    {
        std::unique_lock lock(mutex);
        texts.append(text);
        mostInFlight = std::max(mostInFlight, ++inFlight);
        if (wake.wait_for(lock, stop, 20s, [] { return false; }), stop.stop_requested())
            ++stopped;
        else
            ++unstopped;
        --inFlight;
        return {};
    }
    template<typename Value>
    Value get(Value HeldReads::*field)
    {
        std::lock_guard lock(mutex);
        return this->*field;
    }
};

OutputCheck::Reader holding(const std::shared_ptr<HeldReads> &reads)
{
    return [reads](const QString &text, std::stop_token stop) { return reads->read(text, std::move(stop)); };
}

// 40 levels of a mapping merged twice into the next: replayed node by node, 2^40 nodes.
QString mergedFortyLevels()
{
    QString text = u"a1: &a1 {x: 1}\n"_s;
    for (int level = 2; level <= 40; ++level)
        text += u"a%1: &a%1 {<<: [*a%2, *a%2]}\n"_s.arg(level).arg(level - 1);
    return text;
}

} // namespace

class OutputCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void changeStopsTheReadAndOneNewReadFollows();
    void endingStopsTheReadInFlight();
    void endingStopsTheRealReaderOnMergedAliases();
    void readsDoNotWaitForQtsSharedPool();
    void readAheadIsTheVerdictOfTheNextChangeOnly();
};

// A change during a read stops it; its result is never shown; the next read, of the text
// as it stands after the last change, starts only once the stopped one has ended.
void OutputCheckTest::changeStopsTheReadAndOneNewReadFollows()
{
    QPlainTextEdit box(u"first"_s);
    auto reads = std::make_shared<HeldReads>();
    OutputCheck check(&box, nullptr, holding(reads));
    QSignalSpy checked(&check, &OutputCheck::checked);
    QTRY_COMPARE(reads->get(&HeldReads::inFlight), 1);

    box.moveCursor(QTextCursor::End);
    QTest::keyClicks(&box, u" and second"_s);
    QTRY_COMPARE(reads->get(&HeldReads::stopped), 1);
    QTRY_COMPARE(reads->get(&HeldReads::texts).size(), 2);
    QCOMPARE(reads->get(&HeldReads::texts), QStringList({u"first"_s, u"first and second"_s}));
    QCOMPARE(reads->get(&HeldReads::mostInFlight), 1);
    QVERIFY(checked.isEmpty()); // the stopped read says nothing

    box.appendPlainText(u"third"_s);
    QTRY_COMPARE(reads->get(&HeldReads::stopped), 2);
    QTRY_COMPARE(reads->get(&HeldReads::texts).size(), 3);
    QCOMPARE(reads->get(&HeldReads::texts).last(), u"first and second\r\nthird"_s);
    QCOMPARE(reads->get(&HeldReads::mostInFlight), 1);
    QCOMPARE(reads->get(&HeldReads::unstopped), 0);
}

// The check's end (the window's, the program's) does not wait for a read to finish: it
// stops it and waits only for the reader to notice.
void OutputCheckTest::endingStopsTheReadInFlight()
{
    QPlainTextEdit box(u"text"_s);
    auto reads = std::make_shared<HeldReads>();
    auto check = std::make_unique<OutputCheck>(&box, nullptr, holding(reads));
    QTRY_COMPARE(reads->get(&HeldReads::inFlight), 1);
    check.reset();
    QCOMPARE(reads->get(&HeldReads::inFlight), 0);
    QCOMPARE(reads->get(&HeldReads::stopped), 1);
    QCOMPARE(reads->get(&HeldReads::unstopped), 0);
}

// The same with the real reader on a text whose aliases never end being replayed: the
// reader stops when told (the test's watchdog catches one that does not).
void OutputCheckTest::endingStopsTheRealReaderOnMergedAliases()
{
    QPlainTextEdit box(mergedFortyLevels());
    auto started = std::make_shared<std::atomic_bool>(false);
    auto ended = std::make_shared<std::atomic_bool>(false);
    auto check = std::make_unique<OutputCheck>(&box, nullptr, [=](const QString &text, std::stop_token stop) {
        *started = true;
        item_reader::Reading reading = item_reader::ReadItems(text, std::move(stop));
        *ended = true;
        return reading;
    });
    QTRY_VERIFY(started->load());
    check.reset();
    QVERIFY(ended->load());
}

// Work on Qt's shared pool (the keeping of the box's text among it) and the check's reads
// never wait for each other: with every thread of the shared pool busy, a read still runs.
void OutputCheckTest::readsDoNotWaitForQtsSharedPool()
{
    QThreadPool *shared = QThreadPool::globalInstance();
    std::counting_semaphore<> busy(0);
    std::binary_semaphore release(0);
    QList<QFuture<void>> holders;
    for (int i = 0; i < shared->maxThreadCount(); ++i)
        holders.append(QtConcurrent::run(shared, [&] {
            busy.release();
            release.acquire();
            release.release();
        }));
    for (int i = 0; i < shared->maxThreadCount(); ++i)
        QVERIFY(busy.try_acquire_for(20s));

    QPlainTextEdit box(u"text"_s);
    auto reads = std::make_shared<HeldReads>();
    auto check = std::make_unique<OutputCheck>(&box, nullptr, holding(reads));
    const bool read = QTest::qWaitFor([&] { return reads->get(&HeldReads::inFlight) == 1; });
    release.release();
    for (QFuture<void> &holder : holders)
        holder.waitForFinished();
    QVERIFY(read);
}

// Text read ahead of the change that puts it in the box answers for that change, with
// line starts as a copy out of the box would give; a further change makes it stale.
void OutputCheckTest::readAheadIsTheVerdictOfTheNextChangeOnly()
{
    QPlainTextEdit box;
    std::atomic<int> reads = 0;
    OutputCheck check(&box, nullptr, [&reads](const QString &text, std::stop_token stop) {
        ++reads;
        return item_reader::ReadItems(text, std::move(stop));
    });
    QSignalSpy checked(&check, &OutputCheck::checked);
    const QString text = u"a: 1\n\u00e9: '😀'\nb: 2"_s;
    check.readAhead(text);
    QTextCursor(box.document()).insertText(text);
    QTRY_COMPARE(checked.size(), 1);
    QTest::qWait(300); // no second read of the same text follows
    QCOMPARE(reads.load(), 1);
    const std::shared_ptr<const CheckedText> read = check.latest();
    QCOMPARE(read->text, u"a: 1\r\n\u00e9: '😀'\r\nb: 2"_s);
    QCOMPARE(read->lineStarts, (QList<qsizetype>{0, 6, 15}));
    QCOMPARE(read->reading.itemCount, 3);

    // Read ahead, then the text is changed twice: only a read of the box's own text answers.
    check.readAhead(u"c: 3"_s);
    QTextCursor(box.document()).insertText(u"c: 3\n"_s);
    box.appendPlainText(u"d: 4"_s);
    QTRY_COMPARE(checked.size(), 2);
    QCOMPARE(check.latest()->reading.itemCount, 5);
}

QTEST_MAIN(OutputCheckTest)
#include "output_check_test.moc"
