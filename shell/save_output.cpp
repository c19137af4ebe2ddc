#include "shell/save_output.h"

#include "document/save_file.h"
#include "shell/fatal.h"
#include "shell/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>

namespace shell {

namespace {

using namespace Qt::StringLiterals;

// The folder the save dialog starts in: the last one used while it exists, else the
// documents folder, else the home folder.
QString startFolder()
{
    const QString last = ProgramSettings().value(QLatin1StringView(kLastSaveFolderKey)).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace

// With no organization set, the program's name stands in for it, so that the file is not
// filed under Qt's "Unknown Organization". On Windows a file too, in %APPDATA% beside the
// kept work, not the registry: all that is the user's stays in one folder.
QSettings ProgramSettings()
{
    const QString program = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
#ifdef Q_OS_WIN
    constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
    constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
    return QSettings(kFormat, QSettings::UserScope, organization.isEmpty() ? program : organization, program);
}

void RememberFolderOf(const QString &filePath)
{
    const QFileInfo chosen(filePath);
    if (chosen.absoluteDir().exists())
        ProgramSettings().setValue(QLatin1StringView(kLastSaveFolderKey), chosen.absolutePath());
}

std::optional<QString> SaveOutputTo(const QString &path, const QPlainTextEdit *box)
{
    const QByteArray bytes = ObtainOrFail([box] { return ReadText(box).toUtf8(); });
    return document::SaveFile(path, bytes);
}

QString AskWithFileDialog(QWidget *parent, const QString &suggestedPath)
{
    QFileDialog dialog(parent, QCoreApplication::translate("SaveOutput", "保存为"), suggestedPath,
                       QCoreApplication::translate("SaveOutput", "YAML 文件 (*.yml *.yaml);;所有文件 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"yml"_s); // a name typed without one becomes name.yml
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString ChooseSavePath(QWidget *parent, const AskSavePath &ask, const QString &suggestedName)
{
    const QString path = ask(parent, QDir(startFolder()).filePath(suggestedName));
    // The folder picked is where the user works, whether or not the save succeeds.
    if (!path.isEmpty())
        RememberFolderOf(path);
    return path;
}

QString AskOpenPath(QWidget *parent)
{
    QFileDialog dialog(parent, QCoreApplication::translate("SaveOutput", "打开"), startFolder(),
                       QCoreApplication::translate("SaveOutput", "YAML 文件 (*.yml *.yaml);;所有文件 (*)"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const QString path = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (!path.isEmpty())
        RememberFolderOf(path);
    return path;
}

void ShowSaveFailure(QWidget *parent, const QString &reason)
{
    QMessageBox::warning(parent, QCoreApplication::translate("SaveOutput", "保存失败"), reason);
}

bool SaveOutputAs(QWidget *parent, const QPlainTextEdit *box, const AskSavePath &ask)
{
    const QString path = ChooseSavePath(parent, ask);
    if (path.isEmpty())
        return false;
    if (const std::optional<QString> reason = SaveOutputTo(path, box)) {
        ShowSaveFailure(parent, *reason);
        return false;
    }
    return true;
}

} // namespace shell
