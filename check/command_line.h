#pragma once
// The program's arguments: `ostravane-editor [FILE]` opens the window,
// `ostravane-editor --check [--game-version X.Y[.Z]] FILE...` checks files and opens none;
// --help and --version.

#include <QString>
#include <QStringList>

namespace check {

struct CommandLine {
    enum class Action { OpenWindow, Check, Help, Version, Wrong };
    Action action = Action::OpenWindow;
    QStringList files; // Check: the files to check; OpenWindow: the file to open, if any
    int gameRelease = -1; // Check: the game's release names are checked against (game::GameTables)
    QString error;     // Wrong: what is wrong, in plain words
};

// Whether the arguments (the program's name first) ask for the window, decided before any
// application object exists: the window needs a display, and the command line must run
// without one. Qt's own window options (-platform, -style, …) take one dash; an argument
// with two (before a lone "--"), -h, -? or -v leaves the window closed, so that a wrong
// option is reported without a display too; so does one with one dash that ends like an
// item file ("-items.yml": a file named without "--" before it).
bool NeedsWindow(const QStringList &arguments);

// The arguments read; the application object exists, its language chosen. Every argument
// after a lone "--" is a file, whatever it starts with. An unknown option that looks like a
// file (an item file's extension, a folder, or an existing file) is an error that says to
// write "--" before it.
CommandLine ParseCommandLine(const QStringList &arguments);

// What --help prints: usage, options, arguments and exit codes.
QString HelpText();

// What is printed for wrong arguments: the program's name, the error, where to find help.
QString WrongArgumentsText(const QString &error);

// What --version prints: the program's name and version.
QString VersionText();

// The program's version, e.g. "0.1.0".
QString ProgramVersion();

} // namespace check
