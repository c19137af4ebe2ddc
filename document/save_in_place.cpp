#include "document/save_in_place.h"

#include "document/native_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace document {

namespace {

// Names the file its own: "items.yml.Ab12Cd.bak", however long the file's name is.
QString backupPrefix(const QString &path)
{
    return QFileInfo(path).fileName().left(60) + u'.';
}

// Copies earlier, the file's bytes, to a backup on the disk, beside the file or else in the
// user's cache folder (where a full disk beside the file may still leave room).
std::optional<WriteFailure> makeBackup(const QString &path, const QByteArray &earlier, NativeFile *backup)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    SystemError error;
    for (const QString &folder : {QFileInfo(path).absolutePath(), cache}) {
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        if (backup->create(folder, backupPrefix(path), QStringLiteral(".bak"), NativeFile::Readers::OwnerOnly)
            && backup->writeAll(earlier) && backup->sync()) {
            backup->close();
            return std::nullopt;
        }
        error = backup->error();
        if (backup->isOpen()) {
            backup->close();
            QFile::remove(backup->path());
        }
    }
    return WriteFailure{WriteStep::MakeBackup, error, QString()};
}

} // namespace

std::optional<WriteFailure> WriteInPlace(const QString &path, const QByteArray &bytes)
{
    NativeFile file;
    if (!file.open(path, NativeFile::Access::Write))
        return WriteFailure{WriteStep::OpenFile, file.error(), QString()};
    NativeFile reader;
    QByteArray earlier;
    if (!reader.open(path, NativeFile::Access::Read) || !reader.readAll(&earlier))
        return WriteFailure{WriteStep::ReadFile, reader.error(), QString()};
    reader.close();
    NativeFile backup;
    if (std::optional<WriteFailure> failed = makeBackup(path, earlier, &backup))
        return failed;

    if (file.truncate() && file.writeAll(bytes) && file.sync()) {
        QFile::remove(backup.path());
        return std::nullopt;
    }
    // The earlier bytes go back from memory: they are the backup's, and reading the backup
    // again is one more thing that could fail.
    const SystemError error = file.error();
    if (file.truncate() && file.writeAll(earlier) && file.sync()) {
        QFile::remove(backup.path());
        return WriteFailure{WriteStep::Write, error, QString()};
    }
    return WriteFailure{WriteStep::Write, error, backup.path()};
}

} // namespace document
