#include "item_editor/file_prompts.h"

#include "shell/save_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

namespace item_editor {

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("FilePrompts", text);
}

// A yes-or-no question whose Esc answers no.
bool Ask(QWidget *parent, const char *name, const QString &title, const QString &text, const QString &yes,
         const QString &no)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
    box.setObjectName(QLatin1StringView(name));
    QPushButton *accept = box.addButton(yes, QMessageBox::AcceptRole);
    accept->setObjectName(QStringLiteral("yes"));
    QPushButton *reject = box.addButton(no, QMessageBox::RejectRole);
    reject->setObjectName(QStringLiteral("no"));
    box.setDefaultButton(reject);
    box.setEscapeButton(reject);
    box.exec();
    return box.clickedButton() == accept;
}

QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

FilePrompts MessageBoxPrompts()
{
    FilePrompts prompts;
    prompts.askOpenPath = shell::AskOpenPath;
    prompts.askSavePath = shell::AskWithFileDialog;
    prompts.agreeToUtf8 = [](QWidget *parent, const QString &path) {
        return Ask(parent, "agreeToUtf8Prompt", Tr("改存为 UTF-8"),
                   Tr("「%1」是按 GB18030（ANSI）读入的。服务器只按 UTF-8 读取文件，所以保存时会把它写成 UTF-8，"
                      "这样服务器才能正确显示其中的中文。以后保存这个文件不再询问。")
                       .arg(Shown(path)),
                   Tr("保存为 UTF-8"), Tr("取消"));
    };
    prompts.overwriteChangeOnDisk = [](QWidget *parent, const QString &path) {
        return Ask(parent, "overwriteChangePrompt", Tr("文件已在磁盘上被修改"),
                   Tr("「%1」在读入之后被别的程序改过了。保存会用输出框的内容覆盖那些修改。").arg(Shown(path)),
                   Tr("仍然覆盖"), Tr("不保存"));
    };
    prompts.readAgainOverChanges = [](QWidget *parent, const QString &path) {
        return Ask(parent, "readAgainPrompt", Tr("文件已在磁盘上被修改"),
                   Tr("「%1」在磁盘上被别的程序改过了，而输出框里有尚未保存的修改。"
                      "重新读入会换成磁盘上的内容（可以用 Ctrl+Z 撤销）。")
                       .arg(Shown(path)),
                   Tr("重新读入"), Tr("保留输出框的内容"));
    };
    prompts.continueWithFile = [](QWidget *parent, const QString &path) {
        return Ask(parent, "continueWithFilePrompt", Tr("继续编辑文件"),
                   Tr("恢复的内容来自「%1」。要继续编辑这个文件吗？之后按 Ctrl+S 会把输出框的内容保存回这个文件。")
                       .arg(Shown(path)),
                   Tr("继续编辑这个文件"), Tr("不用"));
    };
    prompts.tellFailure = [](QWidget *parent, const QString &title, const QString &reason) {
        QMessageBox::warning(parent, title, reason);
    };
    return prompts;
}

} // namespace item_editor
