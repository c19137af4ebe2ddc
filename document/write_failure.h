#pragma once
// Why writing a file failed, in a few plain words, for whoever tells the user: a save, or
// the keeping of the box's text.

#include <QFileDevice>
#include <QString>

namespace document {

// A system call's failure: its errno value (a Windows error is given the nearest one) and
// the system's own words for it.
struct SystemError
{
    int code = 0;
    QString text;
};

// The step of a save the system refused; the same error means another thing at each
// (permission denied making a file: the folder's; opening one: the file's).
enum class WriteStep {
    MakeFile,   // a new file in the target's folder
    OpenFile,   // the file already there, for writing
    ReadFile,   // the file already there, for its bytes
    MakeBackup, // the copy of those bytes kept while the file is written in place
    Write,      // the bytes, to the disk
    Replace,    // the new file put in the old one's place
};

// A save that failed: the step, the system's error, and where the file's earlier bytes are
// kept when they could not be put back (else empty).
struct WriteFailure
{
    WriteStep step;
    SystemError error;
    QString earlierKeptAt;
};

// Why writing to path failed ("磁盘已满", "所在位置是只读的"): what the file system looks
// like now answers first, as it does on every system; then the system's error text as Qt
// gave it (errorString); last, the step of the write that failed (error).
QString WriteFailureReason(const QString &path, QFileDevice::FileError error, const QString &errorString);

// Why a save's step failed with the system's error: a missing folder or a folder at path
// answers first, then the error at that step.
QString WriteFailureReason(const QString &path, WriteStep step, const SystemError &error);

} // namespace document
