#pragma once
// `ostravane-editor --check FILE...`: every file judged, its findings and a summary line
// printed, and the exit code that tells a script how it went.

#include "check/file_check.h"

#include <QIODevice>
#include <QStringList>
#include <QTextStream>

namespace check {

enum ExitCode : int {
    kEveryFileLoads = 0,  // warnings allowed
    kAFileDoesNotLoad = 1,
    kCannotCheck = 2,     // a file could not be read, the arguments are wrong, or the
                          // findings could not be written
};

// The name standard input goes by in the printed lines.
inline constexpr char16_t kStandardInputName[] = u"<stdin>";

// Checks each of files in turn ("-": standard input, read from `in`), names against the
// game's `release`: findings and a summary line to `out`, why a file could not be read to
// `err`. A file that loads is also warned of each item code that a file before it in the
// same folder defines (FolderCodes). Returns the worst ExitCode of the files; kCannotCheck at once when `out` cannot be
// written. `last` is given the last file's check: freeing a large file's reading item by
// item takes longer than the process's end takes to drop it, so its caller chooses.
int CheckFiles(const QStringList &files, int release, QIODevice &in, QTextStream &out, QTextStream &err,
               FileCheck &last);

// The program's last word, whatever it printed: `out` and `err` written out. When `out`
// could not be written (a full disk, a closed pipe), says so on `err`; when either could
// not, returns kCannotCheck, otherwise exitCode.
int FinishOutput(int exitCode, QTextStream &out, QTextStream &err);

} // namespace check
