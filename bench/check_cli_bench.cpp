// `ostravane-editor --check` over a 10 MB file of items, the whole process from its start
// to its exit with no display, against libyaml reading the same file into events and
// nothing more. Turns taken, the median of each. Beside them, where the process's time
// goes, in this process: the file read as text, the text read as the server reads it, the
// names checked against the game's, the findings put in order, and their lines made and
// written (to a null device). And the check process's own processor time and page faults:
// the machine's load stretches the first, and the second tells whether the reading's heap
// got its 2 MB pages (a few thousand faults) or not (some 40 000, and twice the time).
//
//   ostravane-bench-check OUT.json [ROUNDS]

#include "bench/bare_parse.h"
#include "bench/item_text.h"
#include "bench/results.h"
#include "check/check_lines.h"
#include "document/file_text.h"
#include "game/game_tables.h"
#include "game/name_checks.h"
#include "game/server_reading.h"
#include "item_reader/findings.h"
#include "item_reader/read_items.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace {

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The file read by libyaml into events, each dropped as soon as it is made; false when
// libyaml stops.
bool ParseFileEvents(const QString &path)
{
    FILE *file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;
    yaml_parser_t parser;
    yaml_parser_initialize(&parser);
    yaml_parser_set_input_file(&parser, file);
    const bool ended = bench::ParseToEvents(&parser);
    std::fclose(file);
    return ended;
}

// The program's exit code, or -1 when it did not end normally.
int RunCheck(const QString &path, const QString &release = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--check")};
    if (!release.isEmpty())
        arguments << QStringLiteral("--game-version") << release;
    editor.start(QStringLiteral(OSTRAVANE_EDITOR), arguments << path);
    if (!editor.waitForFinished(120000))
        return -1;
    return editor.exitStatus() == QProcess::NormalExit ? editor.exitCode() : -1;
}

// The processor time (user and system, ms) and the page faults of the ended children so far.
std::pair<double, double> ChildrenUsage()
{
#ifdef Q_OS_UNIX
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), double(usage.ru_minflt + usage.ru_majflt)};
#else
    return {0, 0};
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fputs("usage: ostravane-bench-check OUT.json [ROUNDS]\n", stderr);
        return 2;
    }
    const int rounds = std::max(1, arguments.value(2, QStringLiteral("7")).toInt());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("items.yml"));
    QString text = bench::TypicalItemText(10 * bench::kMB);
    text.truncate(text.lastIndexOf(u'\n') + 1); // whole lines: the file loads
    QFile file(path);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0) {
        std::fputs("cannot write the file of items\n", stderr);
        return 1;
    }
    file.close();

    std::vector<double> check, checkOlder, checkCpu, checkFaults, bare, decode, reading, names, findings, lines;
    const int release = game::GameTables::newestRelease();
    qsizetype findingCount = 0;
    int exitCode = RunCheck(path); // once first, so that both read a file in the page cache
    bool parsed = ParseFileEvents(path);
    for (int round = 0; round < rounds; ++round) {
        const auto [cpuBefore, faultsBefore] = ChildrenUsage();
        QElapsedTimer timer;
        timer.start();
        exitCode = std::max(exitCode, RunCheck(path));
        check.push_back(timer.nsecsElapsed() / 1e6);
        const auto [cpuAfter, faultsAfter] = ChildrenUsage();
        checkCpu.push_back(cpuAfter - cpuBefore);
        checkFaults.push_back(faultsAfter - faultsBefore);
        timer.restart(); // read as servers before 1.18.1 read (Yaml.load)
        exitCode = std::max(exitCode, RunCheck(path, QStringLiteral("1.17.1")));
        checkOlder.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        parsed = ParseFileEvents(path) && parsed;
        bare.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const document::FileText read = document::ReadFileText(path);
        decode.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const item_reader::Reading items = item_reader::ReadItems(read.text, {}, game::ServerReadingOf(release));
        reading.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        const QList<item_reader::Warning> nameWarnings = game::NameWarnings(items.items, release);
        names.push_back(timer.nsecsElapsed() / 1e6);
        // As ReadItemsForGame merges them: by line, the reader's own first.
        item_reader::Reading checked = items;
        checked.warnings.append(nameWarnings);
        std::stable_sort(checked.warnings.begin(), checked.warnings.end(),
                         [](const item_reader::Warning &a, const item_reader::Warning &b) { return a.line < b.line; });
        timer.restart();
        const QList<item_reader::Finding> found = item_reader::Findings(checked);
        findings.push_back(timer.nsecsElapsed() / 1e6);
        timer.restart();
        QFile null(QProcess::nullDevice());
        null.open(QIODevice::WriteOnly);
        QTextStream out(&null);
        for (const item_reader::Finding &finding : found)
            out << check::FindingLine(path, finding) << '\n';
        out.flush();
        lines.push_back(timer.nsecsElapsed() / 1e6);
        findingCount = found.size();
    }
    const double checkMs = Median(check), bareMs = Median(bare);
    std::fprintf(stderr,
                 "10MB: --check %.1f ms (exit code %d; %.1f ms of processor time, %.0f page faults), libyaml's bare "
                 "parse of the file %.1f ms; in this process "
                 "the file read as text %.1f ms, the text read as the server reads it %.1f ms, its names checked "
                 "%.1f ms, its %lld findings put in order %.1f ms and written as lines %.1f ms\n",
                 checkMs, exitCode, Median(checkCpu), Median(checkFaults), bareMs, Median(decode), Median(reading), Median(names), qlonglong(findingCount),
                 Median(findings), Median(lines));
    const QJsonObject results{{"check_cli_ms_10MB", checkMs},
                              {"check_cli_cpu_ms_10MB", Median(checkCpu)},
                              {"check_cli_page_faults_10MB", Median(checkFaults)},
                              {"bare_parse_file_ms_10MB", bareMs},
                              {"check_cli_vs_bare_parse_10MB", bareMs > 0 ? checkMs / bareMs : 0},
                              {"check_cli_ms_10MB_before_1_18_1", Median(checkOlder)},
                              {"check_cli_vs_bare_parse_10MB_before_1_18_1", bareMs > 0 ? Median(checkOlder) / bareMs : 0},
                              {"file_text_ms_10MB", Median(decode)},
                              {"reading_ms_10MB", Median(reading)},
                              {"name_checks_ms_10MB", Median(names)},
                              {"findings_ms_10MB", Median(findings)},
                              {"finding_lines_ms_10MB", Median(lines)},
                              {"findings_10MB", double(findingCount)},
                              {"check_cli_exit_code", exitCode},
                              {"bare_parse_completed", parsed},
                              {"file_bytes", double(QFile(path).size())}};
    return bench::WriteResults(arguments[1], results) ? 0 : 1;
}
