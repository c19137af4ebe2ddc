/*
 * Builds a modal two-column list of the window's actions that have shortcuts, then the form's
 * fixed keys, and runs it until closed.
 */
#include "item_editor/keys_sheet.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace item_editor {

namespace {

// The sheet's texts, translated under one context.
class SheetTexts
{
    // Gives SheetTexts a tr() under the KeysSheet context, so every string here is translated as
    // KeysSheet's.
    Q_DECLARE_TR_FUNCTIONS(KeysSheet)
};

} // namespace

void ShowKeysSheet(QWidget *window)
{
    // On the stack: exec() blocks until the sheet closes, and the list and buttons, parented to
    // it, go with it.
    QDialog sheet(window);
    sheet.setObjectName(QStringLiteral("keysSheet"));
    sheet.setWindowTitle(SheetTexts::tr("快捷键一览"));
    auto *list = new QTreeWidget(&sheet);
    list->setObjectName(QStringLiteral("keysList"));
    list->setColumnCount(2);
    list->setHeaderLabels({SheetTexts::tr("操作"), SheetTexts::tr("按键")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    const auto add = [list](const QString &what, const QString &keys) {
        new QTreeWidgetItem(list, {what, keys});
    };
    // Actions with no shortcut are skipped; each kept one lists all its keys in native text, as
    // the menus show them.
    for (const QAction *action : window->actions()) {
        if (action->shortcuts().isEmpty())
            continue;
        QStringList keys;
        for (const QKeySequence &key : action->shortcuts())
            keys.append(key.toString(QKeySequence::NativeText));
        // Strips the ellipsis and the & mnemonic markers, so "&Open…" reads "Open".
        add(QString(action->text()).remove(u'…').remove(u'&'), keys.join(SheetTexts::tr("，")));
    }
    add(SheetTexts::tr("下一个 / 上一个控件"), SheetTexts::tr("Tab / Shift+Tab"));
    add(SheetTexts::tr("在输出框里换行"), SheetTexts::tr("Enter"));
    add(SheetTexts::tr("服务器的游戏版本"), SheetTexts::tr("Alt+V"));
    add(SheetTexts::tr("关闭窗口"), SheetTexts::tr("Esc"));
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &sheet);
    // Close maps to rejected, so the button and Esc both close through reject().
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    auto *layout = new QVBoxLayout(&sheet);
    layout->addWidget(list);
    layout->addWidget(buttons);
    sheet.resize(420, 440);
    sheet.exec();
}

} // namespace item_editor
