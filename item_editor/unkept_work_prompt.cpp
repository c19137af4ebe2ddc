/*
 * Runs a modal warning with three buttons and maps the one clicked to UnkeptWorkAnswer. The box
 * and each button get object names to look them up by.
 */
#include "item_editor/unkept_work_prompt.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace item_editor {

UnkeptWorkAnswer AskAboutUnkeptWork(QWidget *parent, const QString &reason)
{
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("UnkeptWorkPrompt", "内容未能保留"),
                    QCoreApplication::translate("UnkeptWorkPrompt",
                                                "输出框最后的修改未能保留（%1），关闭后将会丢失。要先保存到文件吗？")
                        .arg(reason),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("unkeptWorkPrompt"));
    // QT_TRANSLATE_NOOP at the call sites only marks the strings for extraction. The translation
    // itself happens here, in the same context.
    const auto add = [&box](const char *text, QMessageBox::ButtonRole role, const char *name) {
        QPushButton *button = box.addButton(QCoreApplication::translate("UnkeptWorkPrompt", text), role);
        button->setObjectName(QLatin1StringView(name));
        return button;
    };
    QPushButton *save = add(QT_TRANSLATE_NOOP("UnkeptWorkPrompt", "保存到文件…"), QMessageBox::AcceptRole, "save");
    QPushButton *close = add(QT_TRANSLATE_NOOP("UnkeptWorkPrompt", "仍然关闭"), QMessageBox::DestructiveRole, "close");
    QPushButton *stay = add(QT_TRANSLATE_NOOP("UnkeptWorkPrompt", "不关闭"), QMessageBox::RejectRole, "stay");
    // Enter saves and Esc stays.
    box.setDefaultButton(save);
    box.setEscapeButton(stay);
    box.exec();
    if (box.clickedButton() == save)
        return UnkeptWorkAnswer::Save;
    if (box.clickedButton() == close)
        return UnkeptWorkAnswer::Close;
    // Anything other than save or close ends here, including the box closing without a button
    // being clicked.
    return UnkeptWorkAnswer::Stay;
}

} // namespace item_editor
