/*
 * Builds the FilePrompts the editor asks its questions through. Each field is filled with a
 * function that shows a modal Qt dialog and turns the button clicked into the answer type the
 * header declares. Message boxes are built by hand, and each box and button gets an object name, a
 * chosen default button and a chosen Esc button. With an Esc button set, closing a box by its
 * frame counts as that button. All texts are translated under the "FilePrompts" context, whether
 * through PromptTexts::tr or QCoreApplication::translate.
 */
#include "item_editor/file_prompts.h"

#include "shell/save_output.h"

#include <QCoreApplication>
#include <QDir>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace item_editor {

namespace {

// The prompts' texts, translated under one context.
class PromptTexts
{
    // The macro gives PromptTexts a static tr() whose context is "FilePrompts", the same context
    // the lambdas below pass to QCoreApplication::translate.
    Q_DECLARE_TR_FUNCTIONS(FilePrompts)
};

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
    // No is both the default and the Esc button, so Enter and Esc both decline; only a click on
    // the yes button returns true.
    box.setDefaultButton(reject);
    box.setEscapeButton(reject);
    box.exec();
    return box.clickedButton() == accept;
}

// Paths are shown with the platform's separators, backslashes on Windows.
QString Shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// Save, don't save or cancel, as editors ask it; Esc cancels, Enter saves.
UnsavedAnswer AskAboutUnsaved(QWidget *parent, const QString &path, UnsavedMoment moment)
{
    QString text;
    // With no path the box holds a text of no file, so the question and the save button (which
    // then leads to asking for a name) read differently.
    if (path.isEmpty())
        text = PromptTexts::tr("输出框里的内容还没有保存到文件，也没有复制。打开另一个文件会换掉它。要先保存到文件吗？");
    else if (moment == UnsavedMoment::Opening)
        text = PromptTexts::tr("「%1」有尚未保存的修改。打开另一个文件会换掉它们。要先保存吗？").arg(Shown(path));
    else
        text = PromptTexts::tr("「%1」有尚未保存的修改。关闭前要保存吗？").arg(Shown(path));
    QMessageBox box(QMessageBox::Warning, PromptTexts::tr("保存修改？"), text, QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("unsavedPrompt"));
    QPushButton *save = box.addButton(path.isEmpty() ? PromptTexts::tr("保存到文件…") : PromptTexts::tr("保存"), QMessageBox::AcceptRole);
    save->setObjectName(QStringLiteral("save"));
    QPushButton *discard = box.addButton(PromptTexts::tr("不保存"), QMessageBox::DestructiveRole);
    discard->setObjectName(QStringLiteral("discard"));
    QPushButton *cancel = box.addButton(PromptTexts::tr("取消"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    // Anything but save or discard, Esc or closing the box included, is Cancel.
    if (box.clickedButton() == save)
        return UnsavedAnswer::Save;
    if (box.clickedButton() == discard)
        return UnsavedAnswer::Discard;
    return UnsavedAnswer::Cancel;
}

// A list of the encodings, each with its reading of the file's first line that is not
// ASCII; Enter takes the selected one (the likeliest), Esc cancels the open.
std::optional<document::Encoding> ChooseEncoding(QWidget *parent, const QString &path,
                                                 const QList<EncodingChoice> &choices)
{
    QStringList items;
    // Each row joins name and preview, so a choice named Big5 with preview p shows as "Big5：p";
    // the row's text is what maps the answer back to its choice.
    for (const EncodingChoice &choice : choices)
        items << PromptTexts::tr("%1：%2").arg(choice.name, choice.preview);
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("chooseEncodingPrompt"));
    dialog.setWindowTitle(PromptTexts::tr("选择文件的编码"));
    dialog.setLabelText(PromptTexts::tr("「%1」不是 UTF-8 编码的，但无法确定它是哪种编码。请选择读出的文字看起来正确的一种"
                           "（保存时会改存为 UTF-8）：")
                            .arg(Shown(path)));
    // A list view shows all choices at once, and the first row starts out selected, so Enter takes
    // the likeliest.
    dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
    dialog.setComboBoxItems(items);
    dialog.setComboBoxEditable(false);
    dialog.setOkButtonText(PromptTexts::tr("按这种编码打开"));
    dialog.setCancelButtonText(PromptTexts::tr("取消"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The picked text is looked up among the rows, so two rows of the same text both map to the
    // first; a text not found gives nullopt, as a cancel does.
    const qsizetype chosen = items.indexOf(dialog.textValue());
    if (chosen < 0)
        return std::nullopt;
    return choices[chosen].encoding;
}

} // namespace

FilePrompts MessageBoxPrompts()
{
    FilePrompts prompts;
    // The path dialogs come from shell, chooseEncoding and askAboutUnsaved are the functions
    // above, and the rest are lambdas here.
    prompts.askOpenPath = shell::AskOpenPath;
    prompts.askSavePath = shell::AskWithFileDialog;
    prompts.chooseEncoding = ChooseEncoding;
    // The message names the path and the encoding the file was read in; only the save button
    // answers true.
    prompts.agreeToUtf8 = [](QWidget *parent, const QString &path, const QString &encoding) {
        return Ask(parent, "agreeToUtf8Prompt", QCoreApplication::translate("FilePrompts", "改存为 UTF-8"),
                   QCoreApplication::translate("FilePrompts", "「%1」是按 %2 编码读入的，输出框里显示的就是这样读出的内容。服务器只按 UTF-8 读取文件，"
                      "所以保存时会把它写成 UTF-8，这样服务器才能正确显示其中的中文等文字。以后保存这个文件不再询问。")
                       .arg(Shown(path), encoding),
                   QCoreApplication::translate("FilePrompts", "保存为 UTF-8"), QCoreApplication::translate("FilePrompts", "取消"));
    };
    prompts.overwriteChangeOnDisk = [](QWidget *parent, const QString &path) {
        return Ask(parent, "overwriteChangePrompt", QCoreApplication::translate("FilePrompts", "文件已在磁盘上被修改"),
                   QCoreApplication::translate("FilePrompts", "「%1」在读入之后被别的程序改过了。保存会用输出框的内容覆盖那些修改。").arg(Shown(path)),
                   QCoreApplication::translate("FilePrompts", "仍然覆盖"), QCoreApplication::translate("FilePrompts", "不保存"));
    };
    // True only for reading again; Enter and Esc keep the box's text.
    prompts.readAgainOverChanges = [](QWidget *parent, const QString &path) {
        return Ask(parent, "readAgainPrompt", QCoreApplication::translate("FilePrompts", "文件已在磁盘上被修改"),
                   QCoreApplication::translate("FilePrompts", "「%1」在磁盘上被别的程序改过了，而输出框里有尚未保存的修改。"
                      "重新读入会换成磁盘上的内容（可以用 Ctrl+Z 撤销）。")
                       .arg(Shown(path)),
                   QCoreApplication::translate("FilePrompts", "重新读入"), QCoreApplication::translate("FilePrompts", "保留输出框的内容"));
    };
    prompts.continueWithFile = [](QWidget *parent, const QString &path) {
        return Ask(parent, "continueWithFilePrompt", QCoreApplication::translate("FilePrompts", "继续编辑文件"),
                   QCoreApplication::translate("FilePrompts", "恢复的内容来自「%1」。要继续编辑这个文件吗？之后按 Ctrl+S 会把输出框的内容保存回这个文件。")
                       .arg(Shown(path)),
                   QCoreApplication::translate("FilePrompts", "继续编辑这个文件"), QCoreApplication::translate("FilePrompts", "不用"));
    };
    prompts.restoreOverChangedFile = [](QWidget *parent, const QString &path) {
        QMessageBox box(QMessageBox::Warning, PromptTexts::tr("文件已在磁盘上被修改"),
                        PromptTexts::tr("恢复的内容来自「%1」，而这个文件在内容保留之后被别的程序改过了。要怎么做？").arg(Shown(path)),
                        QMessageBox::NoButton, parent);
        box.setObjectName(QStringLiteral("restoreOverChangedFilePrompt"));
        QPushButton *keep = box.addButton(PromptTexts::tr("继续编辑这个文件（保存前会再问）"), QMessageBox::AcceptRole);
        keep->setObjectName(QStringLiteral("keepRestored"));
        QPushButton *disk = box.addButton(PromptTexts::tr("改用磁盘上的版本"), QMessageBox::DestructiveRole);
        disk->setObjectName(QStringLiteral("takeDisk"));
        QPushButton *alone = box.addButton(PromptTexts::tr("作为新的未保存内容"), QMessageBox::RejectRole);
        alone->setObjectName(QStringLiteral("newText"));
        // Enter and Esc both give NewText, which keeps the restored text without going on with the
        // file.
        box.setDefaultButton(alone);
        box.setEscapeButton(alone);
        box.exec();
        if (box.clickedButton() == keep)
            return RestoredChoice::KeepRestored;
        if (box.clickedButton() == disk)
            return RestoredChoice::TakeDisk;
        return RestoredChoice::NewText;
    };
    prompts.askAboutUnsaved = AskAboutUnsaved;
    // A plain warning with a single OK button; nothing is returned.
    prompts.tellFailure = [](QWidget *parent, const QString &title, const QString &reason) {
        QMessageBox::warning(parent, title, reason);
    };
    return prompts;
}

} // namespace item_editor
