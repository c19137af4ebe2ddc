// What keeping the user's work costs, on the real program's parts:
//   rss_MiB_after_clear_undo_10MB  the main window's resident memory after 10 MB of item
//                                  text, 清空 and one undo (the text back from the history),
//                                  once the live check and the keeper are quiet again;
//                                  beside it rss_MiB_before_clear_10MB, and both after
//                                  malloc_trim (what the allocator could give back)
//   keep_gui_block_ms_10MB         how long the GUI thread is kept from its events while
//                                  one click's change to 10 MB is kept (copied in slices,
//                                  written on a worker): the longest gap between ticks of a
//                                  1 ms timer from the click until the file is written,
//                                  over all rounds, less the median of the same with
//                                  nothing to keep; beside it its median over the rounds
//   keep_delay_ms_max_10MB         the promise that a change is on disk within 2 s: the
//                                  longest time, over the rounds, from one click's change
//                                  to 10 MB until the keeper says the file holds it;
//                                  beside it its median (keep_on_disk_ms_10MB)
//
//   ostravane-bench-keeping OUT.json [ROUNDS]    (ROUNDS: 5 unless told)

#include "bench/item_text.h"
#include "bench/memory.h"
#include "bench/platform.h"
#include "bench/results.h"
#include "document/kept_work.h"
#include "item_editor/main_window.h"
#include "shell/controls.h"
#include "shell/output_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {

// After a change at 10 MB the live check and the keeper are done within this time.
constexpr int kSettledMs = 4000;

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.empty() ? -1 : samples[samples.size() / 2];
}

double residentMiB()
{
    return bench::ReadResidentMemory().currentKiB / 1024.0;
}

double trimmedMiB()
{
    malloc_trim(0);
    return residentMiB();
}

// Runs the event loop until done() or timeoutMs; returns the longest gap, in ms, between
// two ticks of a 1 ms timer meanwhile, less the tick itself.
double longestGapMs(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    tick.start();
    while (!done() && !clock.hasExpired(timeoutMs))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return std::max(0.0, longest / 1e6 - 1.0);
}

QJsonObject memoryAfterClearAndUndo()
{
    item_editor::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        std::fputs("the main window was not shown\n", stderr);
    QPlainTextEdit *box = window.outputBox();
    shell::SetOutput(box, bench::TypicalItemText(10 * bench::kMB));
    QTest::qWait(kSettledMs);
    const double before = residentMiB();
    const double beforeTrimmed = trimmedMiB();
    shell::ClearOutput(box);
    QTest::qWait(kSettledMs);
    box->undo();
    QTest::qWait(kSettledMs);
    const double after = residentMiB();
    const double afterTrimmed = trimmedMiB();
    std::printf("10 MB in the main window: %.1f MiB resident (%.1f trimmed); after 清空 and undo %.1f MiB (%.1f trimmed)\n",
                before, beforeTrimmed, after, afterTrimmed);
    return {{"rss_MiB_before_clear_10MB", before},
            {"rss_MiB_before_clear_10MB_trimmed", beforeTrimmed},
            {"rss_MiB_after_clear_undo_10MB", after},
            {"rss_MiB_after_clear_undo_10MB_trimmed", afterTrimmed}};
}

QJsonObject keepingBlock(int rounds)
{
    shell::MultiLineEditBox box;
    box.resize(392, 300);
    box.show();
    if (!QTest::qWaitForWindowExposed(&box))
        std::fputs("the box was not shown\n", stderr);
    document::KeptWork work(box.document());
    int written = 0;
    QObject::connect(&work, &document::KeptWork::kept, [&written] { ++written; });
    shell::SetOutput(&box, bench::TypicalItemText(10 * bench::kMB));
    longestGapMs([&written] { return written > 0; }, 20000);

    const QString fragment = bench::AppendedFragment();
    std::vector<double> blocks;
    std::vector<double> idle;
    std::vector<double> durations;
    for (int round = 0; round < rounds; ++round) {
        const int before = written;
        QElapsedTimer took;
        took.start();
        shell::AppendOutput(&box, fragment);
        blocks.push_back(longestGapMs([&] { return written > before; }, 20000));
        durations.push_back(took.nsecsElapsed() / 1e6);
        if (written == before)
            std::fprintf(stderr, "round %d: the change was not kept in time\n", round + 1);
        // The same time with nothing to keep: what the machine's load costs alone.
        idle.push_back(longestGapMs([] { return false; }, static_cast<int>(durations.back())));
        std::printf("keep at 10 MB, round %d: on disk after %.0f ms, longest wait %.1f ms (idle %.1f ms)\n",
                    round + 1, durations.back(), blocks.back(), idle.back());
    }
    const double idleMedian = median(idle);
    return {{"keep_gui_block_ms_10MB", std::max(0.0, *std::max_element(blocks.begin(), blocks.end()) - idleMedian)},
            {"keep_gui_block_ms_10MB_median", std::max(0.0, median(blocks) - idleMedian)},
            {"keep_idle_longest_wait_ms_10MB", idleMedian},
            {"keep_on_disk_ms_10MB", median(durations)},
            {"keep_delay_ms_max_10MB", *std::max_element(durations.begin(), durations.end())}};
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.json [ROUNDS]\n", argv[0]);
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    bench::UseOffscreenScreen();
    bench::UseScratchDataFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ostravane-editor"));

    QJsonObject results = memoryAfterClearAndUndo();
    const QJsonObject block = keepingBlock(rounds);
    for (auto it = block.constBegin(); it != block.constEnd(); ++it)
        results.insert(it.key(), it.value());

    return bench::WriteResults(outPath, results) ? 0 : 1;
}
