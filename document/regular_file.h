#pragma once
// Opening a file for reading only when it is an ordinary file: a named pipe, a device or a
// socket is refused at once, never waited on.

#include <QString>

class QFile;

namespace document {

enum class OpenOutcome {
    Opened,
    NotAFile, // a pipe, device, socket or other special file
    Failed,   // the system refused the open (file.error(), and errno on POSIX, tell why)
};

// Opens the file at path read-only into file. On POSIX it is opened without blocking (a
// pipe with no writer would wait forever), asked what it is, and handed to file.
OpenOutcome OpenRegularFile(const QString &path, QFile &file);

} // namespace document
