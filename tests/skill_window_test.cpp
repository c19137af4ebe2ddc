// The skill window and the note window, opened as the program opens them (按钮10, then
// 综合目标) and driven through their real controls over the main window.

#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "shell/texts.h"
#include "skill_line_examples.h"
#include "skill_combiner/note_window.h"
#include "skill_combiner/skill_window.h"
#include "wiring.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QWindow>
#include <QtEndian>
#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using test::click;
using test::paste;
using test::pick;
using test::type;

namespace {

QString numbered(QStringView kind, int number)
{
    return kind.toString() + QString::number(number);
}

bool isAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Keys go where the keyboard sends them: to the focused control, else the active window.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, key, modifiers);
}

bool hasFocusIn(const QWidget *control)
{
    const QWidget *focus = QApplication::focusWidget();
    return control && focus && (focus == control || control->isAncestorOf(focus));
}

// Clicks the button that opens a modal window and returns that window once it is the
// active one; nullptr when none opens or it never becomes active.
template<typename Window>
Window *openWith(const QWidget &opener, QStringView button)
{
    click(opener, button);
    auto *window = qobject_cast<Window *>(QApplication::activeModalWidget());
    return window && test::waitUntilActive(window) ? window : nullptr;
}

} // namespace

class SkillWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void composesIntoTheOutputBox_data();
    void composesIntoTheOutputBox();
    void eachClickPutsTheLineAtTheCaret();
    void modalWindowsBlockTheirOpeners();
    void blockedWindowsRefuseToClose();
    void escClosesTheSkillWindow_data();
    void escClosesTheSkillWindow();
    void secondOpeningStartsFromTheForm();
    void openWindowIsOnlyBroughtForward();
    void skillTabOrder_data();
    void skillTabOrder();
    void noteWindowKeys();
    void referencePicture();

private:
    QString output() const { return shell::ReadText(m_main->outputBox()); }
    // Opens the skill window as the program does, from the main window's 按钮10.
    skill_combiner::SkillWindow *openSkillWindow() const
    {
        return openWith<skill_combiner::SkillWindow>(*m_main, u"按钮10");
    }

    std::unique_ptr<item_editor::MainWindow> m_main;
};

void SkillWindowTest::init()
{
    m_main = std::make_unique<item_editor::MainWindow>();
    WireWindows(m_main.get());
    m_main->show();
    QVERIFY(test::waitUntilActive(m_main.get()));
}

void SkillWindowTest::cleanup()
{
    m_main.reset(); // with any window still open over it
}

void SkillWindowTest::composesIntoTheOutputBox_data()
{
    test::addWorkedSkillLines();

    QTest::newRow("nothing chosen or typed") << Chosen{} << Typed{} << u"  - skill{s=}"_s;
    QTest::newRow("组合框17 is read by nothing")
        << Chosen{{16, 0}, {17, 0}} << Typed{{9, u"40"_s}} << u"  - skill{s=} ~onTimer:40"_s;
    QTest::newRow("pasted text copied unchanged")
        << Chosen{{14, 0}, {15, 0}} << Typed{{1, u"霹雳 斩{a;b}\u00a0𠀀😀 "_s}, {8, u" 3 "_s}}
        << u"  - skill{s=霹雳 斩{a;b}\u00a0𠀀😀 } @PlayersNearTargetLocation{r= 3 }"_s;
}

void SkillWindowTest::composesIntoTheOutputBox()
{
    QFETCH(Chosen, chosen);
    QFETCH(Typed, typed);
    QFETCH(QString, line);

    auto *skill = openSkillWindow();
    QVERIFY(skill);
    for (const auto &[box, text] : typed) {
        if (isAscii(text))
            type(*skill, numbered(u"编辑框", box), text);
        else
            paste(*skill, numbered(u"编辑框", box), text);
    }
    for (const auto &[list, position] : chosen)
        pick(*skill, numbered(u"组合框", list), position);
    click(*skill, u"按钮2");
    QCOMPARE(output(), line);
    QVERIFY(skill->isVisible()); // composing does not close the window

    // The line stays after the window has closed, and copies whole.
    press(Qt::Key_Escape);
    QVERIFY(test::waitUntilActive(m_main.get()));
    QCOMPARE(output(), line);
    click(*m_main, u"按钮12");
    QCOMPARE(QGuiApplication::clipboard()->text(), line);
}

// 组合 puts its line in at the box's caret, on a line of its own, and keeps the text; each
// line is one undo step.
void SkillWindowTest::eachClickPutsTheLineAtTheCaret()
{
    type(*m_main, u"编辑框2", u"demo_item"_s);
    click(*m_main, u"按钮1");
    click(*m_main, u"按钮9");
    const QString item = output();
    QVERIFY(item.startsWith(u"demo_item"_s) && item.endsWith(u"  Skills:\r\n"_s));

    auto *skill = openSkillWindow();
    QVERIFY(skill);
    type(*skill, u"编辑框1", u"A"_s);
    click(*skill, u"按钮2");
    QCOMPARE(output(), item + u"  - skill{s=A}"_s);
    click(*skill, u"按钮2");
    QCOMPARE(output(), item + u"  - skill{s=A}\r\n  - skill{s=A}"_s);
    type(*skill, u"编辑框1", u"B"_s);
    pick(*skill, u"组合框3", 0);
    click(*skill, u"按钮2");
    const QString three = item + u"  - skill{s=A}\r\n  - skill{s=A}\r\n  - skill{s=AB} ~onInteract"_s;
    QCOMPARE(output(), three);

    // Once the window has closed, Ctrl+Z takes the lines back one at a time; the item stays.
    press(Qt::Key_Escape);
    QVERIFY(test::waitUntilActive(m_main.get()));
    QVERIFY(hasFocusIn(test::control(*m_main, u"按钮10")));
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output(), item + u"  - skill{s=A}\r\n  - skill{s=A}"_s);
    press(Qt::Key_Z, Qt::ControlModifier);
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(output(), item);
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(output(), item + u"  - skill{s=A}"_s);

    // With the caret at an earlier line's start, the line goes there, before that line.
    auto *box = m_main->outputBox();
    QTextCursor caret = box->textCursor();
    caret.setPosition(box->document()->findBlockByNumber(1).position()); // "  Id: "
    box->setTextCursor(caret);
    skill = openSkillWindow();
    QVERIFY(skill);
    type(*skill, u"编辑框1", u"C"_s);
    click(*skill, u"按钮2");
    const qsizetype secondLine = item.indexOf(u"\r\n"_s) + 2;
    QCOMPARE(output(), item.left(secondLine) + u"  - skill{s=C}\r\n"_s + item.mid(secondLine) + u"  - skill{s=A}"_s);
}

// Main window, skill window, note window: each blocks the ones under it, which stay drawn
// as they were (enabled) but take no input; closing each gives the one under it back,
// with the focus where it was.
void SkillWindowTest::modalWindowsBlockTheirOpeners()
{
    QWindow *const mainWindow = m_main->windowHandle();
    const QPoint clear = test::control(*m_main, u"按钮13")->mapTo(m_main.get(), QPoint(10, 10));
    type(*m_main, u"编辑框2", u"kept"_s);
    click(*m_main, u"按钮1");
    const QString before = output();

    QPointer<skill_combiner::SkillWindow> skill = openSkillWindow();
    QVERIFY(skill);
    QCOMPARE(skill->windowTitle(), u"技能组合"_s);
    QCOMPARE(skill->parentWidget(), m_main.get()); // above it, and no taskbar entry of its own
    QVERIFY(m_main->isEnabled());
    QVERIFY(hasFocusIn(test::control(*skill, u"编辑框1")));
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, clear); // 清空, through the window system
    QCOMPARE(output(), before);

    test::control(*skill, u"按钮1")->setFocus();
    QPointer<skill_combiner::NoteWindow> note = openWith<skill_combiner::NoteWindow>(*skill, u"按钮1");
    QVERIFY(note);
    QCOMPARE(note->windowTitle(), u"综合目标"_s);
    QCOMPARE(note->parentWidget(), skill.data());
    QTest::mouseClick(skill->windowHandle(), Qt::LeftButton, {},
                      test::control(*skill, u"按钮2")->mapTo(skill.data(), QPoint(10, 10)));
    QCOMPARE(output(), before); // 组合 did not compose

    test::closeThroughWindowSystem(note); // its close box
    QTRY_VERIFY(!note);
    QVERIFY(test::waitUntilActive(skill));
    QCOMPARE(QApplication::activeModalWidget(), skill.data());
    // The control that had the focus before the note window opened gets it back.
    QVERIFY(hasFocusIn(test::control(*skill, u"按钮1")));
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, clear);
    QCOMPARE(output(), before);

    test::closeThroughWindowSystem(skill);
    QTRY_VERIFY(!skill);
    QVERIFY(test::waitUntilActive(m_main.get()));
    QVERIFY(hasFocusIn(test::control(*m_main, u"按钮10")));
    QTest::mouseClick(mainWindow, Qt::LeftButton, {}, clear);
    QVERIFY(output().isNull());
}

// A close box, Alt+F4 or the window manager's close of a blocked window does nothing;
// once the windows over it are closed, it closes as always.
void SkillWindowTest::blockedWindowsRefuseToClose()
{
    QPointer<item_editor::MainWindow> main = m_main.release();
    main->setAttribute(Qt::WA_DeleteOnClose); // as the program's main window
    QPointer<skill_combiner::SkillWindow> skill = openWith<skill_combiner::SkillWindow>(*main, u"按钮10");
    QVERIFY(skill);
    QPointer<skill_combiner::NoteWindow> note = openWith<skill_combiner::NoteWindow>(*skill, u"按钮1");
    QVERIFY(note);

    // The close requests are delivered at once; the deletion a close asks for runs with
    // the deferred deletes, so a window that closed is gone after runDeferredDeletes.
    const auto runDeferredDeletes = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); };
    test::closeThroughWindowSystem(main);
    test::closeThroughWindowSystem(skill);
    runDeferredDeletes();
    QVERIFY(main && main->isVisible());
    QVERIFY(skill && skill->isVisible());
    QVERIFY(note && note->isVisible());

    test::closeThroughWindowSystem(note);
    QTRY_VERIFY(!note);
    test::closeThroughWindowSystem(main);
    runDeferredDeletes();
    QVERIFY(main && skill);
    test::closeThroughWindowSystem(skill);
    runDeferredDeletes();
    QVERIFY(!skill); // the same steps do close a window that is not blocked
    test::closeThroughWindowSystem(main);
    QTRY_VERIFY(!main);
}

void SkillWindowTest::escClosesTheSkillWindow_data()
{
    QTest::addColumn<QString>("focused");
    QTest::newRow("edit box") << u"编辑框10"_s;
    QTest::newRow("list") << u"组合框3"_s;
    QTest::newRow("button") << u"按钮2"_s;
}

void SkillWindowTest::escClosesTheSkillWindow()
{
    QFETCH(QString, focused);
    QPointer<skill_combiner::SkillWindow> skill = openSkillWindow();
    QVERIFY(skill);
    test::control(*skill, focused)->setFocus();
    QVERIFY(hasFocusIn(test::control(*skill, focused)));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!skill);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(test::waitUntilActive(m_main.get()));
}

void SkillWindowTest::secondOpeningStartsFromTheForm()
{
    auto *skill = openSkillWindow();
    QVERIFY(skill);
    for (int box = 1; box <= 10; ++box)
        type(*skill, numbered(u"编辑框", box), u"x"_s);
    for (int list = 1; list <= 17; ++list)
        pick(*skill, numbered(u"组合框", list), 0);
    click(*skill, u"按钮2");
    const QString composed = output();
    QVERIFY(composed.contains(u"@NearestPlayer{r=x}"_s));
    press(Qt::Key_Escape);
    QVERIFY(test::waitUntilActive(m_main.get()));

    skill = openSkillWindow();
    QVERIFY(skill);
    for (int box = 1; box <= 10; ++box)
        QVERIFY(test::control<QLineEdit>(*skill, numbered(u"编辑框", box))->text().isEmpty());
    for (int list = 1; list <= 17; ++list) {
        auto *combo = test::control<QComboBox>(*skill, numbered(u"组合框", list));
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(combo->currentText().isEmpty());
    }
    QCOMPARE(output(), composed);
}

// Opening a window that is open already makes no second one: a minimised one is
// restored, another only activated.
void SkillWindowTest::openWindowIsOnlyBroughtForward()
{
    auto *skill = openSkillWindow();
    QVERIFY(skill);
    skill->showMinimized();
    QTRY_VERIFY(skill->isMinimized());
    QCOMPARE(skill_combiner::ShowSkillWindow(m_main.get()), nullptr);
    QTRY_VERIFY(!skill->isMinimized());
    QCOMPARE(skill_combiner::ShowSkillWindow(m_main.get()), nullptr);
    QCOMPARE(m_main->findChildren<skill_combiner::SkillWindow *>().size(), 1);
    QVERIFY(test::waitUntilActive(skill));
}

void SkillWindowTest::skillTabOrder_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("to");
    // The order does not follow the screen: up from the radius, back from 组合.
    QTest::newRow("radius up to the single-target list") << u"编辑框2"_s << false << u"组合框1"_s;
    QTest::newRow("组合 back to the condition") << u"按钮2"_s << false << u"编辑框10"_s;
    QTest::newRow("condition back to 组合") << u"编辑框10"_s << true << u"按钮2"_s;
    QTest::newRow("last wraps to the skill name") << u"组合框17"_s << false << u"编辑框1"_s;
    QTest::newRow("first wraps to the last") << u"编辑框1"_s << true << u"组合框17"_s;
}

void SkillWindowTest::skillTabOrder()
{
    QFETCH(QString, from);
    QFETCH(bool, backwards);
    QFETCH(QString, to);
    auto *skill = openSkillWindow();
    QVERIFY(skill);
    test::control(*skill, from)->setFocus();
    QVERIFY(hasFocusIn(test::control(*skill, from)));
    if (backwards)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    else
        press(Qt::Key_Tab);
    QVERIFY(hasFocusIn(test::control(*skill, to)));
}

void SkillWindowTest::noteWindowKeys()
{
    QPointer<skill_combiner::SkillWindow> skill = openSkillWindow();
    QVERIFY(skill);
    QPointer<skill_combiner::NoteWindow> note = openWith<skill_combiner::NoteWindow>(*skill, u"按钮1");
    QVERIFY(note);
    QWidget *const before = QApplication::focusWidget();
    QVERIFY(!before || before == note);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), before);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), before);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!note);
    QVERIFY(skill && skill->isVisible());
    QVERIFY(test::waitUntilActive(skill));
}

void SkillWindowTest::referencePicture()
{
    // The picture as compiled in: 8-bit RGB (colour type 2) with no transparency chunk.
    QFile file(u":/pictures/reference.png"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray png = file.readAll();
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 16), 513u);
    QCOMPARE(qFromBigEndian<quint32>(png.constData() + 20), 625u);
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 2);
    QVERIFY(!png.contains("tRNS"));

    const QImage image = QImage::fromData(png);
    QVERIFY(!image.hasAlphaChannel());
    QCOMPARE(image.pixelColor(0, 0), QColor(250, 240, 230));
    QCOMPARE(image.pixelColor(512, 624), QColor(250, 240, 230));

    // The note window squeezes it into its picture box.
    skill_combiner::NoteWindow note(nullptr);
    auto *box = test::control<QLabel>(note, u"图片框1");
    QCOMPARE(box->size(), QSize(368, 288));
    QVERIFY(box->hasScaledContents());
    QCOMPARE(box->pixmap().size(), QSize(513, 625));
}

QTEST_MAIN(SkillWindowTest)
#include "skill_window_test.moc"
