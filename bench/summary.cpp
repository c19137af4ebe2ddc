// Reads the results of ostravane-bench-output (Google Benchmark JSON), of
// ostravane-bench-startup, -live, -longline, -keeping, -check, -open and -problems, and writes
// into OUTDIR:
//   summary.json  the figures the performance bounds are checked against
//   summary.txt   the same for people, with each bound, the machine and its load
//   plot.dat      append and read times against output size, for gnuplot
//   verdict.dat   where the time to the live check's verdict goes, by size and change
//   waits.dat     the GUI thread's longest wait in each check at 10 MB, and without a check
//
//   ostravane-bench-summary OUTPUT_BOX.json STARTUP.json LIVE.json LONG_LINE.json KEEPING.json CHECK.json
//                           OPEN.json PROBLEMS.json OUTDIR

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QSysInfo>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// Stops the whole program with status 1 when the file cannot be opened. Text that is not a JSON
// object gives an empty object instead, so every figure later read from it comes out as 0 rather
// than stopping the run.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Converts a Google Benchmark time to milliseconds. For example, 2500 with unit "us" gives 2.5.
// Any unit other than ns, us or s, "ms" included, is returned unchanged.
double toMs(double time, const QString &unit)
{
    if (unit == u"ns")
        return time / 1e6;
    if (unit == u"us")
        return time / 1e3;
    if (unit == u"s")
        return time * 1e3;
    return time;
}

// "append/program/10MB/iterations:200/repeats:5/real_time" -> "append/program/10MB".
QString plainName(const QString &runName)
{
    // Drops every path part that holds a colon (an option such as "iterations:200"), and the
    // "real_time" marker. So "join/program/real_time" becomes "join/program", and the name matches
    // the keys that main() asks for.
    QStringList kept;
    for (const QString &part : runName.split(u'/'))
        if (!part.contains(u':') && part != u"real_time")
            kept << part;
    return kept.join(u'/');
}

// Median wall time in ms of every benchmark that ran with repetitions.
QMap<QString, double> medians(const QJsonObject &results)
{
    // Only the aggregate rows named "median" are kept. Single repetitions, which have no aggregate
    // name, are skipped, as are mean and deviation rows. A benchmark run without repetitions has
    // no median row, so it never gets a key here, and ms() in main() then stops the program.
    QMap<QString, double> times;
    for (const QJsonValue &value : results.value(u"benchmarks").toArray()) {
        const QJsonObject run = value.toObject();
        if (run.value(u"aggregate_name").toString() != u"median")
            continue;
        // Two runs whose names reduce to the same plain name share one key, and the later one in
        // the array wins.
        times.insert(plainName(run.value(u"run_name").toString()),
                     toMs(run.value(u"real_time").toDouble(), run.value(u"time_unit").toString()));
    }
    return times;
}

// Returns the text after the first colon of the first line that starts with prefix, trimmed, with
// any later colons kept. For example, "model name\t: Some CPU" gives "Some CPU". It returns an
// empty string when the file cannot be opened or no line matches.
QString firstLineWith(const QString &path, const QString &prefix)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    for (QString line; in.readLineInto(&line);)
        if (line.startsWith(prefix))
            return line.section(u':', 1).trimmed();
    return {};
}

// The 1, 5 and 15 minute load averages.
QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc/loadavg reads like "0.52 0.58 0.59 1/389 12345"; fields 0 to 2 keep the three
    // averages, separated by spaces.
    return QString::fromLatin1(file.readAll()).section(u' ', 0, 2);
}

QString machineLine(const QJsonObject &context)
{
    // MemTotal's line reads like "16318440 kB" after the colon; the first word is the size in KiB.
    // For that example, dividing by 1024 twice gives 15.56, printed as "15.6" GiB. A missing line
    // gives 0.
    const double memKiB = firstLineWith(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"))
                              .section(u' ', 0, 0)
                              .toDouble();
    // Each .arg() fills the lowest placeholder still open, and the four-string call fills %4 to %7
    // at once. The load average therefore has to stay the last call, for %8.
    return QStringLiteral("%1, %2 cores, %3 GiB, %4 %5, Qt %6 (%7), load average at the end %8")
        .arg(firstLineWith(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")))
        .arg(std::thread::hardware_concurrency())
        .arg(memKiB / 1024 / 1024, 0, 'f', 1)
        .arg(QSysInfo::prettyProductName(), QSysInfo::kernelVersion(),
             context.value(u"qt_version").toString(), context.value(u"qt_platform").toString())
        .arg(loadAverage());
}

// Takes the vector by value, so the sort leaves the caller's copy alone. An empty input gives 0.
// For example, {5, 1, 3} sorts to 1, 3, 5 and gives 3; {3, 1, 2, 4} sorts to 1, 2, 3, 4 and gives
// (2 + 3) / 2 = 2.5.
double medianOf(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Medians over one size's checks after one kind of change ("set" or "append") of where
// the time to the verdict went: the pause before copying, copying, reading on the
// worker, showing the verdict.
struct VerdictPhases
{
    // All five default to 0, the value the medians also take when no sample matches the change.
    double pauseMs = 0, copyMs = 0, readMs = 0, showMs = 0, verdictMs = 0;
};

// Each phase's median is taken on its own, so the four phase medians need not add up to the median
// verdict time. For one sample with copy_start_ms 40, copy_end_ms 55 and reading_done_at_ms 300,
// the pause is 40, the copy 15 and the reading 245. Show and verdict times are taken from the
// sample as they stand.
VerdictPhases phasesOf(const QJsonArray &samples, const QString &change)
{
    std::vector<double> pause, copy, read, show, verdict;
    for (const QJsonValue &value : samples) {
        const QJsonObject sample = value.toObject();
        if (sample.value(u"change").toString() != change)
            continue;
        const double copyStart = sample.value(u"copy_start_ms").toDouble();
        const double copyEnd = sample.value(u"copy_end_ms").toDouble();
        // copy_start_ms is used as the pause itself, so the sample's times count from the change.
        pause.push_back(copyStart);
        copy.push_back(copyEnd - copyStart);
        read.push_back(sample.value(u"reading_done_at_ms").toDouble() - copyEnd);
        show.push_back(sample.value(u"show_verdict_ms").toDouble());
        verdict.push_back(sample.value(u"verdict_ms").toDouble());
    }
    return {medianOf(pause), medianOf(copy), medianOf(read), medianOf(show), medianOf(verdict)};
}

// How long one check kept the GUI thread from its events: the longest wait of a posted
// event over all the checks of one size, less the median of the longest waits in the
// quiet windows beside them (the machine's load and Qt's own work without a check).
double guiBlockMs(const QJsonArray &samples)
{
    // Takes the maximum of the longest waits but the median of the idle ones. For waits 12, 48 and
    // 20 with idle waits 5, 8 and 6, this gives 48 − 6 = 42. An empty array gives 0.
    double longest = 0;
    std::vector<double> idle;
    for (const QJsonValue &value : samples) {
        const QJsonObject sample = value.toObject();
        longest = std::max(longest, sample.value(u"longest_wait_ms").toDouble());
        idle.push_back(sample.value(u"idle_longest_wait_ms").toDouble());
    }
    // Clamped at zero, so a check quieter than its idle windows reads as 0, not as a negative
    // block.
    return std::max(0.0, longest - medianOf(idle));
}

// A bound's key must equal a key in figures, because its value is looked up by that key when
// printed. The text is only shown: the test lives in met, and the two must be changed together.
struct Bound
{
    QString key;
    QString text; // how the bound reads, e.g. "<= 2.0"
    bool met;
};

} // namespace

int main(int argc, char *argv[])
{
    // Nine arguments plus the program name. A wrong count returns 2, which keeps it apart from the
    // status 1 used for unreadable input or an unwritable output folder.
    if (argc != 10) {
        std::fputs("usage: ostravane-bench-summary OUTPUT_BOX.json STARTUP.json LIVE.json LONG_LINE.json "
                   "KEEPING.json CHECK.json OPEN.json PROBLEMS.json OUTDIR\n",
                   stderr);
        return 2;
    }
    const QJsonObject outputBox = readJson(QString::fromLocal8Bit(argv[1]));
    const QJsonObject startup = readJson(QString::fromLocal8Bit(argv[2]));
    const QJsonObject live = readJson(QString::fromLocal8Bit(argv[3]));
    const QJsonObject longLine = readJson(QString::fromLocal8Bit(argv[4]));
    const QJsonObject keeping = readJson(QString::fromLocal8Bit(argv[5]));
    const QJsonObject commandLine = readJson(QString::fromLocal8Bit(argv[6]));
    const QJsonObject opening = readJson(QString::fromLocal8Bit(argv[7]));
    const QJsonObject problems = readJson(QString::fromLocal8Bit(argv[8]));
    const QDir outDir(QString::fromLocal8Bit(argv[9]));
    // The output box benchmark is the only Google Benchmark input. The startup results are read
    // from their "median" object, as already computed by the startup benchmark.
    const QMap<QString, double> t = medians(outputBox);
    const QJsonObject s = startup.value(u"median").toObject();

    // Unlike the JSON lookups below, which give 0 for a missing key, a missing benchmark median
    // stops the program with status 1. Every name passed here must therefore match a plainName()
    // of a benchmark that ran with repetitions.
    auto ms = [&t](const char *name) {
        const QString key = QString::fromLatin1(name);
        if (!t.contains(key)) {
            std::fprintf(stderr, "no result for %s\n", name);
            std::exit(1);
        }
        return t.value(key);
    };

    // The live check's figures: checks at 1 MB and 10 MB, and clicks and typed letters in
    // two windows taking turns (10 KB and 10 MB), in quick succession and at a person's pace.
    const QJsonObject checks = live.value(u"checks").toObject();
    // The live check's results are keyed by size; each size object holds its per-check "samples"
    // array and the already aggregated figures.
    const QJsonObject check1 = checks.value(u"1MB").toObject();
    const QJsonObject check10 = checks.value(u"10MB").toObject();
    const QJsonObject appends = live.value(u"append").toObject();
    const QJsonObject keystrokes = live.value(u"keystroke").toObject();
    // Reads kind[pace][key]; a missing pace or key gives 0.
    auto turns = [](const QJsonObject &kind, const char *pace, const char *key) {
        return kind.value(QLatin1String(pace)).toObject().value(QLatin1String(key)).toDouble();
    };
    // The 10 MB samples are read once and used three times: for the GUI-block figure, for the set
    // and append phase medians, and for waits.dat at the end.
    const QJsonArray samples10 = check10.value(u"samples").toArray();
    const VerdictPhases set10 = phasesOf(samples10, QStringLiteral("set"));
    const VerdictPhases append10 = phasesOf(samples10, QStringLiteral("append"));

    // The bounded figures first, in the order of the bounds below; then the others.
    const QList<QPair<QString, double>> figures = {
        {"append_ms_10KB", ms("append/program/10KB")},
        {"append_ms_10MB", ms("append/program/10MB")},
        {"append_ms_50MB", ms("append/program/50MB")},
        // Both rhythms in turns, the live check running: the larger ratio of the two.
        {"append_ratio_10MB_vs_10KB", std::max(turns(appends, "quick", "ratio_10MB_vs_10KB"),
                                               turns(appends, "paced", "ratio_10MB_vs_10KB"))},
        {"keystroke_ratio_10MB_vs_10KB", std::max(turns(keystrokes, "quick", "ratio_10MB_vs_10KB"),
                                                  turns(keystrokes, "paced", "ratio_10MB_vs_10KB"))},
        {"check_gui_block_ms_10MB", guiBlockMs(samples10)},
        {"verdict_ms_1MB", check1.value(u"verdict_ms").toDouble()},
        {"verdict_ms_10MB", check10.value(u"verdict_ms").toDouble()},
        {"verdict_ms_alias_bomb", live.value(u"alias_merges").toObject().value(u"verdict_ms").toDouble()},
        {"verdict_vs_bare_parse_10MB", live.value(u"reading_10MB").toObject().value(u"ratio").toDouble()},
        {"verdict_vs_bare_parse_10MB_before_1_18_1",
         live.value(u"reading_10MB_before_1_18_1").toObject().value(u"ratio").toDouble()},
        {"append_speedup_vs_read_whole_50MB", ms("append/read_whole/50MB") / ms("append/program/50MB")},
        {"read_ms_10MB", ms("read/program/10MB")},
        {"read_ms_50MB", ms("read/program/50MB")},
        {"read_ratio_50MB_vs_10MB", ms("read/program/50MB") / ms("read/program/10MB")},
        {"read_vs_toPlainText_10MB", ms("read/program/10MB") / ms("read/toPlainText/10MB")},
        {"copy_ms_10MB", ms("copy/program/10MB")},
        {"join_vs_handwritten", ms("join/program") / ms("join/hand_written")},
        {"preview_paint_ms_100k_line", live.value(u"preview_paint").toObject().value(u"longest_ms").toDouble()},
        {"completion_ms", live.value(u"completion").toObject().value(u"longest_ms").toDouble()},
        {"completion_ms_median", live.value(u"completion").toObject().value(u"median_ms").toDouble()},
        {"game_names_load_ms", live.value(u"game_names").toObject().value(u"longest_ms").toDouble()},
        {"game_names_load_ms_median", live.value(u"game_names").toObject().value(u"median_ms").toDouble()},
        {"startup_ratio_vs_qt_controls", s.value(u"startup_ratio_vs_qt_controls").toDouble()},
        {"rss_over_qt_controls_MiB",
         s.value(u"peak_MiB_main").toDouble() - s.value(u"peak_MiB_qt_controls").toDouble()},
        {"startup_ratio_vs_bare", s.value(u"startup_ratio_vs_bare").toDouble()},
        {"rss_over_bare_MiB", s.value(u"peak_MiB_main").toDouble() - s.value(u"peak_MiB_bare").toDouble()},
        {"rss_MiB_at_10MB_output", s.value(u"rss_MiB_at_10MB_output").toDouble()},
        {"unbroken_1MB_ms", longLine.value(u"unbroken_1MB_ms").toDouble()},
        {"edit_box_unbroken_1MB_ms", longLine.value(u"edit_box_unbroken_1MB_ms").toDouble()},
        {"keep_gui_block_ms_10MB", keeping.value(u"keep_gui_block_ms_10MB").toDouble()},
        {"keep_delay_ms_max_10MB", keeping.value(u"keep_delay_ms_max_10MB").toDouble()},
        {"check_cli_ms_10MB", commandLine.value(u"check_cli_ms_10MB").toDouble()},
        {"check_cli_vs_bare_parse_10MB", commandLine.value(u"check_cli_vs_bare_parse_10MB").toDouble()},
        {"check_cli_vs_bare_parse_10MB_before_1_18_1",
         commandLine.value(u"check_cli_vs_bare_parse_10MB_before_1_18_1").toDouble()},
        {"open_ms_10MB", opening.value(u"open_ms_10MB").toDouble()},
        {"open_ms_10MB_max", opening.value(u"open_ms_10MB_max").toDouble()},
        {"open_ms_10MB_over_10MB", opening.value(u"open_ms_10MB_over_10MB").toDouble()},
        {"open_ms_10MB_gb18030", opening.value(u"open_ms_10MB_gb18030").toDouble()},
        {"problems_list_ms_10000", problems.value(u"problems_list_ms_10000").toDouble()},
        {"problems_list_longest_handler_ms_10000", problems.value(u"problems_list_longest_handler_ms_10000").toDouble()},
        {"rss_MiB_after_clear_undo_10MB", keeping.value(u"rss_MiB_after_clear_undo_10MB").toDouble()},
        {"rss_MiB_before_clear_10MB", keeping.value(u"rss_MiB_before_clear_10MB").toDouble()},
        {"keep_on_disk_ms_10MB", keeping.value(u"keep_on_disk_ms_10MB").toDouble()},
        {"unbroken_1MB_append_ms", longLine.value(u"unbroken_1MB_append_ms").toDouble()},
        {"unbroken_1MB_keystroke_ms", longLine.value(u"unbroken_1MB_keystroke_ms").toDouble()},
        {"edit_box_unbroken_1MB_keystroke_ms", longLine.value(u"edit_box_unbroken_1MB_keystroke_ms").toDouble()},
        {"stock_unbroken_100KB_ms", longLine.value(u"stock_unbroken_100KB_ms").toDouble()},
        {"unbroken_100KB_ms", longLine.value(u"unbroken_100KB_ms").toDouble()},
        // Beyond the bounded figures.
        {"check_cli_bare_parse_file_ms_10MB", commandLine.value(u"bare_parse_file_ms_10MB").toDouble()},
        {"check_cli_cpu_ms_10MB", commandLine.value(u"check_cli_cpu_ms_10MB").toDouble()},
        {"check_cli_page_faults_10MB", commandLine.value(u"check_cli_page_faults_10MB").toDouble()},
        {"check_cli_reading_ms_10MB", commandLine.value(u"reading_ms_10MB").toDouble()},
        {"check_cli_name_checks_ms_10MB", commandLine.value(u"name_checks_ms_10MB").toDouble()},
        {"check_cli_finding_lines_ms_10MB", commandLine.value(u"finding_lines_ms_10MB").toDouble()},
        {"problems_list_open_ms_10000", problems.value(u"problems_list_open_ms_10000").toDouble()},
        {"problems_list_arrive_ms_10000_after_2", problems.value(u"problems_list_arrive_ms_10000_after_2").toDouble()},
        {"problems_list_arrive_ms_10000_after_10000",
         problems.value(u"problems_list_arrive_ms_10000_after_10000").toDouble()},
        {"problems_list_longest_handler_cpu_ms_10000",
         problems.value(u"problems_list_longest_handler_cpu_ms_10000").toDouble()},
        {"problems_list_reading_ms_10000", problems.value(u"problems_list_reading_ms_10000").toDouble()},
        {"append_quick_ms_10KB", turns(appends, "quick", "median_ms_10KB")},
        {"append_quick_ms_10MB", turns(appends, "quick", "median_ms_10MB")},
        {"append_quick_ratio_10MB_vs_10KB", turns(appends, "quick", "ratio_10MB_vs_10KB")},
        {"append_paced_ms_10KB", turns(appends, "paced", "median_ms_10KB")},
        {"append_paced_ms_10MB", turns(appends, "paced", "median_ms_10MB")},
        {"append_paced_ratio_10MB_vs_10KB", turns(appends, "paced", "ratio_10MB_vs_10KB")},
        {"keystroke_quick_ms_10KB", turns(keystrokes, "quick", "median_ms_10KB")},
        {"keystroke_quick_ms_10MB", turns(keystrokes, "quick", "median_ms_10MB")},
        {"keystroke_quick_ratio_10MB_vs_10KB", turns(keystrokes, "quick", "ratio_10MB_vs_10KB")},
        {"keystroke_paced_ms_10KB", turns(keystrokes, "paced", "median_ms_10KB")},
        {"keystroke_paced_ms_10MB", turns(keystrokes, "paced", "median_ms_10MB")},
        {"keystroke_paced_ratio_10MB_vs_10KB", turns(keystrokes, "paced", "ratio_10MB_vs_10KB")},
        {"check_gui_block_ms_1MB", guiBlockMs(check1.value(u"samples").toArray())},
        {"check_longest_wait_ms_10MB", check10.value(u"longest_wait_ms_max").toDouble()},
        {"idle_longest_wait_ms_10MB", check10.value(u"idle_longest_wait_ms_median").toDouble()},
        {"check_longest_handler_cpu_ms_10MB", check10.value(u"longest_handler_cpu_ms_max").toDouble()},
        {"verdict_ms_10MB_after_set", set10.verdictMs},
        {"verdict_ms_10MB_after_append", append10.verdictMs},
        {"check_pause_ms_10MB_after_append", append10.pauseMs},
        {"check_copy_ms_10MB", check10.value(u"copy_ms_median").toDouble()},
        {"check_reading_ms_10MB", check10.value(u"reading_ms_median").toDouble()},
        {"check_show_verdict_ms_10MB", check10.value(u"show_verdict_ms_median").toDouble()},
        {"append_ms_1MB", ms("append/program/1MB")},
        {"append_read_whole_ms_50MB", ms("append/read_whole/50MB")},
        {"read_toPlainText_ms_10MB", ms("read/toPlainText/10MB")},
        {"read_replace_ms_50MB", ms("read/replace/50MB")},
        {"copy_ms_50MB", ms("copy/program/50MB")},
        {"join_ns", ms("join/program") * 1e6},
        {"startup_ms_main", s.value(u"startup_ms_main").toDouble()},
        {"startup_ms_bare", s.value(u"startup_ms_bare").toDouble()},
        {"startup_ms_qt_controls", s.value(u"startup_ms_qt_controls").toDouble()},
        {"peak_MiB_main", s.value(u"peak_MiB_main").toDouble()},
        {"peak_MiB_bare", s.value(u"peak_MiB_bare").toDouble()},
        {"peak_MiB_qt_controls", s.value(u"peak_MiB_qt_controls").toDouble()},
        {"peak_MiB_at_10MB_output", s.value(u"peak_MiB_at_10MB_output").toDouble()},
        {"rss_MiB_at_10MB_output_before_check", s.value(u"rss_MiB_at_10MB_output_before_check").toDouble()},
        // Once settled, without the memory the allocator keeps free for later.
        {"rss_MiB_at_10MB_output_in_use", s.value(u"rss_MiB_at_10MB_output_in_use").toDouble()},
        // What the program holds beyond the box once it has settled: the live check's copy,
        // line starts and items, and whatever else the background work kept.
        {"settled_over_unchecked_MiB_at_10MB",
         s.value(u"rss_MiB_at_10MB_output").toDouble() - s.value(u"rss_MiB_at_10MB_output_before_check").toDouble()},
        // What the box's text costs beyond the empty window, per character held.
        {"output_bytes_per_char_at_10MB",
         (s.value(u"rss_MiB_at_10MB_output_before_check").toDouble() - s.value(u"peak_MiB_main").toDouble()) * 1024
             * 1024 / startup.value(u"large_output_chars").toDouble()},
    };
    // The figures go twice. summary.json's object keeps its keys in Qt's sorted order, while
    // summary.txt walks the figures list and keeps its order. f serves the bound checks and the
    // printed bound values. A key repeated in figures would keep only its later value in both.
    QJsonObject summary;
    QMap<QString, double> f;
    for (const auto &[key, value] : figures) {
        summary.insert(key, value);
        f.insert(key, value);
    }

    // Each met flag is worked out here, once, from f. The bounds list can only come after f is
    // filled.
    const QList<Bound> bounds = {
        {"append_ratio_10MB_vs_10KB", "<= 1.5", f["append_ratio_10MB_vs_10KB"] <= 1.5},
        {"keystroke_ratio_10MB_vs_10KB", "<= 1.5", f["keystroke_ratio_10MB_vs_10KB"] <= 1.5},
        {"check_gui_block_ms_10MB", "<= 50", f["check_gui_block_ms_10MB"] <= 50},
        {"verdict_ms_1MB", "<= 1000", f["verdict_ms_1MB"] <= 1000},
        {"verdict_ms_10MB", "<= 1000", f["verdict_ms_10MB"] <= 1000},
        {"verdict_ms_alias_bomb", "<= 1000", f["verdict_ms_alias_bomb"] <= 1000},
        {"verdict_vs_bare_parse_10MB", "<= 3", f["verdict_vs_bare_parse_10MB"] <= 3},
        {"verdict_vs_bare_parse_10MB_before_1_18_1", "<= 3", f["verdict_vs_bare_parse_10MB_before_1_18_1"] <= 3},
        {"append_speedup_vs_read_whole_50MB", ">= 50", f["append_speedup_vs_read_whole_50MB"] >= 50},
        {"read_ratio_50MB_vs_10MB", "<= 6", f["read_ratio_50MB_vs_10MB"] <= 6},
        {"read_vs_toPlainText_10MB", "<= 1.6", f["read_vs_toPlainText_10MB"] <= 1.6},
        {"join_vs_handwritten", "<= 1.2", f["join_vs_handwritten"] <= 1.2},
        {"preview_paint_ms_100k_line", "<= 50", f["preview_paint_ms_100k_line"] <= 50},
        {"completion_ms", "<= 30", f["completion_ms"] <= 30},
        {"game_names_load_ms", "<= 150", f["game_names_load_ms"] <= 150},
        {"startup_ratio_vs_qt_controls", "<= 1.1", f["startup_ratio_vs_qt_controls"] <= 1.1},
        {"rss_over_qt_controls_MiB", "<= 1", f["rss_over_qt_controls_MiB"] <= 1},
        {"startup_ratio_vs_bare", "<= 1.3", f["startup_ratio_vs_bare"] <= 1.3},
        {"rss_over_bare_MiB", "<= 10", f["rss_over_bare_MiB"] <= 10},
        {"unbroken_1MB_ms", "<= 1000", f["unbroken_1MB_ms"] <= 1000},
        {"edit_box_unbroken_1MB_ms", "<= 1000", f["edit_box_unbroken_1MB_ms"] <= 1000},
        {"keep_gui_block_ms_10MB", "<= 50", f["keep_gui_block_ms_10MB"] <= 50},
        {"keep_delay_ms_max_10MB", "<= 2000", f["keep_delay_ms_max_10MB"] <= 2000},
        {"check_cli_ms_10MB", "<= 1500", f["check_cli_ms_10MB"] <= 1500},
        {"check_cli_vs_bare_parse_10MB", "<= 4", f["check_cli_vs_bare_parse_10MB"] <= 4},
        {"check_cli_vs_bare_parse_10MB_before_1_18_1", "<= 4", f["check_cli_vs_bare_parse_10MB_before_1_18_1"] <= 4},
        {"open_ms_10MB", "<= 1500", f["open_ms_10MB"] <= 1500},
        {"problems_list_ms_10000", "<= 100", f["problems_list_ms_10000"] <= 100},
        {"problems_list_longest_handler_ms_10000", "<= 50", f["problems_list_longest_handler_ms_10000"] <= 50},
    };

    // All five files are opened, and emptied, before anything is written. The opens stop at the
    // first failure, so files before a failing one are already empty and those after it are
    // untouched.
    QFile json(outDir.filePath(QStringLiteral("summary.json")));
    QFile text(outDir.filePath(QStringLiteral("summary.txt")));
    QFile plot(outDir.filePath(QStringLiteral("plot.dat")));
    QFile verdictPlot(outDir.filePath(QStringLiteral("verdict.dat")));
    QFile waitPlot(outDir.filePath(QStringLiteral("waits.dat")));
    if (!json.open(QIODevice::WriteOnly | QIODevice::Truncate) || !text.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !plot.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !verdictPlot.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || !waitPlot.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fputs("cannot write into the output folder\n", stderr);
        return 1;
    }
    // Written in QJsonDocument's default indented form.
    json.write(QJsonDocument(summary).toJson());

    // The report is built in memory first, so that summary.txt and standard output get the same
    // bytes.
    QString out;
    QTextStream human(&out);
    human << "Machine: " << machineLine(outputBox.value(u"context").toObject()) << "\n\n";
    for (const auto &[key, value] : figures)
        human << QStringLiteral("  %1 %2\n").arg(key, -36).arg(value, 0, 'g', 4);
    human << "\nStart-up phases, median ms (to main(), QApplication, building, showing and painting):\n";
    for (const char *window : {"main", "bare", "qt_controls"}) {
        // Reads the startup results' "phases_main", "phases_bare" and "phases_qt_controls"
        // objects; a missing one prints zeros.
        const QJsonObject phases = s.value(QStringLiteral("phases_") + QLatin1String(window)).toObject();
        human << QStringLiteral("  %1 %2 %3 %4 %5\n")
                     .arg(QLatin1String(window), -12)
                     .arg(phases.value(u"load_ms").toDouble(), 6, 'f', 1)
                     .arg(phases.value(u"qapplication_ms").toDouble(), 6, 'f', 1)
                     .arg(phases.value(u"build_ms").toDouble(), 6, 'f', 1)
                     .arg(phases.value(u"show_and_paint_ms").toDouble(), 6, 'f', 1);
    }
    human << "\nTime to the live check's verdict, median ms "
             "(pause before copying, copying, reading, showing; total):\n";
    for (const char *size : {"1MB", "10MB"}) {
        // Recomputes the set and append phases for both sizes. verdict.dat below repeats the same
        // loop, so the table and the plot data show the same medians.
        const QJsonArray sizeSamples = checks.value(QLatin1String(size)).toObject().value(u"samples").toArray();
        for (const char *change : {"set", "append"}) {
            const VerdictPhases p = phasesOf(sizeSamples, QString::fromLatin1(change));
            human << QStringLiteral("  %1 after %2 %3 %4 %5 %6 %7\n")
                         .arg(QLatin1String(size), -4)
                         .arg(QLatin1String(change), -6)
                         .arg(p.pauseMs, 6, 'f', 1)
                         .arg(p.copyMs, 6, 'f', 1)
                         .arg(p.readMs, 6, 'f', 1)
                         .arg(p.showMs, 6, 'f', 1)
                         .arg(p.verdictMs, 7, 'f', 1);
        }
    }
    human << "\nBounds:\n";
    int missed = 0;
    for (const Bound &b : bounds) {
        human << QStringLiteral("  %1 %2 %3  %4\n")
                     .arg(b.key, -36)
                     .arg(f[b.key], 8, 'g', 4)
                     .arg(b.text, -7)
                     .arg(b.met ? "met" : "MISSED");
        // Missed bounds are only counted for the text; the program still returns 0 once all the
        // files are written.
        missed += b.met ? 0 : 1;
    }
    human << (missed ? QStringLiteral("\n%1 bound(s) missed.\n").arg(missed) : QStringLiteral("\nAll bounds met.\n"));
    human.flush();
    text.write(out.toUtf8());
    // Also echoed to standard output, so a run's log shows the whole report without opening the
    // folder.
    std::fputs(out.toUtf8().constData(), stdout);

    // The three QTextStreams are declared after their QFiles, so each is destroyed, and flushes
    // its buffer, before its file closes at return.
    QTextStream points(&plot);
    points << "# size_MB append_program_ms append_read_whole_ms read_program_ms read_toPlainText_ms "
              "read_replace_ms copy_program_ms\n";
    for (const char *size : {"10KB", "1MB", "10MB", "50MB"}) {
        const QString name = QString::fromLatin1(size);
        // Kilobytes count as thousandths of a megabyte. "10KB" gives 10 / 1000 = 0.01, and "50MB"
        // gives 50.
        const double megabytes = name.endsWith(u"KB") ? name.chopped(2).toDouble() / 1000 : name.chopped(2).toDouble();
        points << megabytes;
        for (const char *way : {"append/program", "append/read_whole", "read/program", "read/toPlainText",
                                "read/replace", "copy/program"}) {
            const QString key = QString::fromLatin1(way) + u'/' + name;
            // A size with no median for a given way is written as "?" instead of stopping, unlike
            // ms(). Each row keeps the same seven columns either way.
            points << ' ' << (t.contains(key) ? QString::number(t.value(key), 'g', 6) : QStringLiteral("?"));
        }
        points << '\n';
    }

    QTextStream phases(&verdictPlot);
    phases << "# size change pause_ms copy_ms reading_ms show_ms verdict_ms (medians of each)\n";
    for (const char *size : {"1MB", "10MB"}) {
        const QJsonArray sizeSamples = checks.value(QLatin1String(size)).toObject().value(u"samples").toArray();
        for (const char *change : {"set", "append"}) {
            const VerdictPhases p = phasesOf(sizeSamples, QString::fromLatin1(change));
            // The size label becomes a quoted "10 MB", so the label with its space stays one
            // column in the data file.
            phases << '"' << QString::fromLatin1(size).replace(QStringLiteral("MB"), QStringLiteral(" MB")) << "\" "
                   << change << ' ' << p.pauseMs << ' ' << p.copyMs << ' ' << p.readMs << ' ' << p.showMs << ' '
                   << p.verdictMs << '\n';
        }
    }
    QTextStream waits(&waitPlot);
    waits << "# check longest_wait_ms idle_longest_wait_ms longest_handler_cpu_ms (10 MB, in run order)\n";
    int number = 0;
    // Writes one line per 10 MB sample, in array order, numbered from 1. These are the raw waits
    // that guiBlockMs() reduced to one figure above.
    for (const QJsonValue &value : samples10) {
        const QJsonObject sample = value.toObject();
        waits << ++number << ' ' << sample.value(u"longest_wait_ms").toDouble() << ' '
              << sample.value(u"idle_longest_wait_ms").toDouble() << ' '
              << sample.value(u"longest_handler_cpu_ms").toDouble() << '\n';
    }
    // Reached only after every file has been written, whether or not bounds were missed.
    return 0;
}
