#pragma once
// `ostravane-editor --check FILE...`: every file judged, its findings and a summary line
// printed, and the exit code that tells a script how it went.

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace check {

enum ExitCode : int {
    kEveryFileLoads = 0,  // warnings allowed
    kAFileDoesNotLoad = 1,
    kCannotCheck = 2,     // a file could not be read, or the arguments are wrong
};

// The name standard input goes by in the printed lines.
inline constexpr char16_t kStandardInputName[] = u"<stdin>";

// Checks each of files in turn ("-": standard input, read from `in`), names against the
// game's `release`: findings and a summary line to `out`, why a file could not be read to
// `err`. Returns the worst ExitCode of the files.
int CheckFiles(const QStringList &files, int release, QIODevice &in, QTextStream &out, QTextStream &err);

} // namespace check
