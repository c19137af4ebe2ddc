#include "document/regular_file.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace document {

#ifdef Q_OS_WIN

OpenOutcome OpenRegularFile(const QString &path, QFile &file)
{
    if (!file.open(QIODevice::ReadOnly))
        return OpenOutcome::Failed;
    // A pipe or a device (CON, \\.\pipe\...) is no file on disk.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_DISK) {
        file.close();
        return OpenOutcome::NotAFile;
    }
    return OpenOutcome::Opened;
}

#else

OpenOutcome OpenRegularFile(const QString &path, QFile &file)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // Qt's own open, for its error and text; errno stays the system's.
        file.setFileName(path);
        (void)file.open(QIODevice::ReadOnly | QIODevice::ExistingOnly);
        file.close();
        errno = error;
        return OpenOutcome::Failed;
    }
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return OpenOutcome::NotAFile;
    }
    // An ordinary file never blocks; reads are plain from here.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return OpenOutcome::Failed;
    }
    return OpenOutcome::Opened;
}

#endif

} // namespace document
