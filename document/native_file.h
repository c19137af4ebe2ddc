#pragma once
// A file as a save handles it, through the system's own calls (native_file_posix.cpp,
// native_file_windows.cpp): a save must know the system's error at each step and must
// have its bytes on the disk before it replaces or removes anything, which QFile does not
// tell or do.

#include "document/write_failure.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace document {

// The error of the system call that has just failed.
SystemError LastSystemError();

class NativeFile
{
public:
    enum class Access { Read, Write };
    // Who may read a file made new: whoever the folder and the user's settings let read a
    // new file (a file the user saves), or its owner alone (a copy of a file whose readers
    // are set once it is complete, or a backup).
    enum class Readers { Usual, OwnerOnly };

    NativeFile() = default;
    ~NativeFile() { close(); }
    NativeFile(const NativeFile &) = delete;
    NativeFile &operator=(const NativeFile &) = delete;

    // Opens the file at path as it is: neither made nor cut short.
    bool open(const QString &path, Access access);
    // Makes a new file in folder, named prefix, six random letters and digits, suffix, and
    // opens it for writing.
    bool create(const QString &folder, const QString &prefix, const QString &suffix, Readers readers);
    // Makes the file at path, which must not exist yet, and opens it for writing.
    bool createNew(const QString &path, Readers readers);

    bool readAll(QByteArray *bytes);
    bool writeAll(const QByteArray &bytes);
    // Cuts the file to nothing; the next write starts at its beginning.
    bool truncate();
    // Returns once the file's bytes and size are on the disk.
    bool sync();
    void close();

    bool isOpen() const;
    const QString &path() const { return m_path; }
    // The last failed call's error.
    const SystemError &error() const { return m_error; }
    // The file descriptor, or the Windows HANDLE.
    qintptr handle() const { return m_handle; }

private:
    bool failed(); // records the system's error for the call that just failed; false

    qintptr m_handle = -1;
    QString m_path;
    SystemError m_error;
};

} // namespace document
