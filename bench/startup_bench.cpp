// Start-up and memory of the program's main window against the same controls as stock Qt
// widgets and against a bare Qt window.
//
//   ostravane-bench-startup run ROUNDS OUT.json  rounds of child processes, in turn
//   ostravane-bench-startup main                 child: the main window until painted
//   ostravane-bench-startup bare W H N           child: bare W×H window, N plain children
//   ostravane-bench-startup qt-controls W H      child: the main window's controls, stock Qt
//   ostravane-bench-startup output SIZE          child: main window holding SIZE characters,
//                                                once the live check has read them
//
// A child's start-up time runs from just before the parent spawns it to the moment it
// has painted, on the system-wide monotonic clock: loading Qt counts, tearing down not.

#include "bench/item_text.h"
#include "bench/platform.h"
#include "bench/results.h"
#include "bench/startup_child.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn, so each child gets the parent's environment, including the platform and
// data-folder variables set in main.
extern char **environ;

namespace {

using bench::ChildReport;

constexpr int kBareChildren = 44; // as many controls as the main window's form places
constexpr qsizetype kLargeOutput = 10 * bench::kMB;
constexpr int kLargeOutputRuns = 3;

// One child run: the child's own report plus durations the parent derives from the report's
// timestamps and its own spawn time.
struct Sample
{
    ChildReport report;
    double startupMs = 0;
    // Phases of the start-up: to main(), to QApplication, building the window, showing it.
    double loadMs = 0, appMs = 0, buildMs = 0, showMs = 0;
};

// Runs this executable again with args and reads back its one report line.
Sample runChild(const std::vector<std::string> &args)
{
    // argv points into the non-const copies, since args is const and cannot give writable char
    // buffers; copies must therefore outlive posix_spawn.
    std::vector<char *> argv;
    std::string self = "/proc/self/exe";
    argv.push_back(self.data());
    std::vector<std::string> copies = args;
    for (std::string &arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the pipe's write end, and the child closes both original ends so
    // that only its stdout still holds the pipe.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    // The folder is made before the spawn time is read, so its creation does not count toward the
    // child's start-up.
    bench::UseFreshDataFolderForNextChild();
    const long long spawnedNs = bench::MonotonicNs();
    pid_t child = 0;
    // posix_spawn returns an error number instead of setting errno, which is why strerror takes
    // failed below.
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end; otherwise read() would never see end of file after
    // the child exits.
    close(pipeEnds[1]);
    if (failed) {
        std::fprintf(stderr, "cannot start a child: %s\n", std::strerror(failed));
        std::exit(1);
    }
    std::string output;
    char buffer[512];
    // The parent reads to end of file before calling waitpid, so a child writing more than the
    // pipe buffers cannot stall on a full pipe.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Sample sample;
    // A signal, a nonzero exit or an unreadable report ends the whole run, with the child's output
    // echoed to show why.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0
        || !bench::ParseChildReport(QString::fromStdString(output).trimmed(), sample.report)) {
        std::fprintf(stderr, "child %s failed: %s\n", args.front().c_str(), output.c_str());
        std::exit(1);
    }
    const ChildReport &r = sample.report;
    // Both clocks are the system-wide monotonic one, so parent and child stamps subtract directly;
    // for example, spawned at 1,000 ms and painted at 1,180 ms gives 180 ms.
    sample.startupMs = (r.paintedNs - spawnedNs) / 1e6;
    // The four phases chain end to end from spawn to paint, so they sum exactly to startupMs.
    sample.loadMs = (r.enteredNs - spawnedNs) / 1e6;
    sample.appMs = (r.appNs - r.enteredNs) / 1e6;
    sample.buildMs = (r.builtNs - r.appNs) / 1e6;
    sample.showMs = (r.paintedNs - r.builtNs) / 1e6;
    return sample;
}

Sample runMain()
{
    return runChild({"main"});
}

Sample runQtControls(QSize size)
{
    return runChild({"qt-controls", std::to_string(size.width()), std::to_string(size.height())});
}

Sample runBare(QSize size)
{
    return runChild({"bare", std::to_string(size.width()), std::to_string(size.height()),
                     std::to_string(kBareChildren)});
}

// Sorts its own copy; an even count averages the two middle values, so {3, 1, 4, 2} gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// One run as JSON: total and phase times in ms, and the child's memory figures in KiB together
// with its paint-event count.
QJsonObject sampleJson(const Sample &sample)
{
    return {{"startup_ms", sample.startupMs},
            {"load_ms", sample.loadMs},
            {"qapplication_ms", sample.appMs},
            {"build_ms", sample.buildMs},
            {"show_and_paint_ms", sample.showMs},
            {"peak_kib", static_cast<double>(sample.report.peakKiB)},
            {"current_kib", static_cast<double>(sample.report.currentKiB)},
            {"unchecked_kib", static_cast<double>(sample.report.uncheckedKiB)},
            {"trimmed_kib", static_cast<double>(sample.report.trimmedKiB)},
            {"paint_events", sample.report.paintEvents}};
}

// Median of one figure over samples.
double medianOf(const std::vector<Sample> &samples, double (*figure)(const Sample &))
{
    std::vector<double> values;
    for (const Sample &sample : samples)
        values.push_back(figure(sample));
    return median(values);
}

QJsonObject phaseMedians(const std::vector<Sample> &samples)
{
    return {{"load_ms", medianOf(samples, [](const Sample &x) { return x.loadMs; })},
            {"qapplication_ms", medianOf(samples, [](const Sample &x) { return x.appMs; })},
            {"build_ms", medianOf(samples, [](const Sample &x) { return x.buildMs; })},
            {"show_and_paint_ms", medianOf(samples, [](const Sample &x) { return x.showMs; })}};
}

// KiB to MiB; for example, 51,200 KiB gives 50.0 MiB.
double peakMiB(const Sample &sample)
{
    return sample.report.peakKiB / 1024.0;
}

double currentMiB(const Sample &sample)
{
    return sample.report.currentKiB / 1024.0;
}

double uncheckedMiB(const Sample &sample)
{
    return sample.report.uncheckedKiB / 1024.0;
}

double trimmedMiB(const Sample &sample)
{
    return sample.report.trimmedKiB / 1024.0;
}

double startupMs(const Sample &sample)
{
    return sample.startupMs;
}

int runAll(int rounds, const QString &outPath)
{
    // Warm-up, not counted: fills the file cache and learns the main window's size.
    const QSize size = runMain().report.windowSize;
    // The bare child is warmed up as well, at the size the main window reported.
    runBare(size);

    QJsonArray roundList;
    std::vector<Sample> mains, bares, stocks;
    std::vector<double> ratios, stockRatios;
    for (int i = 0; i < rounds; ++i) {
        // Each round runs the main window beside the bare window and beside the stock
        // controls; the order rotates so that none always follows another.
        Sample mainSample, bareSample, stockSample;
        for (int k = 0; k < 3; ++k) {
            // The start rotates with i: round 0 runs main, bare, stock; round 1 runs bare, stock,
            // main; round 2 runs stock, main, bare; then the cycle repeats.
            switch ((i + k) % 3) {
            case 0:
                mainSample = runMain();
                break;
            case 1:
                bareSample = runBare(size);
                break;
            default:
                stockSample = runQtControls(size);
            }
        }
        roundList.append(QJsonObject{
            {"main", sampleJson(mainSample)}, {"bare", sampleJson(bareSample)}, {"qt_controls", sampleJson(stockSample)}});
        // Ratios are taken within each round, and their median later can differ from the ratio of
        // the medians reported beside it.
        ratios.push_back(mainSample.startupMs / bareSample.startupMs);
        stockRatios.push_back(mainSample.startupMs / stockSample.startupMs);
        mains.push_back(mainSample);
        bares.push_back(bareSample);
        stocks.push_back(stockSample);
        std::fprintf(stderr, "round %2d: main %.1f ms %.1f MiB, bare %.1f ms %.1f MiB, stock controls %.1f ms %.1f MiB\n",
                     i + 1, mainSample.startupMs, peakMiB(mainSample), bareSample.startupMs, peakMiB(bareSample),
                     stockSample.startupMs, peakMiB(stockSample));
    }

    QJsonArray largeList;
    std::vector<Sample> larges;
    // The large-output child runs a fixed number of times after all rounds, outside the rotation,
    // so it does not affect the round order.
    for (int i = 0; i < kLargeOutputRuns; ++i) {
        larges.push_back(runChild({"output", std::to_string(kLargeOutput)}));
        largeList.append(sampleJson(larges.back()));
        std::fprintf(stderr, "main window with 10 MB of output: %.1f MiB resident before the live check, %.1f MiB "
                     "once settled (%.1f MiB in use), %.1f MiB peak\n",
                     uncheckedMiB(larges.back()), currentMiB(larges.back()), trimmedMiB(larges.back()),
                     peakMiB(larges.back()));
    }

    const QJsonObject result{
        {"window_size", QJsonArray{size.width(), size.height()}},
        {"bare_children", kBareChildren},
        {"rounds", roundList},
        {"large_output_chars", static_cast<double>(kLargeOutput)},
        {"large_output", largeList},
        {"median",
         QJsonObject{{"startup_ratio_vs_bare", median(ratios)},
                     {"startup_ms_main", medianOf(mains, startupMs)},
                     {"startup_ms_bare", medianOf(bares, startupMs)},
                     {"peak_MiB_main", medianOf(mains, peakMiB)},
                     {"peak_MiB_bare", medianOf(bares, peakMiB)},
                     {"rss_MiB_at_10MB_output", medianOf(larges, currentMiB)},
                     {"peak_MiB_at_10MB_output", medianOf(larges, peakMiB)},
                     {"rss_MiB_at_10MB_output_before_check", medianOf(larges, uncheckedMiB)},
                     {"rss_MiB_at_10MB_output_in_use", medianOf(larges, trimmedMiB)},
                     {"startup_ratio_vs_qt_controls", median(stockRatios)},
                     {"startup_ms_qt_controls", medianOf(stocks, startupMs)},
                     {"peak_MiB_qt_controls", medianOf(stocks, peakMiB)},
                     {"phases_main", phaseMedians(mains)},
                     {"phases_bare", phaseMedians(bares)},
                     {"phases_qt_controls", phaseMedians(stocks)}}},
    };
    return bench::WriteResults(outPath, result) ? 0 : 1;
}

int usage()
{
    std::fputs("usage: ostravane-bench-startup run ROUNDS OUT.json | main | bare W H N | qt-controls W H | output SIZE\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    // This is read before anything else, so the load phase ends at entry to main and the argument
    // checks fall into the next phase.
    const long long enteredNs = bench::MonotonicNs();
    if (argc < 2)
        return usage();
    const std::string mode = argv[1];
    // Both calls must come before any QApplication. In a child, the inherited platform variable is
    // kept, and the inherited marker makes the folder call return at once.
    bench::UseOffscreenScreen();
    bench::UseScratchDataFolder();
    // Only this mode is the parent. Every other mode is a child that prints one report line to
    // stdout, which runChild reads through the pipe.
    if (mode == "run" && argc == 4)
        return runAll(std::max(1, std::atoi(argv[2])), QString::fromLocal8Bit(argv[3]));

    if (mode == "main" && argc == 2) {
        bench::PrintChildReport(bench::RunMainWindow(argc, argv, enteredNs));
        return 0;
    }
    if (mode == "bare" && argc == 5) {
        // The sizes arrive as decimal text that runBare and runQtControls formatted from the
        // warm-up's window size.
        const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
        bench::PrintChildReport(bench::RunBareWindow(argc, argv, enteredNs, size, std::atoi(argv[4])));
        return 0;
    }
    if (mode == "qt-controls" && argc == 4) {
        const QSize size(std::atoi(argv[2]), std::atoi(argv[3]));
        bench::PrintChildReport(bench::RunQtControlsWindow(argc, argv, enteredNs, size));
        return 0;
    }
    if (mode == "output" && argc == 3) {
        // atoll, because the character count is a qsizetype and may exceed int for larger outputs.
        bench::PrintChildReport(bench::RunMainWindowWithOutput(argc, argv, enteredNs, std::atoll(argv[2])));
        return 0;
    }
    // A known mode with the wrong number of arguments also lands here and returns 2.
    return usage();
}
