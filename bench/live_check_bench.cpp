// The live check on the real main window, as the program runs it:
//   - how long after a change the verdict shows (SetOutput of a whole text, or one click's
//     append to it), where that time goes, and how long the GUI thread is kept from its
//     events meanwhile;
//   - the verdict on items merged through aliases 40 levels deep, and the item reader's
//     time on the 10 MB text against libyaml's bare parse of it;
//   - what a click's append and a typed letter cost at 10 MB against 10 KB, each with one
//     pass of the event loop, in quick succession and at a person's pace (the check then
//     runs between them).
//
//   ostravane-bench-live OUT.json [CHECKS]
//
// CHECKS (5 unless told) checks after each kind of change, at 1 MB and at 10 MB. While a
// check runs, a thread posts an event to the GUI thread every millisecond, as input
// arrives from the window system; the longest wait of one of those events is how long
// the thread did not handle events. After each check, once the program is quiet again
// (its kept file written too), the same probing runs for as long with no check running:
// what the machine's load and Qt's own work cost without it.

#include "clocks.h"
#include "bench/item_text.h"
#include "bench/platform.h"
#include "bench/completion.h"
#include "bench/game_stand_in.h"
#include "bench/preview_paint.h"
#include "bench/reading_figures.h"
#include "bench/results.h"
#include "game/server_reading.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "shell/output_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using item_editor::OutputCheck;

using bench::maximum;
using bench::median;
using bench::monotonicNs;
using bench::threadCpuNs;

// Times every event that the event loop hands out (not those sent from inside a handler),
// in wall-clock and in the GUI thread's processor time, so that a long wait can be put
// down to the handler that caused it.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    struct Handled
    {
        qint64 startNs;
        qint64 wallNs;
        qint64 cpuNs;
        QByteArray receiver; // class name, with a timer's interval
        const void *object;  // the receiver itself
    };

    bool recording = false;
    std::vector<Handled> handled;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!recording || m_depth > 0)
            return QApplication::notify(receiver, event);
        ++m_depth;
        const qint64 start = monotonicNs();
        const qint64 cpuStart = threadCpuNs();
        const bool result = QApplication::notify(receiver, event);
        const qint64 cpu = threadCpuNs() - cpuStart;
        const qint64 wall = monotonicNs() - start;
        --m_depth;
        if (wall > 200'000)
            handled.push_back({start, wall, cpu, describe(receiver), receiver});
        return result;
    }

private:
    static QByteArray describe(QObject *receiver)
    {
        QByteArray name = receiver->metaObject()->className();
        if (auto *timer = qobject_cast<QTimer *>(receiver))
            name += "(" + QByteArray::number(timer->interval()) + " ms)";
        return name;
    }

    int m_depth = 0;
};

TimingApplication *app()
{
    return static_cast<TimingApplication *>(qApp);
}

// Events posted to the GUI thread from another thread every millisecond, as input
// arrives; records how long each waited to be handled.
class Prober : public QObject
{
public:
    static constexpr QEvent::Type kProbe = QEvent::Type(QEvent::User + 71);

    struct ProbeEvent : QEvent
    {
        explicit ProbeEvent(qint64 postedNs)
            : QEvent(kProbe)
            , postedNs(postedNs)
        {
        }
        qint64 postedNs;
    };

    ~Prober() override { stop(); }

    void start()
    {
        m_longestNs = 0;
        m_longestAtNs = 0;
        m_probes = 0;
        m_running = true;
        m_thread = std::thread([this] {
            while (m_running.load(std::memory_order_relaxed)) {
                QCoreApplication::postEvent(this, new ProbeEvent(monotonicNs()));
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    void stop()
    {
        if (!m_thread.joinable())
            return;
        m_running = false;
        m_thread.join();
        QCoreApplication::removePostedEvents(this, kProbe);
    }
    // The longest wait, and when it ended.
    double longestMs() const { return m_longestNs / 1e6; }
    qint64 longestEndNs() const { return m_longestAtNs; }
    int probes() const { return m_probes; }

protected:
    void customEvent(QEvent *event) override
    {
        if (event->type() != kProbe)
            return;
        const qint64 now = monotonicNs();
        const qint64 waited = now - static_cast<ProbeEvent *>(event)->postedNs;
        if (waited > m_longestNs) {
            m_longestNs = waited;
            m_longestAtNs = now;
        }
        ++m_probes;
    }

private:
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    qint64 m_longestNs = 0, m_longestAtNs = 0;
    int m_probes = 0;
};

struct CheckSample
{
    double verdictMs = -1;       // from the change to the checked signal
    double waitMs = 0;           // the longest wait of a posted event meanwhile
    double idleWaitMs = 0;       // the same for as long with no check running
    double longestHandlerMs = 0; // the longest single handler meanwhile, wall clock
    double longestHandlerCpuMs = 0;
    QByteArray longestHandler;
    // Where the time to the verdict went: the first and last copying slice, the reading
    // on the worker thread, and the handler that shows the verdict.
    double copyStartMs = -1, copyEndMs = -1, readingDoneMs = -1, showMs = -1, showCpuMs = -1;
    int slices = 0;
    double longestSliceMs = 0;
    QJsonArray inLongestWait;    // the handlers that ran during the longest wait
};

// The check's own handlers: its copying slices (a 0 ms timer) and the end of its reading
// (a future watcher) are members of the OutputCheck object, so their receivers lie inside
// it. Other copies of the text in slices (the kept file's) are told apart this way.
bool isInside(const void *object, const OutputCheck &check)
{
    const auto *begin = reinterpret_cast<const char *>(&check);
    const auto *at = static_cast<const char *>(object);
    return at >= begin && at < begin + sizeof(OutputCheck);
}

bool isSlice(const TimingApplication::Handled &h, const OutputCheck &check)
{
    return h.receiver == "QTimer(0 ms)" && isInside(h.object, check);
}

bool isReadingDone(const TimingApplication::Handled &h, const OutputCheck &check)
{
    return h.receiver.startsWith("QFutureWatcher") && isInside(h.object, check);
}

// After a change the program works on in the background for a while: the live check, and
// the kept file's copy and write, which starts after a pause of its own. Waits until
// kSettledMs after the change and no worker thread busy, so that the probing beside a
// check runs with the program quiet.
constexpr int kSettledMs = 2500;

void settle(qint64 changedNs)
{
    const auto sinceMs = [changedNs] { return (monotonicNs() - changedNs) / 1'000'000; };
    while ((sinceMs() < kSettledMs || QThreadPool::globalInstance()->activeThreadCount() > 0) && sinceMs() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
}

// Runs the event loop from the change just made until the verdict has been shown and
// painted, probing.
CheckSample awaitVerdict(item_editor::MainWindow &window, qint64 changedNs)
{
    const OutputCheck &check = window.liveCheck().check();
    Prober prober;
    QEventLoop loop;
    qint64 checkedNs = -1;
    const auto connection = QObject::connect(&check, &OutputCheck::checked, &loop, [&] {
        checkedNs = monotonicNs();
        // One more pass, in which the verdict line and the box repaint.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    QTimer::singleShot(60'000, &loop, &QEventLoop::quit);
    app()->handled.clear();
    app()->recording = true;
    prober.start();
    loop.exec();
    prober.stop();
    app()->recording = false;
    QObject::disconnect(connection);

    CheckSample s;
    s.verdictMs = checkedNs < 0 ? -1 : (checkedNs - changedNs) / 1e6;
    s.waitMs = prober.longestMs();
    const qint64 waitEnd = prober.longestEndNs();
    const qint64 waitStart = waitEnd - qint64(s.waitMs * 1e6);
    const auto at = [changedNs](qint64 ns) { return (ns - changedNs) / 1e6; };
    for (const TimingApplication::Handled &h : app()->handled) {
        if (h.wallNs / 1e6 > s.longestHandlerMs) {
            s.longestHandlerMs = h.wallNs / 1e6;
            s.longestHandlerCpuMs = h.cpuNs / 1e6;
            s.longestHandler = h.receiver + (isInside(h.object, check) ? " of the live check" : "");
        }
        if (isSlice(h, check)) {
            if (s.copyStartMs < 0)
                s.copyStartMs = at(h.startNs);
            s.copyEndMs = at(h.startNs + h.wallNs);
            s.longestSliceMs = std::max(s.longestSliceMs, h.wallNs / 1e6);
            ++s.slices;
        } else if (isReadingDone(h, check) && checkedNs >= h.startNs) {
            s.readingDoneMs = at(h.startNs);
            s.showMs = h.wallNs / 1e6;
            s.showCpuMs = h.cpuNs / 1e6;
        }
        if (h.startNs + h.wallNs > waitStart && h.startNs < waitEnd && h.wallNs > 1'000'000)
            s.inLongestWait.append(QJsonObject{{"receiver", QString::fromUtf8(h.receiver)},
                                               {"of_the_live_check", isInside(h.object, check)},
                                               {"ms", h.wallNs / 1e6},
                                               {"cpu_ms", h.cpuNs / 1e6},
                                               {"at_ms", at(h.startNs)}});
    }

    // As long again with nothing changing, once the program is quiet: the same window, no
    // check running.
    const qint64 spanMs = std::max<qint64>(200, (monotonicNs() - changedNs) / 1'000'000);
    settle(changedNs);
    QEventLoop idle;
    prober.start();
    QTimer::singleShot(int(spanMs), &idle, &QEventLoop::quit);
    idle.exec();
    prober.stop();
    s.idleWaitMs = prober.longestMs();
    return s;
}

QJsonObject sampleJson(const char *change, const CheckSample &s)
{
    return {{"change", change},
            {"verdict_ms", s.verdictMs},
            {"longest_wait_ms", s.waitMs},
            {"idle_longest_wait_ms", s.idleWaitMs},
            {"longest_handler_ms", s.longestHandlerMs},
            {"longest_handler_cpu_ms", s.longestHandlerCpuMs},
            {"longest_handler", QString::fromUtf8(s.longestHandler)},
            {"copy_start_ms", s.copyStartMs},
            {"copy_end_ms", s.copyEndMs},
            {"slices", s.slices},
            {"longest_slice_ms", s.longestSliceMs},
            {"reading_done_at_ms", s.readingDoneMs},
            {"show_verdict_ms", s.showMs},
            {"show_verdict_cpu_ms", s.showCpuMs},
            {"in_longest_wait", s.inLongestWait}};
}

// CHECKS checks after SetOutput of the text and after one append to it.
QJsonObject measureChecks(item_editor::MainWindow &window, qsizetype size, int checks)
{
    QPlainTextEdit *box = window.outputBox();
    const QString text = bench::TypicalItemText(size);
    const QString fragment = bench::AppendedFragment();
    QJsonArray samples;
    std::vector<double> setVerdicts, appendVerdicts, waits, idleWaits, handlerCpu, copyMs, readMs, showMs;
    for (int i = 0; i < checks; ++i) {
        shell::SetOutput(box, text);
        const CheckSample set = awaitVerdict(window, monotonicNs());
        shell::AppendOutput(box, fragment);
        const CheckSample appended = awaitVerdict(window, monotonicNs());
        for (const auto &[kind, s] : {std::pair{"set", set}, std::pair{"append", appended}}) {
            samples.append(sampleJson(kind, s));
            waits.push_back(s.waitMs);
            idleWaits.push_back(s.idleWaitMs);
            handlerCpu.push_back(s.longestHandlerCpuMs);
            copyMs.push_back(s.copyEndMs - s.copyStartMs);
            readMs.push_back(s.readingDoneMs - s.copyEndMs);
            showMs.push_back(s.showMs);
            std::fprintf(stderr,
                         "%-5s %-6s verdict %7.1f ms (copy %5.1f to %5.1f ms in %2d slices, read to %6.1f, "
                         "show %5.1f ms)"
                         "  longest wait %5.1f ms, idle %5.1f ms; longest handler %5.1f ms (%4.1f ms processor) %s\n",
                         qPrintable(bench::SizeName(size)), kind, s.verdictMs, s.copyStartMs, s.copyEndMs, s.slices,
                         s.readingDoneMs, s.showMs, s.waitMs, s.idleWaitMs, s.longestHandlerMs, s.longestHandlerCpuMs,
                         s.longestHandler.constData());
        }
        setVerdicts.push_back(set.verdictMs);
        appendVerdicts.push_back(appended.verdictMs);
    }
    return {{"samples", samples},
            {"verdict_ms_set", median(setVerdicts)},
            {"verdict_ms_append", median(appendVerdicts)},
            {"verdict_ms", std::max(median(setVerdicts), median(appendVerdicts))},
            // The longest wait of all the checks, less what the quiet windows typically saw.
            {"gui_block_ms_max", std::max(0.0, maximum(waits) - median(idleWaits))},
            {"gui_block_ms_median", std::max(0.0, median(waits) - median(idleWaits))},
            {"longest_wait_ms_max", maximum(waits)},
            {"idle_longest_wait_ms_median", median(idleWaits)},
            {"idle_longest_wait_ms_max", maximum(idleWaits)},
            {"longest_handler_cpu_ms_max", maximum(handlerCpu)},
            {"copy_ms_median", median(copyMs)},
            {"reading_ms_median", median(readMs)},
            {"show_verdict_ms_median", median(showMs)}};
}

// The verdict on a text the reader must not unfold: SetOutput, then the check to its end.
QJsonObject measureAliasMerges(item_editor::MainWindow &window, int checks)
{
    const QString text = bench::AliasMergeText(40);
    std::vector<double> verdicts;
    for (int i = 0; i < checks; ++i) {
        shell::SetOutput(window.outputBox(), QString());
        awaitVerdict(window, monotonicNs());
        shell::SetOutput(window.outputBox(), text);
        verdicts.push_back(awaitVerdict(window, monotonicNs()).verdictMs);
        std::fprintf(stderr, "alias merges 40 deep: verdict %7.1f ms\n", verdicts.back());
    }
    return {{"verdict_ms", median(verdicts)}, {"verdict_ms_max", maximum(verdicts)}};
}

// Two windows side by side, one holding 10 KB of item text and one 10 MB, take turns, so
// that the machine's changing load falls on both sizes alike. A window's turn is a block
// of clicks' appends or typed letters, each timed with one pass of the event loop; after
// its turn the window's check runs to its verdict (and at 10 MB its kept file is written),
// untimed, so that no background work of one window runs while the other is timed.
class Interactions
{
public:
    Interactions(item_editor::MainWindow &small, item_editor::MainWindow &large)
        : m_windows{&small, &large}
    {
        for (int w = 0; w < 2; ++w) {
            QObject::connect(&m_windows[w]->liveCheck().check(), &OutputCheck::checked, m_windows[w],
                             [this, w] { m_checked[w] = true; });
            fill(w);
        }
    }

    static constexpr qsizetype kSizes[] = {10 * bench::kKB, 10 * bench::kMB};

    // Letters or appends in quick succession, count to a turn: the check's pause never
    // ends between them.
    QJsonObject quick(bool typed, int rounds, int count)
    {
        std::vector<double> times[2];
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const int w = (round + turn) % 2;
                prepare(w, typed);
                for (int i = 0; i < count; ++i)
                    times[w].push_back(act(w, typed));
                finishTurn(w);
            }
        }
        return result(times, typed, "in quick succession");
    }

    // A person's pace: before each act a pause, in turn 50 ms, 250 ms, 700 ms and until the
    // verdict of the previous change is shown. At 10 MB these land in the check's pause,
    // its copying, its reading and after it.
    QJsonObject paced(bool typed, int rounds)
    {
        std::vector<double> times[2];
        std::vector<double> byPause[2][std::size(kPaces)];
        for (int round = 0; round < rounds; ++round) {
            for (int turn = 0; turn < 2; ++turn) {
                const int w = (round + turn) % 2;
                prepare(w, typed);
                for (std::size_t p = 0; p < std::size(kPaces); ++p) {
                    if (kPaces[p] > 0) {
                        pause(kPaces[p]);
                    } else {
                        // Once the verdict is shown: the pass that paints it is the check's.
                        awaitVerdict(w);
                        QCoreApplication::processEvents();
                    }
                    const double ms = act(w, typed);
                    times[w].push_back(ms);
                    byPause[w][p].push_back(ms);
                }
                finishTurn(w);
            }
        }
        QJsonObject json = result(times, typed, "at a person's pace");
        for (int w = 0; w < 2; ++w) {
            QJsonObject pauses;
            for (std::size_t p = 0; p < std::size(kPaces); ++p)
                pauses.insert(QLatin1String(kPaceNames[p]), median(byPause[w][p]));
            json.insert(QStringLiteral("median_ms_by_pause_") + bench::SizeName(kSizes[w]), pauses);
        }
        return json;
    }

private:
    static constexpr int kPaces[] = {50, 250, 700, 0};
    static constexpr const char *kPaceNames[] = {"50ms", "250ms", "700ms", "verdict"};

    QPlainTextEdit *box(int w) const { return m_windows[w]->outputBox(); }

    void fill(int w)
    {
        shell::SetOutput(box(w), bench::TypicalItemText(kSizes[w]));
        m_changedNs = monotonicNs();
        m_filled[w] = box(w)->document()->characterCount();
        finishTurn(w);
    }

    // Before a window's turn: refilled once appends have grown it by a tenth, the caret at
    // the end of a line of its own, that window active as when a person works in it.
    void prepare(int w, bool typed)
    {
        if (box(w)->document()->characterCount() > m_filled[w] + m_filled[w] / 10)
            fill(w);
        if (typed) {
            shell::AppendOutput(box(w), QStringLiteral("\r\n"));
            m_changedNs = monotonicNs();
            finishTurn(w);
        }
        m_windows[w]->activateWindow();
        box(w)->setFocus();
        box(w)->moveCursor(QTextCursor::End);
        QCoreApplication::processEvents();
    }

    double act(int w, bool typed)
    {
        const int before = box(w)->document()->characterCount();
        m_checked[w] = false;
        QElapsedTimer timer;
        timer.start();
        if (typed)
            QTest::keyClick(box(w), Qt::Key_A);
        else
            shell::AppendOutput(box(w), bench::AppendedFragment());
        QCoreApplication::processEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        m_changedNs = monotonicNs();
        if (box(w)->document()->characterCount() == before) {
            std::fputs("a typed letter or an append did not reach the box\n", stderr);
            std::exit(1);
        }
        return ms;
    }

    // After a window's turn its check runs to its verdict; the 10 MB window's kept file is
    // copied and written too, which would otherwise fall into the other window's turn (the
    // 10 KB window's takes well under a millisecond).
    void finishTurn(int w)
    {
        awaitVerdict(w);
        if (kSizes[w] >= bench::kMB)
            settle(m_changedNs);
    }

    void awaitVerdict(int w)
    {
        QElapsedTimer waited;
        waited.start();
        while (!m_checked[w] && !waited.hasExpired(60'000))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        m_checked[w] = false;
    }

    static void pause(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QJsonObject result(const std::vector<double> (&times)[2], bool typed, const char *how)
    {
        const double small = median(times[0]);
        const double large = median(times[1]);
        std::fprintf(stderr, "%-14s %-19s 10 KB %.3f ms, 10 MB %.3f ms (median of %zu each): ratio %.2f\n",
                     typed ? "typed letter" : "click's append", how, small, large, times[0].size(), large / small);
        QJsonArray smallTimes, largeTimes;
        for (double ms : times[0])
            smallTimes.append(ms);
        for (double ms : times[1])
            largeTimes.append(ms);
        return {{"median_ms_10KB", small},
                {"median_ms_10MB", large},
                {"ratio_10MB_vs_10KB", large / small},
                {"times_ms_10KB", smallTimes},
                {"times_ms_10MB", largeTimes}};
    }

    item_editor::MainWindow *m_windows[2];
    bool m_checked[2] = {false, false};
    int m_filled[2] = {0, 0};
    qint64 m_changedNs = 0;
};

// The names of an installed game of a full game's size (made here) read, then completion
// with them: {game names, completion}.
std::pair<QJsonObject, QJsonObject> measureNames()
{
    QTemporaryDir gameFolder;
    const qsizetype languageBytes = bench::MakeGameStandIn(gameFolder.path());
    QJsonObject gameNames = bench::MeasureGameNamesLoad(gameFolder.path(), 10);
    gameNames.insert(u"language_bytes"_s, double(languageBytes));
    std::fprintf(stderr, "game names: %lld bytes read and indexed in %.1f ms (median), %.1f ms (longest)\n",
                 static_cast<long long>(languageBytes), gameNames.value(u"median_ms").toDouble(),
                 gameNames.value(u"longest_ms").toDouble());
    const QJsonObject completion = bench::MeasureCompletion(10, gameFolder.path());
    std::fprintf(stderr, "completion: median %.2f ms, longest %.2f ms a keystroke\n",
                 completion.value(u"median_ms").toDouble(), completion.value(u"longest_ms").toDouble());
    return {gameNames, completion};
}

} // namespace

int main(int argc, char *argv[])
{
    // --names: the installed game's names and completion alone, for working on them.
    const bool namesOnly = argc == 3 && std::strcmp(argv[1], "--names") == 0;
    if (argc < 2 || argc > 3) {
        std::fputs("usage: ostravane-bench-live OUT.json [CHECKS]\n       ostravane-bench-live --names OUT.json\n",
                   stderr);
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[namesOnly ? 2 : 1]);
    const int checks = argc == 3 && !namesOnly ? std::max(1, std::atoi(argv[2])) : 5;
    bench::UseOffscreenScreen();
    bench::UseScratchDataFolder();
    TimingApplication application(argc, argv);
    if (namesOnly) {
        const auto [gameNames, completion] = measureNames();
        return bench::WriteResults(outPath, QJsonObject{{"completion", completion}, {"game_names", gameNames}}) ? 0 : 1;
    }

    QJsonObject checksBySize, aliasMerges;
    {
        item_editor::MainWindow window;
        bench::ShowAndWait(window);
        for (qsizetype size : {bench::kMB, 10 * bench::kMB})
            checksBySize.insert(bench::SizeName(size), measureChecks(window, size, checks));
        aliasMerges = measureAliasMerges(window, checks);
    }
    // The newest release's way (compose with comments, then sections), and Yaml.load's.
    const QString typical = bench::TypicalItemText(10 * bench::kMB);
    const QJsonObject reading = bench::ReadingAgainstBareParse(typical, checks, game::ServerReadingOf(-1));
    const QJsonObject readingLoad = bench::ReadingAgainstBareParse(typical, checks);
    std::fprintf(stderr, "10MB: reader %.1f ms (as before 1.18.1: %.1f ms), libyaml's bare parse %.1f ms\n",
                 reading.value(u"reading_ms").toDouble(), readingLoad.value(u"reading_ms").toDouble(),
                 reading.value(u"bare_parse_ms").toDouble());

    item_editor::MainWindow small, large;
    bench::ShowAndWait(small);
    bench::ShowAndWait(large);
    Interactions interactions(small, large);
    const QJsonObject appends{{"quick", interactions.quick(false, 8, 25)}, {"paced", interactions.paced(false, 6)}};
    const QJsonObject keystrokes{{"quick", interactions.quick(true, 8, 25)}, {"paced", interactions.paced(true, 6)}};

    const QJsonObject previewPaints = bench::MeasurePreviewPaints(20);
    const auto [gameNames, completion] = measureNames();

    return bench::WriteResults(outPath, QJsonObject{{"checks_per_change", checks},
                                                  {"checks", checksBySize},
                                                  {"alias_merges", aliasMerges},
                                                  {"reading_10MB", reading},
                                                  {"reading_10MB_before_1_18_1", readingLoad},
                                                  {"append", appends},
                                                  {"keystroke", keystrokes},
                                                  {"preview_paint", previewPaints},
                                                  {"completion", completion},
                                                  {"game_names", gameNames}}) ? 0 : 1;
}
