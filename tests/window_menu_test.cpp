// The main window's menu (菜单 above the output box): every action of the window is in it
// with its key, its entries act, the keys sheet lists them all; Qt's own texts follow the
// window's language.

#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "shell/language.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// Every action of a menu and its submenus.
QList<QAction *> entriesOf(const QMenu *menu)
{
    QList<QAction *> entries;
    for (QAction *action : menu->actions()) {
        // A submenu contributes only its own entries, not the action that opens it, and separators
        // are dropped, so the four top-level parts never appear in the result.
        if (action->menu())
            entries += entriesOf(action->menu());
        else if (!action->isSeparator())
            entries.append(action);
    }
    return entries;
}

} // namespace

// Every test starts from a freshly shown main window made in init; cleanup destroys it and
// switches back to Chinese, so the language a data row sets cannot change the titles the other
// tests compare.
class WindowMenuTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void everyKeyIsInTheMenu();
    void entriesAct();
    void keysSheetListsEveryKey();
    void qtTextsSpeakTheWindowsLanguage_data();
    void qtTextsSpeakTheWindowsLanguage();

private:
    void openWindow();
    // Gives null when the window has no menuButton; otherwise the button's menu, pressing the
    // button first if no menu exists yet.
    QMenu *windowMenu()
    {
        auto *button = test::control<QToolButton>(*m_window, u"menuButton");
        if (!button)
            return static_cast<QMenu *>(nullptr);
        if (!button->menu()) {
            // Made at the first press, which opens it: closed again once shown.
            QTimer::singleShot(0, button, [button] {
                if (button->menu())
                    button->menu()->close();
            });
            // The closing timer is queued before the press so that it is already waiting when the
            // opened menu handles events.
            QTest::mousePress(button, Qt::LeftButton);
            QTest::mouseRelease(button, Qt::LeftButton);
        }
        return button->menu();
    }

    std::unique_ptr<item_editor::MainWindow> m_window;
};

void WindowMenuTest::init()
{
    openWindow();
}

void WindowMenuTest::openWindow()
{
    m_window = std::make_unique<item_editor::MainWindow>();
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window.get()));
}

void WindowMenuTest::cleanup()
{
    m_window.reset();
    // Chinese is restored after every test because everyKeyIsInTheMenu expects the Chinese titles.
    QVERIFY(shell::UseLanguage(shell::Language::Chinese));
}

void WindowMenuTest::everyKeyIsInTheMenu()
{
    QMenu *menu = windowMenu();
    QVERIFY(menu);
    QStringList titles;
    for (const QAction *part : menu->actions())
        titles.append(part->text());
    // Comparing whole lists also checks count and order: exactly these four top-level parts, in
    // this order.
    QCOMPARE(titles, (QStringList{u"文件(&F)"_s, u"编辑(&E)"_s, u"视图(&V)"_s, u"帮助(&H)"_s}));
    const QList<QAction *> entries = entriesOf(menu);
    // Only actions that carry a shortcut must be reachable from the menu; a failure names the
    // missing action's text.
    for (QAction *action : m_window->actions()) {
        if (!action->shortcut().isEmpty())
            QVERIFY2(entries.contains(action), qPrintable(action->text()));
    }
    QStringList names;
    for (const QAction *entry : entries)
        names.append(entry->objectName());
    for (const QString &name : {u"open"_s, u"save"_s, u"saveAs"_s, u"undo"_s, u"redo"_s, u"find"_s, u"replace"_s,
                                u"findNext"_s, u"findPrevious"_s, u"goToLine"_s, u"goToItem"_s, u"wrap"_s,
                                u"problemsList"_s, u"keysSheet"_s, u"about"_s})
        QVERIFY2(names.contains(name), qPrintable(name));
}

void WindowMenuTest::entriesAct()
{
    QMenu *menu = windowMenu();
    QVERIFY(menu);
    const auto entry = [menu](const QString &name) {
        for (QAction *action : entriesOf(menu))
            if (action->objectName() == name)
                return action;
        return static_cast<QAction *>(nullptr);
    };
    entry(u"find"_s)->trigger();
    QWidget *find = m_window->findChild<QWidget *>(u"findReplace"_s);
    QVERIFY(find);
    // QTRY_VERIFY keeps polling, since the panel may become visible only after queued events are
    // handled.
    QTRY_VERIFY(find->isVisible());
    find->close();

    QPlainTextEdit *box = m_window->outputBox();
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth); // as the form has it
    // Each trigger toggles wrapping, so two triggers bring the box back to the WidgetWidth it
    // started with.
    entry(u"wrap"_s)->trigger();
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(box->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    entry(u"wrap"_s)->trigger();
    QCOMPARE(box->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    entry(u"problemsList"_s)->trigger();
    // The list is looked up again inside the retried condition because it may not exist until the
    // trigger has been handled.
    QTRY_VERIFY(m_window->findChild<QWidget *>(u"problemsList"_s) && m_window->findChild<QWidget *>(u"problemsList"_s)->isVisible());
}

void WindowMenuTest::keysSheetListsEveryKey()
{
    QStringList listed;
    // The zero timer runs while the modal sheet opened below is showing; it reads the second
    // column of each top-level row and presses Esc to close the sheet.
    QTimer::singleShot(0, this, [&listed] {
        QWidget *sheet = QApplication::activeModalWidget();
        QVERIFY(sheet);
        QCOMPARE(sheet->objectName(), u"keysSheet"_s);
        auto *list = sheet->findChild<QTreeWidget *>(u"keysList"_s);
        QVERIFY(list);
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            listed.append(list->topLevelItem(row)->text(1));
        QTest::keyClick(sheet, Qt::Key_Escape);
    });
    for (QAction *action : m_window->actions())
        if (action->objectName() == u"keysSheet")
            action->trigger();
    QVERIFY(m_window->isVisible()); // Esc closed the sheet only
    const QString keys = listed.join(u' ');
    for (const QString &key : {u"Ctrl+F"_s, u"Ctrl+H"_s, u"F3"_s, u"Shift+F3"_s, u"Ctrl+L"_s, u"Ctrl+G"_s, u"Ctrl+Shift+M"_s,
                               u"Ctrl+O"_s, u"Ctrl+S"_s, u"Ctrl+Shift+S"_s, u"Ctrl+Z"_s, u"Esc"_s})
        QVERIFY2(keys.contains(key), qPrintable(keys));
}

// Qt's own entries of the box's context menu: Chinese in the Chinese window.
void WindowMenuTest::qtTextsSpeakTheWindowsLanguage_data()
{
    QTest::addColumn<shell::Language>("language");
    QTest::addColumn<QString>("selectAll");
    QTest::newRow("Chinese") << shell::Language::Chinese << u"全选"_s;
    QTest::newRow("English") << shell::Language::English << u"Select All"_s;
}

void WindowMenuTest::qtTextsSpeakTheWindowsLanguage()
{
    QFETCH(shell::Language, language);
    QFETCH(QString, selectAll);
    // The window is destroyed before switching language and made anew afterwards, so its texts are
    // built under the new language.
    m_window.reset();
    QVERIFY(shell::UseLanguage(language));
    openWindow();
    // The caller owns the menu that createStandardContextMenu returns, so the unique_ptr deletes
    // it.
    const std::unique_ptr<QMenu> menu(m_window->outputBox()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text().remove(u'&').section(u'\t', 0, 0)); // "全选\tCtrl+A"
    QVERIFY2(texts.contains(selectAll), qPrintable(texts.join(u", ")));
}

QTEST_MAIN(WindowMenuTest)
#include "window_menu_test.moc"
