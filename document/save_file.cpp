#include "document/save_file.h"

#include "document/native_file.h"
#include "document/replace_file.h"
#include "document/save_in_place.h"
#include "document/write_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <cerrno>

namespace document {

namespace {

QString told(const QString &path, const WriteFailure &failure)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    const QString reason = WriteFailureReason(path, failure.step, failure.error);
    if (failure.earlierKeptAt.isEmpty())
        return QCoreApplication::translate("SaveOutput", "无法保存到「%1」：%2。（%3）").arg(shown, reason, failure.error.text);
    return QCoreApplication::translate("SaveOutput", "无法保存到「%1」：%2，原来的内容也没能放回。（%3）原来的内容保存在「%4」。")
        .arg(shown, reason, failure.error.text, QDir::toNativeSeparators(failure.earlierKeptAt));
}

WriteFailure failedAt(WriteStep step, int code)
{
    return {step, {code, qt_error_string(code)}, QString()};
}

// The file a save writes: the file at path, or the one its symbolic links lead to, which
// may not exist yet. The links stay links. Nothing for links that lead round in a circle.
std::optional<QString> followLinks(const QString &path)
{
    QFileInfo info(path);
    for (int hops = 0; hops < 40; ++hops) {
        if (!info.isSymbolicLink())
            return info.absoluteFilePath();
        info = QFileInfo(info.symLinkTarget());
    }
    return std::nullopt;
}

// How a new file, written beside the target and put in its place, went.
struct Replacement
{
    enum Outcome {
        Saved,
        Failed,
        // It could not have all that the target has, or not be made beside it: the target
        // is as it was, and is to be written in place.
        NotKept,
    } outcome;
    WriteFailure failure{};
};

Replacement replaceWhole(const QString &target, const QByteArray &bytes, bool targetExists)
{
    const QFileInfo info(target);
    NativeFile made;
    // The bytes of a file that exists are its readers' only: the new file gets them once
    // it has the old one's owner, group, mode and ACLs.
    const NativeFile::Readers readers = targetExists ? NativeFile::Readers::OwnerOnly : NativeFile::Readers::Usual;
    if (!made.create(info.absolutePath(), info.fileName().left(60) + u'.', QString(), readers)) {
        if (targetExists)
            return {Replacement::NotKept};
        return {Replacement::Failed, {WriteStep::MakeFile, made.error(), QString()}};
    }
    auto removeMade = qScopeGuard([&made] {
        made.close();
        QFile::remove(made.path());
    });
    if (targetExists && !GiveIdentity(target, made))
        return {Replacement::NotKept};
    if (!made.writeAll(bytes) || !made.sync())
        return {Replacement::Failed, {WriteStep::Write, made.error(), QString()}};
    made.close();
    SystemError error;
    QString earlierKeptAt;
    if (targetExists ? ReplaceWithNewFile(made.path(), target, &error, &earlierKeptAt)
                     : MoveNewFile(made.path(), target, &error)) {
        removeMade.dismiss();
        return {Replacement::Saved};
    }
    if (!targetExists || !earlierKeptAt.isEmpty())
        return {Replacement::Failed, {WriteStep::Replace, error, earlierKeptAt}};
    return {Replacement::NotKept};
}

} // namespace

std::optional<QString> SaveFile(const QString &path, const QByteArray &bytes)
{
#ifdef ELOOP
    constexpr int kCircle = ELOOP;
#else
    constexpr int kCircle = EINVAL;
#endif
    const std::optional<QString> target = followLinks(path);
    if (!target)
        return told(path, failedAt(WriteStep::OpenFile, kCircle));
    const QFileInfo info(*target);
    if (!info.exists()) {
        const Replacement made = replaceWhole(*target, bytes, false);
        return made.outcome == Replacement::Saved ? std::nullopt : std::optional(told(path, made.failure));
    }
    if (!info.isFile())
        return told(path, failedAt(WriteStep::OpenFile, info.isDir() ? EISDIR : EINVAL));

    // Opened for writing first: a file the user may not write is refused, even where the
    // folder would let a new file take its place.
    NativeFile old;
    if (!old.open(*target, NativeFile::Access::Write))
        return told(path, {WriteStep::OpenFile, old.error(), QString()});
    const bool keepable = ReplacementCanKeepIdentity(old);
    old.close();
    if (keepable) {
        const Replacement replaced = replaceWhole(*target, bytes, true);
        if (replaced.outcome == Replacement::Saved)
            return std::nullopt;
        if (replaced.outcome == Replacement::Failed)
            return told(path, replaced.failure);
    }
    if (const std::optional<WriteFailure> failed = WriteInPlace(*target, bytes))
        return told(path, *failed);
    return std::nullopt;
}

} // namespace document
