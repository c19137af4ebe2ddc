// Opening a file in the real main window, as Ctrl+O does: from the open to the text shown
// in the box and the verdict answered, for a 10 MB file of items (UTF-8, CR LF breaks):
// into the box emptied by closing the file before (open_ms_10MB), over the 10 MB of the
// file opened before, and the same file saved as GB18030 (read through the fallback) over
// 10 MB.
//
//   ostravane-bench-open OUT.json [ROUNDS]

#include "bench/item_text.h"
#include "bench/platform.h"
#include "bench/results.h"
#include "item_editor/live_check.h"
#include "item_editor/file_session.h"
#include "item_editor/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QPlainTextEdit>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Milliseconds from the open to the box drawn with the text and the verdict of it shown.
double timeOpen(item_editor::MainWindow &window, const QString &path)
{
    const item_editor::OutputCheck &check = window.liveCheck().check();
    bool answered = false;
    const QMetaObject::Connection connection =
        QObject::connect(&check, &item_editor::OutputCheck::checked, [&answered] { answered = true; });
    QElapsedTimer clock;
    clock.start();
    if (!window.openFile(path)) {
        std::fprintf(stderr, "could not open %s\n", qPrintable(path));
        return -1;
    }
    window.outputBox()->viewport()->repaint();
    if (!QTest::qWaitFor([&answered] { return answered; }, 60000))
        std::fprintf(stderr, "no verdict within a minute\n");
    const double ms = clock.nsecsElapsed() / 1e6;
    QObject::disconnect(connection);
    return ms;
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

    QTemporaryDir folder;
    const QString text = bench::TypicalItemText(10 * bench::kMB);
    const QString utf8 = folder.filePath(QStringLiteral("items.yml"));
    const QString other = folder.filePath(QStringLiteral("other.yml"));
    const QString ansi = folder.filePath(QStringLiteral("ansi.yml"));
    QStringEncoder gb18030("GB18030");
    if (!writeFile(utf8, text.toUtf8()) || !writeFile(other, text.toUtf8()) || !writeFile(ansi, gb18030.encode(text))) {
        std::fprintf(stderr, "could not write the files to open\n");
        return 1;
    }

    item_editor::MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    // Quiet before each open: the kept work of the open before written, nothing pending.
    const auto settle = [] { QTest::qWait(300); };
    std::vector<double> opens, overOpens, ansiOpens;
    for (int round = 0; round < rounds; ++round) {
        // Closed, not 清空: emptying an open file's box is an edit, which the next open
        // would ask about.
        if (!window.files().close()) {
            std::fprintf(stderr, "could not close the file opened before\n");
            return 1;
        }
        settle();
        opens.push_back(timeOpen(window, utf8));
        settle();
        overOpens.push_back(timeOpen(window, other));
        settle();
        ansiOpens.push_back(timeOpen(window, ansi));
    }
    QJsonObject results;
    results.insert(u"open_ms_10MB", median(opens));
    results.insert(u"open_ms_10MB_max", *std::max_element(opens.begin(), opens.end()));
    results.insert(u"open_ms_10MB_over_10MB", median(overOpens));
    results.insert(u"open_ms_10MB_gb18030", median(ansiOpens));
    std::printf("open 10 MB into the emptied box: median %.0f ms, max %.0f ms; over 10 MB: median %.0f ms; "
                "as GB18030 over 10 MB: median %.0f ms (%d rounds)\n",
                median(opens), *std::max_element(opens.begin(), opens.end()), median(overOpens), median(ansiOpens),
                rounds);
    return bench::WriteResults(outPath, results) ? 0 : 1;
}
