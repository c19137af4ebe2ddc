#include "document/save_file.h"

#include "document/write_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace document {

namespace {

QString failure(const QString &path, QFileDevice::FileError error, const QString &errorString)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("SaveOutput", "无法保存到「%1」：%2。（%3）")
        .arg(shown, WriteFailureReason(path, error, errorString), errorString);
}

} // namespace

std::optional<QString> SaveFile(const QString &path, const QByteArray &bytes)
{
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

} // namespace document
