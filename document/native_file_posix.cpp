/*
 * Wraps a POSIX file descriptor in NativeFile. open and createNew close any earlier descriptor,
 * record the path and open a new one. readAll, writeAll, truncate and sync act on that descriptor.
 * When any of these fails, failed() stores errno's code and text and returns false, so each can
 * end in "|| failed()". A call interrupted by a signal (EINTR) is retried.
 */
#include "document/native_file.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace document {

SystemError LastSystemError()
{
    // errno is copied before qt_error_string runs, because any further library call may overwrite
    // it.
    const int code = errno;
    return {code, qt_error_string(code)};
}

bool NativeFile::open(const QString &path, Access access)
{
    // Closing first keeps a second open on the same object from leaking the earlier descriptor.
    close();
    m_path = path;
    const int flags = (access == Access::Read ? O_RDONLY : O_WRONLY) | O_CLOEXEC | O_NOCTTY;
    do
        m_handle = ::open(QFile::encodeName(path).constData(), flags);
    while (m_handle < 0 && errno == EINTR);
    return m_handle >= 0 || failed();
}

bool NativeFile::createNew(const QString &path, Readers readers)
{
    close();
    m_path = path;
    // The user's umask and the folder's default ACL still apply, as to any new file.
    const mode_t mode = readers == Readers::Usual ? 0666 : 0600;
    do
        m_handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    while (m_handle < 0 && errno == EINTR);
    return m_handle >= 0 || failed();
}

bool NativeFile::readAll(QByteArray *bytes)
{
    bytes->clear();
    // The file is read in 64 KiB chunks until read returns 0, which marks the end of the file.
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(int(m_handle), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed();
        if (got == 0)
            return true;
        bytes->append(buffer, got);
    }
}

bool NativeFile::writeAll(const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was written: 100000
        // bytes, 65536 written, leaves 34464 for the next call.
        const ssize_t written = ::write(int(m_handle), next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return failed();
        next += written;
        left -= written;
    }
    return true;
}

bool NativeFile::truncate()
{
    // The rewind matters: after ftruncate alone the offset stays where it was, and the next
    // writeAll would leave a gap of zeros before the new bytes.
    return (::ftruncate(int(m_handle), 0) == 0 && ::lseek(int(m_handle), 0, SEEK_SET) == 0) || failed();
}

bool NativeFile::sync()
{
    return ::fsync(int(m_handle)) == 0 || failed();
}

void NativeFile::close()
{
    if (m_handle >= 0)
        ::close(int(m_handle)); // a write's errors are known from fsync, before this
    // Setting -1 makes a second close do nothing and makes isOpen false.
    m_handle = -1;
}

bool NativeFile::isOpen() const
{
    return m_handle >= 0;
}

bool NativeFile::failed()
{
    m_error = LastSystemError();
    return false;
}

} // namespace document
