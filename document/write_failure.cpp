#include "document/write_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cerrno>
#include <optional>

namespace document {

namespace {

// The system's reasons a write fails, by errno. Where Qt made the call, by the text it
// reports: Qt words a failed system call as qt_error_string(errno), so the text tells the
// errno apart without reading errno itself, which later calls may already have changed.
struct SystemReason
{
    int error;
    const char *reason; // translated in the SaveOutput context
};

constexpr SystemReason kSystemReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("SaveOutput", "磁盘已满")},
#ifdef EDQUOT
    {EDQUOT, QT_TRANSLATE_NOOP("SaveOutput", "已用完磁盘配额")},
#endif
    {EROFS, QT_TRANSLATE_NOOP("SaveOutput", "所在位置是只读的")},
    {EACCES, QT_TRANSLATE_NOOP("SaveOutput", "没有写入权限")},
    {EPERM, QT_TRANSLATE_NOOP("SaveOutput", "没有写入权限")},
    {ENOENT, QT_TRANSLATE_NOOP("SaveOutput", "这个位置不能新建文件")}, // the folder exists (checked first), as in /proc
    {ENOTDIR, QT_TRANSLATE_NOOP("SaveOutput", "路径中有一级不是文件夹")},
    {EISDIR, QT_TRANSLATE_NOOP("SaveOutput", "这是一个文件夹，不是文件")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SaveOutput", "文件名太长")},
    {EINVAL, QT_TRANSLATE_NOOP("SaveOutput", "文件名无效")},
    {EIO, QT_TRANSLATE_NOOP("SaveOutput", "读写磁盘时出错")},
    {EBUSY, QT_TRANSLATE_NOOP("SaveOutput", "文件正被占用")},
    {ETXTBSY, QT_TRANSLATE_NOOP("SaveOutput", "文件正被占用")},
    {EMFILE, QT_TRANSLATE_NOOP("SaveOutput", "同时打开的文件太多")},
    {ENFILE, QT_TRANSLATE_NOOP("SaveOutput", "同时打开的文件太多")},
};

// The nearest of path's folders, itself first, that exists as anything.
QFileInfo nearestExisting(const QString &path)
{
    QFileInfo info(path);
    while (!info.exists()) {
        const QString up = info.absolutePath();
        if (up == info.absoluteFilePath())
            break; // the root
        info = QFileInfo(up);
    }
    return info;
}

// What the file system shows at path that no file can be written there, if anything: a
// folder or a device in its place, or no folder to hold it.
std::optional<QString> reasonInSight(const QFileInfo &target)
{
    if (target.isDir())
        return QCoreApplication::translate("SaveOutput", "这是一个文件夹，不是文件");
    if (target.exists() && !target.isFile()) // a device, a pipe
        return QCoreApplication::translate("SaveOutput", "这不是普通的文件");
    if (!target.absoluteDir().exists()) {
        return nearestExisting(target.absolutePath()).isDir()
            ? QCoreApplication::translate("SaveOutput", "文件夹不存在")
            : QCoreApplication::translate("SaveOutput", "路径中有一级不是文件夹");
    }
    return std::nullopt;
}

std::optional<QString> systemReason(int code)
{
    for (const SystemReason &known : kSystemReasons) {
        if (code == known.error)
            return QCoreApplication::translate("SaveOutput", known.reason);
    }
    return std::nullopt;
}

// Permission denied, said of what the step touched: making a file is the folder's to
// allow, writing over one the file's own.
std::optional<QString> deniedReason(WriteStep step)
{
    switch (step) {
    case WriteStep::MakeFile:
        return QCoreApplication::translate("SaveOutput", "文件夹是只读的");
    case WriteStep::OpenFile:
        return QCoreApplication::translate("SaveOutput", "文件是只读的");
    case WriteStep::ReadFile:
        return QCoreApplication::translate("SaveOutput", "没有读取这个文件的权限");
    case WriteStep::MakeBackup:
    case WriteStep::Write:
    case WriteStep::Replace:
        break;
    }
    return std::nullopt;
}

} // namespace

QString WriteFailureReason(const QString &path, WriteStep step, const SystemError &error)
{
    const QFileInfo target(path);
    if (const std::optional<QString> inSight = reasonInSight(target))
        return *inSight;
    if (error.code == EACCES || error.code == EPERM) {
        if (const std::optional<QString> denied = deniedReason(step))
            return *denied;
    }
    // A backup is made elsewhere when it cannot be made beside the file: only a full disk
    // is worth telling about it, as the file itself is not the cause.
    const bool noRoom = error.code == ENOSPC
#ifdef EDQUOT
        || error.code == EDQUOT
#endif
        ;
    if (step == WriteStep::MakeBackup && !noRoom)
        return QCoreApplication::translate("SaveOutput", "无法为原来的内容做备份");
    if (const std::optional<QString> known = systemReason(error.code))
        return *known;
    switch (step) {
    case WriteStep::MakeFile:
        return QCoreApplication::translate("SaveOutput", "无法在这里新建文件");
    case WriteStep::Write:
        return QCoreApplication::translate("SaveOutput", "写入文件时出错");
    case WriteStep::Replace:
        return QCoreApplication::translate("SaveOutput", "无法替换原来的文件");
    case WriteStep::OpenFile:
    case WriteStep::ReadFile:
    case WriteStep::MakeBackup:
        break;
    }
    return QCoreApplication::translate("SaveOutput", "保存时出错");
}

QString WriteFailureReason(const QString &path, QFileDevice::FileError error, const QString &errorString)
{
    const QFileInfo target(path);
    if (const std::optional<QString> inSight = reasonInSight(target))
        return *inSight;
    // Qt refuses to replace a file it may not write to, before writing anything.
    if (target.exists() && !target.isWritable())
        return QStorageInfo(target.absolutePath()).isReadOnly()
            ? QCoreApplication::translate("SaveOutput", "所在位置是只读的")
            : QCoreApplication::translate("SaveOutput", "文件是只读的");
    for (const SystemReason &known : kSystemReasons) {
        if (errorString == qt_error_string(known.error))
            return QCoreApplication::translate("SaveOutput", known.reason);
    }
    switch (error) {
    case QFileDevice::OpenError:
        return QCoreApplication::translate("SaveOutput", "无法在这里新建文件");
    case QFileDevice::WriteError:
        return QCoreApplication::translate("SaveOutput", "写入文件时出错");
    case QFileDevice::RenameError:
        return QCoreApplication::translate("SaveOutput", "无法替换原来的文件");
    default:
        return QCoreApplication::translate("SaveOutput", "保存时出错");
    }
}

} // namespace document
