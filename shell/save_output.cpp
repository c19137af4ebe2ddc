#include "shell/save_output.h"

#include "shell/fatal.h"
#include "shell/texts.h"
#include "shell/write_failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace shell {

namespace {

using namespace Qt::StringLiterals;

QString failure(const QString &path, QFileDevice::FileError error, const QString &errorString)
{
    const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    return QCoreApplication::translate("SaveOutput", "无法保存到「%1」：%2。（%3）")
        .arg(shown, WriteFailureReason(path, error, errorString), errorString);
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
