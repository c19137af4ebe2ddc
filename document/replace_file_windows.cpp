#include "document/replace_file.h"

#include <QDir>
#include <QFileInfo>
#include <string>
#include <windows.h>

namespace document {

namespace {

std::wstring nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

} // namespace

bool ReplacementCanKeepIdentity(const NativeFile &old)
{
    BY_HANDLE_FILE_INFORMATION information;
    return GetFileInformationByHandle(reinterpret_cast<HANDLE>(old.handle()), &information)
        && information.nNumberOfLinks == 1;
}

bool GiveIdentity(const QString &, NativeFile &)
{
    return true; // ReplaceFileW carries the old file's attributes, security and streams over
}

bool ReplaceWithNewFile(const QString &replacement, const QString &target, SystemError *error, QString *earlierKeptAt)
{
    earlierKeptAt->clear();
    // The old file is moved to a name of its own first: without one, a replacement that
    // cannot be moved in leaves no old file at all.
    const QString aside = replacement + QStringLiteral(".old");
    if (ReplaceFileW(nativePath(target).c_str(), nativePath(replacement).c_str(), nativePath(aside).c_str(), 0,
                     nullptr, nullptr)) {
        DeleteFileW(nativePath(aside).c_str());
        return true;
    }
    const DWORD refusal = GetLastError();
    *error = LastSystemError();
    if (refusal == ERROR_UNABLE_TO_MOVE_REPLACEMENT_2
        && !MoveFileExW(nativePath(aside).c_str(), nativePath(target).c_str(), MOVEFILE_WRITE_THROUGH)
        && QFileInfo::exists(aside))
        *earlierKeptAt = aside; // the old file was moved aside and cannot be moved back
    return false;
}

bool MoveNewFile(const QString &made, const QString &path, SystemError *error)
{
    if (MoveFileExW(nativePath(made).c_str(), nativePath(path).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    *error = LastSystemError();
    return false;
}

} // namespace document
