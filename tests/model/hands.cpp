#include "model/hands.h"

#include "gui_helpers.h"
#include "model/app_model.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace model {

namespace {

Qt::Key keyTyping(const QString &press)
{
    const char16_t c = press[0].unicode();
    if (press.size() == 1 && c >= 0x20 && c < 0x7f)
        return Qt::Key(QChar(c).toUpper().unicode());
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers modifiersOf(Qt::Key key)
{
    return key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
}

class Hands
{
public:
    Hands(QWidget &window, const Action &action) : m_window(window), m_action(action) {}
    void perform(const QString &before);
    QString error;

private:
    void edit(const QString &before);
    void undoOrRedo();
    void type(QWidget *focus, const Span &span);
    void pick(QComboBox *list, int item);
    QWidget *focusByClick(QWidget *control);
    bool focusOutputBox(QPlainTextEdit *box);
    void press(Qt::Key key);
    void fail(const QString &why)
    {
        if (error.isEmpty())
            error = why;
    }

    QWidget &m_window;
    const Action &m_action;
};

void Hands::perform(const QString &before)
{
    const Action &a = m_action;
    QWidget *const target = a.control.isEmpty() ? nullptr : test::control<QWidget>(m_window, a.control);
    auto *const list = qobject_cast<QComboBox *>(target);
    switch (a.verb) {
    case Verb::Edit:
        edit(before);
        break;
    case Verb::Pick:
        pick(list, a.count);
        break;
    case Verb::Arrow:
    case Verb::Key:
        if (a.control.isEmpty())
            press(a.key);
        else if (QWidget *focus = focusByClick(list ? list->lineEdit() : target))
            QTest::keyClick(focus, a.key, modifiersOf(a.key));
        break;
    case Verb::Click:
        if (auto *button = qobject_cast<QAbstractButton *>(target))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            fail(u"no such button"_s);
        break;
    case Verb::Undo:
    case Verb::Redo:
        undoOrRedo();
        break;
    case Verb::Close: {
        // A text restored with its file, changed since: closing asks about the file's
        // unsaved edits, and the user goes without saving (the text stays kept, as the
        // model has it).
        test::Answerer<QMessageBox> goWithoutSaving([](QMessageBox *question) {
            auto *discard = question->findChild<QAbstractButton *>(u"discard"_s);
            if (question->objectName() == u"unsavedPrompt" && discard)
                discard->click();
            else
                question->reject();
        });
        if (a.key == Qt::Key_Escape) {
            press(Qt::Key_Escape);
        } else if (m_window.windowHandle()) {
            // Its close box, which the window system turns down while a modal window
            // blocks the window.
            test::closeThroughWindowSystem(&m_window);
        } else {
            fail(u"the window has no window of the window system to close"_s);
        }
        break;
    }
    case Verb::Restore:
        if (auto *button = test::control<QAbstractButton>(m_window, u"按钮14"); button && button->isVisible()) {
            // A text kept after a save comes from that file: the offer to go on with it is
            // taken (the box's text is the same either way). A file open with unsaved edits
            // is closed without saving them first.
            test::Answerer<QMessageBox> goOn([](QMessageBox *question) {
                auto *yes = question->findChild<QAbstractButton *>(u"yes"_s);
                auto *discard = question->findChild<QAbstractButton *>(u"discard"_s);
                if (question->objectName() == u"continueWithFilePrompt" && yes)
                    yes->click();
                else if (question->objectName() == u"unsavedPrompt" && discard)
                    discard->click();
                else
                    question->reject();
            });
            QTest::mouseClick(button, Qt::LeftButton);
            // Asked during the click (unsaved edits) and right after it (going on with the
            // file), or never: each gets its answer meanwhile.
            QTest::qWait(100);
            if (!QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 1000))
                fail(u"a question was still open after the restore"_s);
            // The offscreen platform gives the activation back to no window (see SaveAs).
            if (goOn.answered() > 0 && QApplication::activeWindow() != &m_window)
                m_window.activateWindow();
        } else {
            fail(u"按钮14 is not shown"_s);
        }
        break;
    case Verb::Save:
        fail(u"a save needs the name of its file (SaveAs)"_s);
        break;
    }
    // The main window may be gone from here on (it is destroyed once closed).
    QCoreApplication::processEvents();
}

// Where the keyboard sends a key: the focused control, else the window.
QWidget *keyTarget(QWidget &window)
{
    QWidget *focus = QApplication::focusWidget();
    return focus && focus->window() == &window ? focus : &window;
}

void Hands::press(Qt::Key key)
{
    QTest::keyClick(keyTarget(m_window), key, modifiersOf(key));
}

// Clicks the control and returns the widget that has the focus then: the control itself,
// or for a list's field the list, which hands the keys on to its field.
QWidget *Hands::focusByClick(QWidget *control)
{
    if (!control) {
        fail(u"no such control"_s);
        return nullptr;
    }
    QTest::mouseClick(control, Qt::LeftButton);
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == control || focus == qobject_cast<QComboBox *>(control->parentWidget())))
        return focus;
    fail(u"clicking %1 (in %2) did not give it the focus; the focus is on %3, the active window is %4"_s.arg(
        control->objectName(), control->window()->objectName(), focus ? focus->objectName() : u"nothing"_s,
        QApplication::activeWindow() ? QApplication::activeWindow()->objectName() : u"none"_s));
    return nullptr;
}

// A click into the output box; where the caret goes the action says afterwards.
bool Hands::focusOutputBox(QPlainTextEdit *box)
{
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    if (QApplication::focusWidget() == box)
        return true;
    fail(u"clicking the output box did not give it the focus"_s);
    return false;
}

void Hands::edit(const QString &before)
{
    const Action &a = m_action;
    const Span span = Resolve(a, before);
    QWidget *focus = nullptr;
    if (AppModel::isOutputBox(a.window, a.control)) {
        auto *box = test::control<QPlainTextEdit>(m_window, a.control);
        if (!focusOutputBox(box))
            return;
        focus = box;
        if (a.place == Place::All) {
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else if (a.place == Place::Start || a.place == Place::End) {
            QTest::keyClick(box, a.place == Place::Start ? Qt::Key_Home : Qt::Key_End, Qt::ControlModifier);
        } else {
            // Where a click, or a drag for a range, would put the caret.
            QTextCursor cursor(box->document());
            cursor.setPosition(int(span.start));
            cursor.setPosition(int(span.end), QTextCursor::KeepAnchor);
            box->setTextCursor(cursor);
        }
    } else {
        QWidget *control = test::control<QWidget>(m_window, a.control);
        auto *line = qobject_cast<QComboBox *>(control) ? static_cast<QComboBox *>(control)->lineEdit()
                                                         : qobject_cast<QLineEdit *>(control);
        focus = focusByClick(line);
        if (!focus)
            return;
        if (a.place == Place::All)
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        else if (a.place == Place::Start || a.place == Place::End)
            QTest::keyClick(focus, a.place == Place::Start ? Qt::Key_Home : Qt::Key_End);
        else
            line->setSelection(int(span.start), int(span.end - span.start));
    }
    type(focus, span);
}

void Hands::type(QWidget *focus, const Span &span)
{
    const Action &a = m_action;
    switch (a.input) {
    case Input::Keys:
        for (const QString &press : KeyPresses(a.text))
            QTest::sendKeyEvent(QTest::Click, focus, keyTyping(press), press, Qt::NoModifier);
        break;
    case Input::Commit: {
        QInputMethodEvent commit;
        commit.setCommitString(a.text);
        QApplication::sendEvent(focus, &commit);
        break;
    }
    case Input::Paste:
        QGuiApplication::clipboard()->setText(a.text);
        QTest::keyClick(focus, Qt::Key_V, Qt::ControlModifier);
        break;
    case Input::Backspace:
        for (int i = 0; i < a.count; ++i)
            QTest::keyClick(focus, Qt::Key_Backspace);
        break;
    case Input::Delete:
        // With nothing selected Delete would take a whole grapheme; the model keeps to ranges.
        if (span.end > span.start)
            QTest::keyClick(focus, Qt::Key_Delete);
        break;
    case Input::Enter:
    case Input::ShiftEnter:
        QTest::keyClick(focus, Qt::Key_Return, a.input == Input::ShiftEnter ? Qt::ShiftModifier : Qt::NoModifier);
        break;
    case Input::Copy:
    case Input::Cut:
        QTest::keyClick(focus, a.input == Input::Copy ? Qt::Key_C : Qt::Key_X, Qt::ControlModifier);
        break;
    }
}

// Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y, in the control clicked first or where the focus is.
void Hands::undoOrRedo()
{
    const Action &a = m_action;
    QWidget *focus = nullptr;
    if (a.control.isEmpty()) {
        focus = QApplication::focusWidget();
        if (!focus || focus->window() != &m_window)
            focus = &m_window;
    } else if (AppModel::isOutputBox(a.window, a.control)) {
        auto *box = test::control<QPlainTextEdit>(m_window, a.control);
        if (!focusOutputBox(box))
            return;
        focus = box;
    } else {
        QWidget *control = test::control<QWidget>(m_window, a.control);
        auto *list = qobject_cast<QComboBox *>(control);
        focus = focusByClick(list ? list->lineEdit() : control);
        if (!focus)
            return;
    }
    if (a.verb == Verb::Undo)
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier);
    else if (a.key == Qt::Key_Y)
        QTest::keyClick(focus, Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(focus, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

// Drops the list down from the keyboard (Alt+Down) and clicks the item.
void Hands::pick(QComboBox *list, int item)
{
    QWidget *focus = list ? focusByClick(list->lineEdit()) : nullptr;
    if (!focus)
        return;
    QTest::keyClick(focus, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, kSettleMs))
        return fail(u"the list did not drop down"_s);
    const QModelIndex index = list->model()->index(item, 0);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }, kSettleMs))
        return fail(u"the dropped-down list did not close after the click"_s);
    // The offscreen platform activates every window it shows, the list's popup too, and
    // delivers that late, once the popup is gone; a window system never makes a popup the
    // active window. Give the activation back as the window system would.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &m_window) {
        m_window.activateWindow();
        if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == &m_window; }, kSettleMs))
            fail(u"the window never became active again after its list closed"_s);
    }
}

} // namespace

QString Perform(QWidget &window, const Action &action, const QString &before)
{
    Hands hands(window, action);
    hands.perform(before);
    return hands.error;
}

QString SaveAs(QWidget &main, const QString &path)
{
    QString error;
    // The dialog's own modal loop runs until it is answered: its name typed, then Save.
    test::Answerer<QFileDialog> dialog([&](QFileDialog *open) {
        auto *name = open->findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (name) {
            // As typed: the file suggested (the open one, which exists) is no longer chosen.
            open->selectFile(path); // clears the list's choice; sets the name only without focus
            name->setText(path);
            static_cast<QDialog *>(open)->accept();
        } else {
            error = u"the save dialog has no file name field"_s;
            static_cast<QDialog *>(open)->reject();
        }
    });
    QTest::keyClick(keyTarget(main), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCoreApplication::processEvents();
    if (dialog.timedOut())
        return u"the save dialog was still open after ten seconds"_s;
    if (dialog.answered() == 0)
        return u"Ctrl+Shift+S opened no save dialog"_s;
    // A window system gives the activation back to the window under a closed dialog; the
    // offscreen platform leaves it with nothing.
    if (QApplication::activeWindow() != &main) {
        main.activateWindow();
        if (!QTest::qWaitFor([&main] { return QApplication::activeWindow() == &main; }, kSettleMs))
            return u"the main window never became active again after the save dialog closed"_s;
    }
    return error;
}

} // namespace model
