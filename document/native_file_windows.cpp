#include "document/native_file.h"

#include <QDir>
#include <cerrno>
#include <string>
#include <windows.h>

namespace document {

namespace {

HANDLE asHandle(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// The errno value nearest Windows' error, for the reasons the user is told.
int nearestErrno(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
#ifdef EDQUOT
    case ERROR_DISK_QUOTA_EXCEEDED:
        return EDQUOT;
#endif
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return EBUSY;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        return ENOENT;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
        return EINVAL;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    default:
        return EIO;
    }
}

QString systemWords(DWORD error)
{
    wchar_t *words = nullptr;
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM
                                            | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, error, 0, reinterpret_cast<wchar_t *>(&words), 0, nullptr);
    QString text = length ? QString::fromWCharArray(words, int(length)).trimmed() : QString::number(error);
    LocalFree(words);
    if (text.endsWith(u'.') || text.endsWith(u'。'))
        text.chop(1); // the message adds its own
    return text;
}

// Others may read and write the file meanwhile, as they could before; and the file may be
// replaced or removed while open (ReplaceFileW then takes its place).
constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

SystemError LastSystemError()
{
    const DWORD error = GetLastError();
    return {nearestErrno(error), systemWords(error)};
}

bool NativeFile::open(const QString &path, Access access)
{
    close();
    m_path = path;
    // A file open for writing is also asked how many names it has (ReplacementCanKeepIdentity).
    const DWORD rights = access == Access::Read ? GENERIC_READ : GENERIC_WRITE | FILE_READ_ATTRIBUTES;
    // A read-only file is refused for writing by its attribute, as Windows itself does
    // (Wine run by root would open it all the same).
    const DWORD attributes = GetFileAttributesW(nativePath(path).c_str());
    if (access == Access::Write && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) {
        SetLastError(ERROR_ACCESS_DENIED);
        m_handle = reinterpret_cast<qintptr>(INVALID_HANDLE_VALUE);
        return failed();
    }
    const HANDLE handle = CreateFileW(nativePath(path).c_str(), rights, kSharing, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    m_handle = reinterpret_cast<qintptr>(handle);
    return handle != INVALID_HANDLE_VALUE || failed();
}

bool NativeFile::createNew(const QString &path, Readers)
{
    // Windows gives a new file the folder's permissions; the replaced file's are carried
    // over by ReplaceFileW, and a backup in the user's cache folder is the user's alone.
    close();
    m_path = path;
    const HANDLE handle = CreateFileW(nativePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    m_handle = reinterpret_cast<qintptr>(handle);
    return handle != INVALID_HANDLE_VALUE || failed();
}

bool NativeFile::readAll(QByteArray *bytes)
{
    bytes->clear();
    char buffer[64 * 1024];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(asHandle(m_handle), buffer, sizeof buffer, &got, nullptr))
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
        const DWORD chunk = DWORD(qMin<qsizetype>(left, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(asHandle(m_handle), next, chunk, &written, nullptr))
            return failed();
        next += written;
        left -= written;
    }
    return true;
}

bool NativeFile::truncate()
{
    LARGE_INTEGER start{};
    return (SetFilePointerEx(asHandle(m_handle), start, nullptr, FILE_BEGIN) && SetEndOfFile(asHandle(m_handle)))
        || failed();
}

bool NativeFile::sync()
{
    return FlushFileBuffers(asHandle(m_handle)) || failed();
}

void NativeFile::close()
{
    if (isOpen())
        CloseHandle(asHandle(m_handle));
    m_handle = -1;
}

bool NativeFile::isOpen() const
{
    return asHandle(m_handle) != INVALID_HANDLE_VALUE;
}

bool NativeFile::failed()
{
    m_error = LastSystemError();
    return false;
}

} // namespace document
