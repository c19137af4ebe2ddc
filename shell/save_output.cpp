#include "shell/save_output.h"

#include "shell/fatal.h"
#include "shell/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>
#include <cerrno>

namespace shell {

namespace {

using namespace Qt::StringLiterals;

// The system's reasons a write fails, by the text Qt reports for them. Qt words a failed
// system call as qt_error_string(errno), so the text tells the errno apart without
// reading errno itself, which later calls may already have changed.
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

// Why saving to path failed, in a few plain words. What the file system looks like now
// answers first, as it does on every system; then the text of the system's error; last,
// the step of the save that failed.
QString shortReason(const QString &path, QFileDevice::FileError error, const QString &errorString)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QCoreApplication::translate("SaveOutput", "这是一个文件夹，不是文件");
    if (!target.absoluteDir().exists()) {
        return nearestExisting(target.absolutePath()).isDir()
            ? QCoreApplication::translate("SaveOutput", "文件夹不存在")
            : QCoreApplication::translate("SaveOutput", "路径中有一级不是文件夹");
    }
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

QString failure(const QString &path, QFileDevice::FileError error, const QString &errorString)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("SaveOutput", "无法保存到「%1」：%2。（%3）")
        .arg(shown, shortReason(path, error, errorString), errorString);
}

// The program's own settings. With no organization set, the program's name stands in for
// it, so that the file is not filed under Qt's "Unknown Organization".
QSettings programSettings()
{
    const QString program = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    return QSettings(QSettings::UserScope, organization.isEmpty() ? program : organization, program);
}

// The folder the save dialog starts in: the last one used while it exists, else the
// documents folder, else the home folder.
QString startFolder()
{
    const QString last = programSettings().value(QLatin1StringView(kLastSaveFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

std::optional<QString> SaveOutputTo(const QString &path, const QPlainTextEdit *box)
{
    const QByteArray bytes = ObtainOrFail([box] { return ReadText(box).toUtf8(); });
    // Written beside the file under another name and renamed over it when complete; never
    // written in place, where a failure halfway would leave the file cut short.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return failure(path, file.error(), file.errorString());
    // Each error is read at once, as closing the file may clear its text. The bytes are
    // flushed here because commit may rename a file whose last bytes never reached the
    // disk (Qt 6.4 does, when the disk is full). A file left uncommitted is removed when
    // it goes out of scope; the earlier file is untouched.
    if (file.write(bytes) != bytes.size() || !file.flush())
        return failure(path, file.error(), file.errorString());
    if (!file.commit())
        return failure(path, file.error(), file.errorString());
    return std::nullopt;
}

QString AskWithFileDialog(QWidget *parent, const QString &suggestedPath)
{
    QFileDialog dialog(parent, QCoreApplication::translate("SaveOutput", "保存为"), suggestedPath,
                       QCoreApplication::translate("SaveOutput", "YAML 文件 (*.yml *.yaml);;所有文件 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"yml"_s); // a name typed without one becomes name.yml
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool SaveOutputAs(QWidget *parent, const QPlainTextEdit *box, const AskSavePath &ask)
{
    const QString path = ask(parent, QDir(startFolder()).filePath(QLatin1StringView(kSuggestedFileName)));
    if (path.isEmpty())
        return false;
    // The folder picked is where the user works, whether or not this save succeeds.
    const QFileInfo chosen(path);
    if (chosen.absoluteDir().exists())
        programSettings().setValue(QLatin1StringView(kLastSaveFolderKey), chosen.absolutePath());
    if (const std::optional<QString> reason = SaveOutputTo(path, box)) {
        QMessageBox::warning(parent, QCoreApplication::translate("SaveOutput", "保存失败"), *reason);
        return false;
    }
    return true;
}

} // namespace shell
