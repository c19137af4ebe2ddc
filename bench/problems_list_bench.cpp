// The problems list over a reading of 10,000 findings, in the real main window: a text of
// 10,000 items, each with an Id no release of the game has (one name warning each).
//   - opened: from Ctrl+Shift+M to the list painted with its entries (a fresh window each
//     round, so the list is made as a person's first Ctrl+Shift+M makes it);
//   - a new reading arriving while it is open, after a reading of two findings and after
//     one of 10,000 others: from the start of the handler that takes the reading in (the
//     check's future watcher, which also shows the verdict) to the list painted with the
//     new entries.
// Beside each, the longest single handler of the GUI thread meanwhile, in wall-clock and in
// the thread's processor time: how long the window did not answer.
//
//   ostravane-bench-problems OUT.json [ROUNDS]    (ROUNDS: 5 unless told)

#include "clocks.h"
#include "bench/platform.h"
#include "bench/results.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "shell/output_box.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QJsonObject>
#include <QListView>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <vector>

namespace {

constexpr int kFindings = 10'000;

using bench::maximum;
using bench::median;
using bench::monotonicNs;
using bench::threadCpuNs;

// `count` items, each with an Id that no release has; `tag` keeps two such texts apart.
QString UnknownIdText(int count, const QString &tag)
{
    QString text;
    for (int n = 1; n <= count; ++n) {
        const QString number = QString::number(n);
        text += QStringLiteral("item_") + number + QStringLiteral(":\r\n  Id: NOT_AN_ITEM_") + tag + number
                + QStringLiteral("\r\n");
    }
    return text;
}

// Times the handlers the event loop hands out (not those sent from inside a handler) that
// start from countFromNs on, and notes when the watched view's viewport has been painted
// with its entries laid out (its first entry at its top, its last one placed), and with
// how many.
class TimingApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool recording = false;
    qint64 longestNs = 0, longestCpuNs = 0;
    qint64 handlerStartNs = 0; // of the handler running now
    qint64 countFromNs = 0;
    QWidget *viewport = nullptr;
    qint64 paintedNs = -1;
    int paintedRows = -1;

    void startRecording(qint64 fromNs)
    {
        countFromNs = fromNs;
        longestNs = longestCpuNs = 0;
        paintedNs = -1;
        paintedRows = -1;
        recording = true;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool paint = viewport && receiver == viewport && event->type() == QEvent::Paint;
        if (!recording || (m_depth > 0 && !paint))
            return QApplication::notify(receiver, event);
        const bool top = m_depth == 0;
        ++m_depth;
        const qint64 start = monotonicNs();
        const qint64 cpuStart = threadCpuNs();
        if (top)
            handlerStartNs = start;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (paint) {
            const auto *view = static_cast<QAbstractItemView *>(viewport->parentWidget());
            const int rows = view->model()->rowCount();
            if (rows > 0 && view->indexAt(QPoint(2, 2)).row() == 0
                && view->visualRect(view->model()->index(rows - 1, 0)).isValid()) {
                paintedNs = monotonicNs();
                paintedRows = rows;
            }
        }
        if (top && start >= countFromNs) {
            longestNs = std::max(longestNs, monotonicNs() - start);
            longestCpuNs = std::max(longestCpuNs, threadCpuNs() - cpuStart);
        }
        return result;
    }

private:
    int m_depth = 0;
};

TimingApplication *app()
{
    return static_cast<TimingApplication *>(qApp);
}

struct Sample
{
    double ms = -1;        // to the list painted with the entries
    double longestMs = 0;  // the longest handler meanwhile
    double longestCpuMs = 0;
};

// Runs the event loop until the viewport has been painted with `rows` entries; the time
// counts from startNs.
Sample awaitPaint(int rows, qint64 startNs)
{
    (void)QTest::qWaitFor([rows] { return app()->paintedRows == rows; }, 120'000);
    Sample s;
    s.ms = app()->paintedRows == rows ? (app()->paintedNs - startNs) / 1e6 : -1;
    app()->recording = false;
    s.longestMs = app()->longestNs / 1e6;
    s.longestCpuMs = app()->longestCpuNs / 1e6;
    return s;
}

// Sets the text and runs the event loop until its reading has arrived; returns the start
// of the handler that took it in.
qint64 setAndAwaitReading(item_editor::MainWindow &window, const QString &text)
{
    qint64 arrivedNs = -1;
    const auto connection = QObject::connect(&window.liveCheck().check(), &item_editor::OutputCheck::checked,
                                             [&arrivedNs] {
                                                 arrivedNs = app()->handlerStartNs;
                                                 app()->countFromNs = arrivedNs;
                                                 app()->paintedRows = -1; // a paint of the reading before
                                             });
    // Handlers are timed, and paints looked for, from the one that takes the reading in.
    app()->startRecording(std::numeric_limits<qint64>::max());
    shell::SetOutput(window.outputBox(), text);
    if (!QTest::qWaitFor([&arrivedNs] { return arrivedNs >= 0; }, 120'000)) {
        std::fputs("no verdict within two minutes\n", stderr);
        std::exit(1);
    }
    QObject::disconnect(connection);
    return arrivedNs;
}

void print(const char *what, const Sample &s)
{
    std::fprintf(stderr, "%-40s %7.1f ms; longest handler %6.1f ms (%6.1f ms processor)\n", what, s.ms, s.longestMs,
                 s.longestCpuMs);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2 || argc > 3) {
        std::fputs("usage: ostravane-bench-problems OUT.json [ROUNDS]\n", stderr);
        return 2;
    }
    const QString outPath = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::UseOffscreenScreen();
    bench::UseScratchDataFolder();
    TimingApplication application(argc, argv);

    const QString many = UnknownIdText(kFindings, QStringLiteral("A"));
    const QString others = UnknownIdText(kFindings, QStringLiteral("B"));
    const QString two = UnknownIdText(2, QStringLiteral("A"));
    std::vector<Sample> opened, fromTwo, fromMany;
    double readingMs = 0;
    for (int round = 0; round < rounds; ++round) {
        item_editor::MainWindow window;
        bench::ShowAndWait(window);
        const qint64 setNs = monotonicNs();
        setAndAwaitReading(window, many);
        readingMs = std::max(readingMs, (monotonicNs() - setNs) / 1e6);
        QTest::qWait(200);

        // Opened over the reading: the list is made, filled and shown.
        window.outputBox()->setFocus();
        app()->viewport = nullptr;
        const qint64 keyNs = monotonicNs();
        app()->startRecording(keyNs);
        QTest::keyClick(window.outputBox(), Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        auto *list = window.findChild<QListView *>(QStringLiteral("problemsList"));
        if (!list) {
            std::fputs("Ctrl+Shift+M opened no problems list\n", stderr);
            return 1;
        }
        app()->viewport = list->viewport();
        opened.push_back(awaitPaint(kFindings, keyNs));
        print("opened over 10,000 findings", opened.back());
        QTest::qWait(200);

        setAndAwaitReading(window, two);
        awaitPaint(2, 0);
        QTest::qWait(200);
        fromTwo.push_back(awaitPaint(kFindings, setAndAwaitReading(window, many)));
        print("10,000 findings arrive after 2", fromTwo.back());
        QTest::qWait(200);
        fromMany.push_back(awaitPaint(kFindings, setAndAwaitReading(window, others)));
        print("10,000 findings arrive after 10,000", fromMany.back());
        app()->viewport = nullptr;
    }

    const auto medianOf = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &s : samples)
            values.push_back(s.*field);
        return median(values);
    };
    const auto maximumOf = [](const std::vector<Sample> &samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &s : samples)
            values.push_back(s.*field);
        return maximum(values);
    };
    const double openMs = medianOf(opened, &Sample::ms);
    const double arriveMs = std::max(medianOf(fromTwo, &Sample::ms), medianOf(fromMany, &Sample::ms));
    const double longestMs = std::max({maximumOf(opened, &Sample::longestMs), maximumOf(fromTwo, &Sample::longestMs),
                                       maximumOf(fromMany, &Sample::longestMs)});
    const double longestCpuMs =
        std::max({maximumOf(opened, &Sample::longestCpuMs), maximumOf(fromTwo, &Sample::longestCpuMs),
                  maximumOf(fromMany, &Sample::longestCpuMs)});
    std::fprintf(stderr,
                 "10,000 findings: opened %.1f ms, arrived %.1f ms (medians of %d); longest handler %.1f ms "
                 "(%.1f ms processor); the reading of the text took up to %.0f ms\n",
                 openMs, arriveMs, rounds, longestMs, longestCpuMs, readingMs);
    return bench::WriteResults(outPath,
                               QJsonObject{{"problems_list_ms_10000", std::max(openMs, arriveMs)},
                                           {"problems_list_open_ms_10000", openMs},
                                           {"problems_list_arrive_ms_10000_after_2", medianOf(fromTwo, &Sample::ms)},
                                           {"problems_list_arrive_ms_10000_after_10000",
                                            medianOf(fromMany, &Sample::ms)},
                                           {"problems_list_longest_handler_ms_10000", longestMs},
                                           {"problems_list_longest_handler_cpu_ms_10000", longestCpuMs},
                                           {"problems_list_reading_ms_10000", readingMs},
                                           {"rounds", rounds}})
               ? 0
               : 1;
}
