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
