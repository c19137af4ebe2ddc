/*
 * Prepares the environment a bench process runs in before QApplication exists: the offscreen
 * platform unless one is already chosen, and a temporary data and settings folder. Paths travel
 * through environment variables, so child processes inherit them. The marker variable tells a
 * child that its parent already chose the folders. Only the process that made the temporary folder
 * hands each child a fresh numbered subfolder.
 */
#include "bench/platform.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace bench {

void UseOffscreenScreen()
{
    // A platform chosen in the environment is kept; only an unset or empty variable is replaced.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + OSTRAVANE_BENCH_OFFSCREEN_CONFIG);
}

namespace {

constexpr char kScratchMarker[] = "OSTRAVANE_BENCH_SCRATCH_DATA";
std::unique_ptr<QTemporaryDir> g_dataRoot;
int g_childFolders = 0;

} // namespace

void ShowAndWait(QWidget &window)
{
    window.show();
    QElapsedTimer waited;
    waited.start();
    // The loop gives up after 10 s, so the window may still be unexposed when this returns.
    while (!window.windowHandle()->isExposed() && !waited.hasExpired(10000))
        QCoreApplication::processEvents();
}

void UseScratchDataFolder()
{
    // A child process of a benchmark has its folder from the parent.
    if (g_dataRoot || !qEnvironmentVariableIsEmpty(kScratchMarker))
        return;
    g_dataRoot = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/ostravane-bench-XXXXXX"));
    if (!g_dataRoot->isValid()) {
        std::fprintf(stderr, "cannot make a temporary data folder: %s\n", qPrintable(g_dataRoot->errorString()));
        std::exit(1);
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(g_dataRoot->path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(g_dataRoot->filePath(QStringLiteral("config"))));
    qputenv(kScratchMarker, "1");
}

void UseFreshDataFolderForNextChild()
{
    UseScratchDataFolder();
    if (!g_dataRoot)
        return; // a child itself: its parent gives the folders
    // The pre-increment numbers folders from child-1, so no two children share one.
    const QString folder = g_dataRoot->filePath(QStringLiteral("child-") + QString::number(++g_childFolders));
    QDir().mkpath(folder);
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
}

} // namespace bench
