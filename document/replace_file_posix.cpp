#include "document/replace_file.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace document {

namespace {

#ifdef Q_OS_LINUX
// The names of a file's extended attributes, POSIX ACLs among them (system.posix_acl_*),
// by list(buffer, size) as listxattr and flistxattr take them. None on a file system
// without them.
template<typename List>
std::optional<QList<QByteArray>> attributeNames(List list)
{
    QByteArray names;
    for (;;) {
        const ssize_t size = list(nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP ? std::optional(QList<QByteArray>()) : std::nullopt;
        names.resize(size);
        const ssize_t got = list(names.data(), size_t(names.size()));
        if (got >= 0) {
            names.truncate(got);
            break;
        }
        if (errno != ERANGE) // ERANGE: one was added meanwhile
            return std::nullopt;
    }
    QList<QByteArray> split = names.split('\0');
    split.removeAll(QByteArray());
    return split;
}

template<typename Get>
std::optional<QByteArray> attributeValue(Get get)
{
    QByteArray value;
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        value.resize(size);
        const ssize_t got = get(value.data(), size_t(value.size()));
        if (got >= 0) {
            value.truncate(got);
            return value;
        }
        if (errno != ERANGE)
            return std::nullopt;
    }
}

// The replacement gets the old file's attributes and no others: a new file in a folder
// with a default ACL was given an ACL of its own, which the old file may not have had.
// One already set to the same value is left alone, as setting some (an SELinux label)
// may take rights that the user lacks.
bool copyExtendedAttributes(const QByteArray &oldPath, int replacement)
{
    const std::optional<QList<QByteArray>> oldNames =
        attributeNames([&](char *names, size_t size) { return listxattr(oldPath.constData(), names, size); });
    const std::optional<QList<QByteArray>> newNames =
        attributeNames([&](char *names, size_t size) { return flistxattr(replacement, names, size); });
    if (!oldNames || !newNames)
        return false;
    for (const QByteArray &name : *newNames) {
        if (!oldNames->contains(name) && fremovexattr(replacement, name.constData()) != 0)
            return false;
    }
    for (const QByteArray &name : *oldNames) {
        const std::optional<QByteArray> value = attributeValue(
            [&](void *data, size_t size) { return getxattr(oldPath.constData(), name.constData(), data, size); });
        if (!value)
            return false;
        const std::optional<QByteArray> had = newNames->contains(name)
            ? attributeValue(
                  [&](void *data, size_t size) { return fgetxattr(replacement, name.constData(), data, size); })
            : std::nullopt;
        if (had != value && fsetxattr(replacement, name.constData(), value->constData(), size_t(value->size()), 0) != 0)
            return false;
    }
    return true;
}
#else
// Where extended attributes are not read here, a file is never replaced: it may have some.
bool copyExtendedAttributes(const QByteArray &, int)
{
    return false;
}
#endif

// The folder's entry of a renamed file reaches the disk only with the folder itself.
void syncFolderOf(const QString &path)
{
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

bool ReplacementCanKeepIdentity(const NativeFile &old)
{
    struct stat status;
    if (::fstat(int(old.handle()), &status) != 0)
        return false;
    const uid_t user = ::geteuid();
    return S_ISREG(status.st_mode) && status.st_nlink == 1 && (status.st_uid == user || user == 0);
}

bool GiveIdentity(const QString &oldPath, NativeFile &replacement)
{
    const QByteArray old = QFile::encodeName(oldPath);
    const int fd = int(replacement.handle());
    struct stat had, has;
    if (::stat(old.constData(), &had) != 0 || ::fstat(fd, &has) != 0)
        return false;
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits,
    // which the mode then sets again; the mode last, as setting an ACL changes it.
    if ((has.st_uid != had.st_uid || has.st_gid != had.st_gid) && ::fchown(fd, had.st_uid, had.st_gid) != 0)
        return false;
    return copyExtendedAttributes(old, fd) && ::fchmod(fd, had.st_mode & 07777) == 0;
}

bool ReplaceWithNewFile(const QString &replacement, const QString &target, SystemError *error, QString *earlierKeptAt)
{
    earlierKeptAt->clear(); // rename replaces in one step or not at all
    if (::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(target).constData()) != 0) {
        *error = LastSystemError();
        return false;
    }
    syncFolderOf(target);
    return true;
}

bool MoveNewFile(const QString &made, const QString &path, SystemError *error)
{
    QString earlierKeptAt;
    return ReplaceWithNewFile(made, path, error, &earlierKeptAt);
}

} // namespace document
