// The main window's buttons, driven through its real controls.

#include "document/kept_work.h"
#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <memory>

using namespace Qt::StringLiterals;
using test::click;
using test::paste;
using test::pick;
using test::type;

class ItemEditorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void wholeItemReachesTheClipboard();
    void buttonWithoutActionChangesNothing();
    void loreLinesFollowTheMarker();
    void fragmentsFollowTheUsersOwnTyping();
    void unicodeSurvivesEveryKindOfField();
    void longValueArrivesWhole();
    void clearThenCopyLeavesEmptyText();
    void undoKeysReachTheBoxFromAnywhere();
    void ctrlSSavesWhatCopyingCopies();
    void closedWorkIsOfferedBack();
    void workOfAWindowNeverDrawnIsKept();
    void everyEarlierTextIsInTheOffersMenu();
    void verdictBesideTheOfferIsWhole();
    void failedKeepIsShownUntilARetrySucceeds();
    void closingAsksOnlyWhenTheLastChangeIsNotKept_data();
    void closingAsksOnlyWhenTheLastChangeIsNotKept();

private:
    QString output() const { return shell::ReadText(m_window->outputBox()); }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    // Closes the window as Esc does and shows a fresh one, as at the next start; returns
    // its offer of the kept work, or null when the fresh window never became active.
    QToolButton *closeAndStartAgain()
    {
        m_window->close();
        delete m_window;
        m_window = new item_editor::MainWindow;
        m_window->show();
        if (!test::waitUntilActive(m_window))
            return nullptr;
        return test::control<QToolButton>(*m_window, u"按钮14");
    }
    // Nothing can be kept while a file stands where the program's data folder should be.
    bool blockKeeping() const
    {
        QFile file(programDataFolder());
        return QDir().mkpath(m_data->path()) && file.open(QIODevice::WriteOnly);
    }
    bool unblockKeeping() const { return QFile::remove(programDataFolder()); }
    static QString programDataFolder() { return QFileInfo(document::KeptWork::folder()).absolutePath(); }

    item_editor::MainWindow *m_window = nullptr;
    std::unique_ptr<QTemporaryDir> m_data; // each test's own kept work
};

void ItemEditorTest::init()
{
    m_data = std::make_unique<QTemporaryDir>();
    QVERIFY(m_data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_data->path()));
#ifdef Q_OS_WIN
    // Windows keeps the work in %APPDATA%, which no variable moves: each test starts
    // with none there instead (the test program has a Wine prefix of its own).
    QVERIFY(QDir(programDataFolder()).removeRecursively());
#endif
    m_window = new item_editor::MainWindow;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void ItemEditorTest::cleanup()
{
    delete m_window;
}

void ItemEditorTest::wholeItemReachesTheClipboard()
{
    test::buildWholeItem(*m_window);

    const QString expected = u"demo_item: \r\n"
                             "  Id: STONE\r\n"
                             "  Display: 'Demo item'\r\n"
                             "  Lore:\r\n"
                             "  Options:\r\n"
                             "    Unbreakable: true\r\n"
                             "    Repairable: false\r\n"
                             "  Enchantments:\r\n"
                             "  - Sharpness:5\r\n"
                             "  - Sparkle:1\r\n"
                             "  Skills:\r\n"_s;
    QCOMPARE(output(), expected);
    QCOMPARE(clipboard(), expected);
    // Sparkle is another plugin's enchantment, not a slip: the item loads without a
    // warning, and the preview says Sparkle is not the game's.
    auto *verdict = test::control<QLabel>(*m_window, u"标签19");
    QTRY_COMPARE(verdict->text(), u"可以粘贴：1 个物品"_s);
    QTRY_VERIFY(test::control(*m_window, u"图片框1")->toolTip().endsWith(u"：Sparkle"_s));
}

void ItemEditorTest::buttonWithoutActionChangesNothing()
{
    click(*m_window, u"按钮11");
    QVERIFY(output().isNull());
}

// 按钮3 appends the lore box's lines after everything else and leaves the box as it is.
void ItemEditorTest::loreLinesFollowTheMarker()
{
    type(*m_window, u"编辑框2", u"demo"_s);
    click(*m_window, u"按钮1");
    click(*m_window, u"按钮2");
    paste(*m_window, u"编辑框5", u"&7A blade for Bob's hand\n§c火"_s);
    click(*m_window, u"按钮3");
    click(*m_window, u"按钮3");
    const QString lore = u"  - '&7A blade for Bob''s hand'\r\n  - '§c火'\r\n"_s;
    QCOMPARE(output(), u"demo: \r\n  Id: \r\n  Display: ''\r\n  Lore:\r\n"_s + lore + lore);
    QCOMPARE(test::control<QLineEdit>(*m_window, u"编辑框5")->text(), u"&7A blade for Bob's hand\n§c火"_s);
}

void ItemEditorTest::fragmentsFollowTheUsersOwnTyping()
{
    auto *box = m_window->outputBox();
    click(*m_window, u"按钮9");
    box->setFocus();
    QTest::keyClicks(box, u"  - skill{s=a}"_s);
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    click(*m_window, u"按钮2");
    QCOMPARE(output(), u"  Skills:\r\n  - skill{s=a}  Lore:\r\n"_s);
    QVERIFY(!box->textCursor().hasSelection());
}

void ItemEditorTest::unicodeSurvivesEveryKindOfField()
{
    // Extension B, emoji, a combining mark, right-to-left text and a no-break space.
    const QString value = u"𠀀😀e\u0301\u05e9\u05dc\u05d5\u05dd\u00a0x"_s;
    auto &w = *m_window;
    paste(w, u"编辑框2", value);
    paste(w, u"编辑框3", value);
    paste(w, u"编辑框4", value);
    click(w, u"按钮1");
    pick(w, u"组合框3", 0);
    paste(w, u"编辑框6", value);
    click(w, u"按钮6");
    paste(w, u"编辑框7", value);
    paste(w, u"编辑框8", value);
    click(w, u"按钮7");
    click(w, u"按钮12");
    const QString expected = value + u": \r\n  Id: "_s + value + u"\r\n  Display: '"_s + value + u"'\r\n"_s
        + u"  - AquaAffinity:"_s + value + u"\r\n"_s + u"  - "_s + value + u":"_s + value + u"\r\n"_s;
    QCOMPARE(output(), expected);
    QCOMPARE(clipboard(), expected);
}

void ItemEditorTest::longValueArrivesWhole()
{
    // Past the 32767 characters where a Qt line edit would stop by default. (Words, not
    // one unbroken run: wrapping a megabyte-long word is slow in Qt's text layout.)
    const QString big = u"lore text "_s.repeated(1 << 17);
    paste(*m_window, u"编辑框7", big);
    click(*m_window, u"按钮7");
    QCOMPARE(output(), u"  - "_s + big + u":\r\n"_s);
}

void ItemEditorTest::clearThenCopyLeavesEmptyText()
{
    click(*m_window, u"按钮1");
    click(*m_window, u"按钮13");
    QVERIFY(output().isNull());
    QGuiApplication::clipboard()->setText(u"before"_s);
    click(*m_window, u"按钮12");
    QCOMPARE(clipboard(), QString());
}

// After a click the focus is on the button: Ctrl+Z still takes the click back, and
// Ctrl+Shift+Z or Ctrl+Y bring it again; in a field the keys undo the field's typing.
void ItemEditorTest::undoKeysReachTheBoxFromAnywhere()
{
    click(*m_window, u"按钮2");
    click(*m_window, u"按钮5");
    QCOMPARE(output(), u"  Lore:\r\n  Options:\r\n"_s);
    QWidget *button = test::control(*m_window, u"按钮5");
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output(), u"  Lore:\r\n"_s);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(output().isNull());
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(output(), u"  Lore:\r\n"_s);
    QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(output(), u"  Lore:\r\n  Options:\r\n"_s);

    click(*m_window, u"按钮13");
    QVERIFY(output().isNull());
    type(*m_window, u"编辑框6", u"12"_s);
    auto *level = test::control<QLineEdit>(*m_window, u"编辑框6");
    QTest::keyClick(level, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(level->text(), QString());
    QVERIFY(output().isNull()); // 清空 stays
    QTest::keyClick(level, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(level->text(), u"12"_s);
    QWidget *list = test::control(*m_window, u"组合框3");
    list->setFocus();
    QTest::keyClicks(list, u"ab"_s);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(test::control<QComboBox>(*m_window, u"组合框3")->currentText(), QString());
    QVERIFY(output().isNull());
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier); // back on a button: 清空 undone
    QCOMPARE(output(), u"  Lore:\r\n  Options:\r\n"_s);
}

// Ctrl+S, with the focus anywhere, saves the bytes 一键复制 puts on the clipboard; a name
// typed without an extension gets ".yml".
void ItemEditorTest::ctrlSSavesWhatCopyingCopies()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    paste(*m_window, u"编辑框2"_s, u"剑 😀\u00a0x"_s);
    click(*m_window, u"按钮1");
    click(*m_window, u"按钮12");
    test::Answerer<QFileDialog> dialog([&](QFileDialog *open) {
        // A name typed without extension into the dialog's name field, then Save.
        auto *name = open->findChild<QLineEdit *>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(folder.filePath(u"mine"_s));
        static_cast<QDialog *>(open)->accept();
    });
    QTest::keyClick(test::control(*m_window, u"按钮12"), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!dialog.timedOut());
    QFile saved(folder.filePath(u"mine.yml"_s));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), clipboard().toUtf8());
}

// What the box held when the window closed is offered by the next window, in the verdict
// row; one click brings it back as one undo step, and the offer is gone.
void ItemEditorTest::closedWorkIsOfferedBack()
{
    type(*m_window, u"编辑框2"_s, u"kept"_s);
    click(*m_window, u"按钮1");
    const QString before = output();
    QToolButton *offer = closeAndStartAgain();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    QCOMPARE(offer->accessibleName(), u"恢复上次的内容（3 行）"_s);
    QTest::mouseClick(offer, Qt::LeftButton);
    QCOMPARE(output(), before);
    QVERIFY(!offer->isVisible());
    m_window->outputBox()->undo();
    QVERIFY(output().isNull());
}

// The keeper starts after the first paint; a change before it (here: no paint at all) is
// kept all the same.
void ItemEditorTest::workOfAWindowNeverDrawnIsKept()
{
    delete m_window;
    m_window = new item_editor::MainWindow;
    shell::AppendOutput(m_window->outputBox(), u"never_drawn: \r\n"_s);
    QToolButton *offer = closeAndStartAgain();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    QCOMPARE(offer->accessibleName(), u"恢复上次的内容（1 行）"_s);
}

// Two earlier texts: the button offers the newer; its menu lists both, newest first, with
// the time each was kept and its lines, to restore or discard. The verdict keeps the rest
// of its line.
void ItemEditorTest::everyEarlierTextIsInTheOffersMenu()
{
    type(*m_window, u"编辑框2"_s, u"older"_s);
    click(*m_window, u"按钮1");
    closeAndStartAgain();
    type(*m_window, u"编辑框2"_s, u"newer"_s);
    click(*m_window, u"按钮2");
    QToolButton *offer = closeAndStartAgain();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    QCOMPARE(offer->accessibleName(), u"恢复上次的内容（1 行）"_s);
    auto *verdict = test::control(*m_window, u"标签19");
    QVERIFY(verdict->geometry().right() < offer->x());

    QMenu *menu = offer->menu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 2);
    const auto entry = [menu](int row) { return menu->actions().at(row)->menu(); };
    QVERIFY(entry(0)->title().endsWith(u" 保留的内容（1 行）"_s));
    QVERIFY(entry(1)->title().endsWith(u" 保留的内容（3 行）"_s));
    QVERIFY(entry(0)->title().first(19) >= entry(1)->title().first(19)); // the times, newest first
    const QString older = entry(1)->objectName();
    QVERIFY(QFile::exists(older));

    entry(1)->findChild<QAction *>(u"restore"_s, Qt::FindDirectChildrenOnly)->trigger();
    QCOMPARE(output(), u"older: \r\n  Id: \r\n  Display: ''\r\n"_s);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(offer->accessibleName(), u"恢复上次的内容（1 行）"_s);
    QTRY_VERIFY(!QFile::exists(older));

    const QString newer = entry(0)->objectName();
    entry(0)->findChild<QAction *>(u"discard"_s, Qt::FindDirectChildrenOnly)->trigger();
    QVERIFY(!QFile::exists(newer));
    QVERIFY(!offer->isVisible());
    QCOMPARE(output(), u"older: \r\n  Id: \r\n  Display: ''\r\n"_s);
}

// Beside the offer, a verdict longer than its room wraps, whole, and the preview moves down
// to make room; with the offer gone both are back on their places.
void ItemEditorTest::verdictBesideTheOfferIsWhole()
{
    type(*m_window, u"编辑框2"_s, u"kept"_s);
    click(*m_window, u"按钮1");
    QToolButton *offer = closeAndStartAgain();
    QVERIFY(offer);
    QTRY_VERIFY(offer->isVisible());
    auto *verdict = test::control<QLabel>(*m_window, u"标签19");
    QWidget *preview = test::control(*m_window, u"分组框3");
    const QRect previewPlace = preview->geometry();
    const int lineHeight = verdict->height();
    const QRect releasePlace = test::control(*m_window, u"gameVersionList")->geometry();

    shell::SetOutput(m_window->outputBox(), u"sword:\r\n  Id: STONE\r\n  Lore: [unclosed\r\n"_s);
    QTRY_VERIFY(verdict->accessibleName().contains(u"第 "_s));
    const QString whole = verdict->accessibleName().mid(QStringView(u"检查结果：").size());
    QCOMPARE(verdict->text(), whole);
    const QRect contents = verdict->contentsRect();
    const QRect needed = verdict->fontMetrics().boundingRect(contents, Qt::TextWordWrap, whole);
    QVERIFY2(needed.height() > lineHeight, "the verdict needs more than one line here");
    QVERIFY(contents.contains(needed));
    QVERIFY(verdict->geometry().right() < offer->x());
    QVERIFY(preview->y() > verdict->geometry().bottom());
    QCOMPARE(preview->geometry().bottom(), previewPlace.bottom());
    // The release row stays whole at the group's foot.
    QWidget *release = test::control(*m_window, u"gameVersionList");
    QCOMPARE(release->geometry().bottom() + preview->y(), releasePlace.bottom() + previewPlace.y());

    // The offer gone and a verdict that fits: one line again, the preview on its place.
    QMenu *entry = offer->menu()->actions().at(0)->menu();
    entry->findChild<QAction *>(u"discard"_s, Qt::FindDirectChildrenOnly)->trigger();
    QVERIFY(!offer->isVisible());
    shell::SetOutput(m_window->outputBox(), u"sword:\r\n  Id: STONE\r\n"_s);
    QTRY_COMPARE(verdict->text(), u"可以粘贴：1 个物品"_s);
    QCOMPARE(verdict->height(), lineHeight);
    QCOMPARE(preview->geometry(), previewPlace);
    QCOMPARE(test::control(*m_window, u"gameVersionList")->geometry(), releasePlace);
}

// A keep that fails is shown under the box at once, with its reason, and goes when a retry
// succeeds.
void ItemEditorTest::failedKeepIsShownUntilARetrySucceeds()
{
    auto *line = test::control<QLabel>(*m_window, u"标签20");
    QVERIFY(line);
    QVERIFY(!line->isVisible());
    QVERIFY(blockKeeping());
    click(*m_window, u"按钮2");
    QTRY_VERIFY_WITH_TIMEOUT(line->isVisible(), 15000);
    QCOMPARE(line->text(), u"内容未能保留：路径中有一级不是文件夹，5 秒后重试"_s);
    QCOMPARE(line->accessibleName(), line->text());

    QVERIFY(unblockKeeping());
    QTRY_VERIFY_WITH_TIMEOUT(!line->isVisible(), document::KeptWork::kRetryMs + 15000);
    QCOMPARE(document::KeptWork::read(m_window->findChild<document::KeptWork *>()->path()).text, output());
}

enum class Closing { Esc, CloseBox };
Q_DECLARE_METATYPE(Closing)

void ItemEditorTest::closingAsksOnlyWhenTheLastChangeIsNotKept_data()
{
    QTest::addColumn<bool>("kept");
    QTest::addColumn<Closing>("closing");
    QTest::addColumn<QString>("answer"); // the prompt's button
    QTest::addColumn<bool>("closed");
    QTest::newRow("kept: Esc asks nothing") << true << Closing::Esc << QString() << true;
    QTest::newRow("kept: the close box asks nothing") << true << Closing::CloseBox << QString() << true;
    QTest::newRow("not kept: stay") << false << Closing::Esc << u"stay"_s << false;
    QTest::newRow("not kept: Esc in the prompt stays") << false << Closing::CloseBox << u"Esc"_s << false;
    QTest::newRow("not kept: close all the same") << false << Closing::CloseBox << u"close"_s << true;
    QTest::newRow("not kept: save, then close") << false << Closing::Esc << u"save"_s << true;
    QTest::newRow("not kept: save cancelled, stay") << false << Closing::Esc << u"save, cancelled"_s << false;
}

// Closing while the box's last change could not be kept asks first: save it to a file, close
// all the same, or stay; each does what it says. With everything kept, nothing is asked.
void ItemEditorTest::closingAsksOnlyWhenTheLastChangeIsNotKept()
{
    QFETCH(bool, kept);
    QFETCH(Closing, closing);
    QFETCH(QString, answer);
    QFETCH(bool, closed);
    QTemporaryDir saves;
    if (!kept)
        QVERIFY(blockKeeping());
    click(*m_window, u"按钮2");

    int asked = 0;
    test::Answerer<QMessageBox> prompt([&](QMessageBox *box) {
        ++asked;
        QCOMPARE(box->objectName(), u"unkeptWorkPrompt"_s);
        QVERIFY(box->text().contains(u"路径中有一级不是文件夹"_s));
        if (answer == u"Esc")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton *>(answer.section(u',', 0, 0))->click();
    });
    test::Answerer<QFileDialog> dialog([&](QFileDialog *save) {
        if (answer.contains(u"cancelled")) {
            static_cast<QDialog *>(save)->reject();
            return;
        }
        save->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(saves.filePath(u"unkept.yml"_s));
        static_cast<QDialog *>(save)->accept();
    });
    if (closing == Closing::Esc)
        QTest::keyClick(m_window, Qt::Key_Escape);
    else
        test::closeThroughWindowSystem(m_window);
    // The prompt is modal: by now it has been shown and answered, or never shown.
    QVERIFY(!prompt.timedOut() && !dialog.timedOut());
    QCOMPARE(asked, kept ? 0 : 1);
    QCOMPARE(!m_window->isVisible(), closed);
    QCOMPARE(dialog.answered(), answer.startsWith(u"save") ? 1 : 0);
    if (answer == u"save") {
        QFile file(saves.filePath(u"unkept.yml"_s));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), u"  Lore:\r\n"_s.toUtf8());
    }
    if (!kept)
        QVERIFY(unblockKeeping());
}

QTEST_MAIN(ItemEditorTest)
#include "item_editor_test.moc"
