// Start-up: the arguments, then either the check of files on the command line (no window,
// no display) or the main window, the event loop, and the exit code.

#include "check/command_line.h"
#include "check/huge_pages.h"
#include "check/parent_console.h"
#include "check/process_end.h"
#include "check/run_check.h"
#include "check/standard_streams.h"
#include "item_editor/main_window.h"
#include "resources/icons/app_icon.h"
#include "shell/fatal.h"
#include "shell/language.h"
#include "wiring.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <cstdio>

namespace {

void SetUpApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("ostravane-editor"));
    QCoreApplication::setApplicationVersion(check::ProgramVersion());
    // English for an English locale, the forms' own Chinese for every other.
    shell::UseLanguage(shell::LanguageFor(QLocale::system().uiLanguages()));
}

// What the arguments ask for, printed; the exit code. `last` holds the last file checked.
int Answer(const check::CommandLine &line, QIODevice &in, QTextStream &outText, QTextStream &errText,
           check::FileCheck &last)
{
    switch (line.action) {
    case check::CommandLine::Action::Check:
        return check::CheckFiles(line.files, line.gameRelease, in, outText, errText, last);
    case check::CommandLine::Action::Help:
        outText << check::HelpText();
        return check::kEveryFileLoads;
    case check::CommandLine::Action::Version:
        outText << check::VersionText();
        return check::kEveryFileLoads;
    case check::CommandLine::Action::Wrong:
    case check::CommandLine::Action::OpenWindow:
        break;
    }
    errText << check::WrongArgumentsText(line.error);
    return check::kCannotCheck;
}

// --check, --help, --version and wrong arguments: printed, never shown in a window; then
// the process ends.
[[noreturn]] void RunWithoutWindow(const check::CommandLine &line)
{
    check::UseParentConsole();
    check::ReadStandardInputAsBytes();
    QFile out, err, in;
    out.open(stdout, QIODevice::WriteOnly);
    err.open(stderr, QIODevice::WriteOnly);
    in.open(stdin, QIODevice::ReadOnly);
    QTextStream outText(&out), errText(&err);
    check::FileCheck last;
    // Output that could not be written is a failure too, whatever was asked.
    const int exitCode = check::FinishOutput(Answer(line, in, outText, errText, last), outText, errText);
    // Everything is written out: the last file's reading is left to the process's end.
    check::EndProcess(exitCode, check::kCannotCheck);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!check::NeedsWindow(arguments)) {
        check::GuardStandardStreams();
        check::UseHugePagesForLargeFiles(arguments);
        // No QApplication: a server over SSH has no display to give it.
        QCoreApplication app(argc, argv);
        SetUpApplication();
        RunWithoutWindow(check::ParseCommandLine(QCoreApplication::arguments()));
    }

    QApplication app(argc, argv);
    SetUpApplication();
    QApplication::setWindowIcon(resources::ApplicationIcon());
    // Where windows carry no icon of their own (Wayland), the desktop finds it through the menu entry.
    QApplication::setDesktopFileName(QStringLiteral("org.ostravane.editor"));
    // Qt's own options (-platform, -style, …) are gone from the arguments by now.
    const check::CommandLine line = check::ParseCommandLine(QCoreApplication::arguments());
    if (line.action != check::CommandLine::Action::OpenWindow)
        RunWithoutWindow(line);
    const QString fileToOpen = line.files.value(0);

    auto *window = shell::CreateMainWindowOrFail([] { return new item_editor::MainWindow; });
    // Closing the main window destroys it; with no window left the loop ends with 0.
    window->setAttribute(Qt::WA_DeleteOnClose);
    WireWindows(window);
    window->show();
    // A file named on the command line (`ostravane-editor FILE`, the menu entry's "Open
    // with") is opened at once.
    if (!fileToOpen.isEmpty())
        window->openFile(fileToOpen);
    return QApplication::exec();
}
