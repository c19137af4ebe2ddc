#include "model/random_user.h"

#include "document/kept_work.h"
#include "document/undo_history.h"
#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "model/hands.h"
#include "model/line_breaks.h"
#include "wiring.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace model {

std::optional<Action> ReplaySource::next(const AppModel &app)
{
    while (m_next < m_actions.size()) {
        const Action &action = m_actions[m_next++];
        if (app.applies(action))
            return action;
    }
    return std::nullopt;
}

namespace {

QString numbered(QStringView kind, int number)
{
    return kind.toString() + QString::number(number);
}

// The output box's text read independently of the program: every break as kBreak.
QString shownInBox(const QPlainTextEdit *box)
{
    QString raw = box->document()->toRawText();
    for (QChar &c : raw) {
        if (c == QChar::ParagraphSeparator) // U+2028 stays: a character inside its line
            c = kBreak;
    }
    return raw;
}

// Where the first difference lies, with a little of both texts around it.
QString difference(const QString &expected, const QString &shown)
{
    qsizetype at = 0;
    while (at < expected.size() && at < shown.size() && expected[at] == shown[at])
        ++at;
    const qsizetype from = std::max<qsizetype>(0, at - 20);
    return u"first difference at %1 of %2 (expected) / %3 (shown): expected …%4, shown …%5"_s.arg(at)
        .arg(expected.size())
        .arg(shown.size())
        .arg(Escaped(expected.mid(from, 60)), Escaped(shown.mid(from, 60)));
}


qsizetype undoBound = document::kMaxKeptCharacters;

// The main window as the program's start-up (main.cpp) makes it: destroyed once closed,
// and wired to the skill window.
item_editor::MainWindow *startProgram()
{
    auto *window = new item_editor::MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    document::UndoHistory::of(window->outputBox()->document())->setBound(undoBound);
    WireWindows(window);
    window->show();
    return window;
}

// Every run starts as the program's first start: no kept work of an earlier one. False
// when there is no folder for kept work, or a file in it stays.
bool forgetKeptWork()
{
    const QString folder = document::KeptWork::folder();
    if (folder.isEmpty())
        return false;
    QDir dir(folder);
    const QDir::Filters files = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString &name : dir.entryList(files))
        dir.remove(name);
    return dir.entryList(files).isEmpty();
}

// Takes one action after another: does it in the real windows, applies it to the model,
// waits for the window on top to be active and compares. A modal window returns at once
// from its opening, so the loop stays flat; every wait is bounded by kSettleMs.
class Driver
{
public:
    explicit Driver(ActionSource &source) : m_source(source) {}
    RunResult run();

private:
    bool opensWindow(const Action &a) const;
    int shownDepth() const;
    QWidget *windowOf(Window window) const;
    void settle();
    void perform(const Action &a);
    void check(const Action &a);
    void checkProgramEnded();
    void checkUndoBound();
    void watchUndoHistory();
    bool checkUndo(const Action &a, const QString &shownInOutput);
    void checkControls(QWidget &window, Window which);
    void checkOffer();
    void checkSaved();
    void fail(FailureKind kind, const QString &subject, const QString &why);
    void tallyAction(const Action &a);

    ActionSource &m_source;
    AppModel m_model;
    QPointer<item_editor::MainWindow> m_main;
    RunResult m_result;
    QTemporaryDir m_saves; // the run's saved files, each save a new one
    QString m_savedTo;
    int m_forgets = 0; // how often the output box's history forgot its steps since the last check
};

RunResult Driver::run()
{
    if (QApplication::activeModalWidget()) {
        fail(FailureKind::LeftOpen, {}, u"a modal window of an earlier run is still open"_s);
        return m_result;
    }
    if (!forgetKeptWork()) {
        fail(FailureKind::Offer, {}, u"the kept work of an earlier run could not be removed from %1"_s.arg(
            document::KeptWork::folder()));
        return m_result;
    }
    // Every program starts from an empty clipboard, as the model does.
    QGuiApplication::clipboard()->clear();
    m_main = startProgram();
    watchUndoHistory();
    settle();
    while (!m_result.failure.failed()) {
        const std::optional<Action> next = m_source.next(m_model);
        if (!next)
            break;
        const Action a = *next;
        QElapsedTimer sinceAction;
        sinceAction.start();
        m_result.performed.append(a);
        tallyAction(a);
        const bool ends = m_model.endsProgram(a);
        // 组合's line goes where the box's caret stands, which a click leaves alone.
        if (m_main)
            m_model.setOutputCaret(m_main->outputBox()->textCursor().position());
        perform(a);
        m_model.apply(a);
        if (ends && !m_result.failure.failed()) {
            checkProgramEnded();
            if (m_result.failure.failed())
                break;
            QGuiApplication::clipboard()->clear();
            m_main = startProgram();
            watchUndoHistory();
        }
        settle();
        check(a);
        if (ends && m_model.offer().state == Offer::State::Shown)
            ++m_result.tally.offered;
        if (sinceAction.elapsed() > m_result.tally.slowestMs) {
            m_result.tally.slowestMs = sinceAction.elapsed();
            m_result.tally.slowest = Describe(a);
        }
    }
    // Destroying the main window destroys the windows it opened.
    delete m_main.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_result;
}

void Driver::fail(FailureKind kind, const QString &subject, const QString &why)
{
    if (m_result.failure.failed())
        return;
    m_result.failure = {kind, subject, why};
    m_result.failedAt = m_result.performed.size() - 1;
}

bool Driver::opensWindow(const Action &a) const
{
    return a.verb == Verb::Click
        && ((a.window == Window::Main && a.control == u"按钮10") || (a.window == Window::Skill && a.control == u"按钮1"));
}

// How many windows are open above the main window, told by the innermost modal one;
// -1 for a modal window the model does not know.
int Driver::shownDepth() const
{
    const QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return 0;
    if (modal->objectName() == u"skill")
        return 1;
    return modal->objectName() == u"note" ? 2 : -1;
}

QWidget *Driver::windowOf(Window window) const
{
    if (window == Window::Main)
        return m_main.data();
    const QString name = windowName(window);
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible() && shown->objectName() == name)
            return shown;
    }
    return nullptr;
}

// Waits, as a user would, until the window on top is the active one. When the windows
// open differ from the model's, the check says so.
void Driver::settle()
{
    if (m_result.failure.failed() || shownDepth() != m_model.depth())
        return;
    QWidget *const expected = windowOf(m_model.top());
    if (!expected)
        return;
    // A list of names offered while typing is closed, as a user closes it before going on.
    if (QWidget *offered = QApplication::activePopupWidget())
        QTest::keyClick(offered, Qt::Key_Escape);
    // The offscreen platform activates a popup after it has shown, even one closed since; a
    // window system never activates it and leaves the window active.
    const auto isActive = [expected] {
        if (const QWidget *active = QApplication::activeWindow();
            active && active->windowType() == Qt::Popup && !active->isVisible())
            expected->activateWindow();
        return QApplication::activeWindow() == expected;
    };
    if (!isActive() && !QTest::qWaitFor(isActive, kSettleMs))
        fail(FailureKind::NotActive, windowName(m_model.top()), u"the window on top never became the active window"_s);
}

// The control that has the keyboard's focus: a list for its field.
QString focusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus)
        return u"nothing"_s;
    if (auto *list = qobject_cast<QComboBox *>(focus->parentWidget()); list && list->lineEdit() == focus)
        return list->objectName();
    return focus->objectName();
}

void Driver::perform(const Action &a)
{
    QWidget *window = windowOf(a.window);
    const QString subject = (windowName(a.window) + u' ' + a.control).trimmed();
    if (!window)
        return fail(FailureKind::Reach, subject, u"the window the action belongs to is not open"_s);
    // Keys pressed where the focus is go where the model says it is, or the model's
    // prediction would be about another control.
    if ((a.verb == Verb::Undo || a.verb == Verb::Redo) && a.control.isEmpty() && a.window != Window::Note) {
        const QString expected = m_model.focusIn(a.window).value_or(QString());
        if (focusedControl() != expected)
            return fail(FailureKind::Reach, windowName(a.window),
                        u"the focus is on %1, expected on %2"_s.arg(focusedControl(), expected));
    }
    QString error;
    if (a.verb == Verb::Save) {
        m_savedTo = m_saves.filePath(u"saved-%1.yml"_s.arg(m_result.tally.saves));
        error = m_saves.isValid() ? SaveAs(*window, m_savedTo) : u"no temporary folder to save in"_s;
    } else {
        error = Perform(*window, a, m_model.textOf(a.window, a.control));
    }
    if (!error.isEmpty())
        fail(FailureKind::Reach, subject, error);
}

void Driver::tallyAction(const Action &a)
{
    Tally &t = m_result.tally;
    if (opensWindow(a))
        ++t.windowsOpened;
    if (a.verb == Verb::Close && a.window != m_model.top())
        ++t.blockedCloses;
    if (m_model.endsProgram(a))
        ++t.programsEnded;
    if (a.verb == Verb::Click && a.window == Window::Main && a.control == u"按钮12")
        ++t.copies;
    if (a.verb == Verb::Edit && a.input == Input::Paste && a.text.size() > 64 * 1024)
        ++t.hugePastes;
    if (a.verb == Verb::Restore)
        ++t.restores;
    if (a.verb == Verb::Save)
        ++t.saves;
}

// The main window closed with nothing over it: as the program's event loop would end
// with its last window, the window is destroyed and no window of the program is shown.
void Driver::checkProgramEnded()
{
    if (!QTest::qWaitFor([this] { return m_main.isNull(); }, kSettleMs))
        return fail(FailureKind::ProgramEnd, u"main"_s, u"the main window was not destroyed after it closed"_s);
    for (const QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return fail(FailureKind::ProgramEnd, window->objectName(),
                        u"window \"%1\" is still shown after the main window closed"_s.arg(window->objectName()));
    }
}

void Driver::check(const Action &a)
{
    if (m_result.failure.failed())
        return;
    if (!m_main)
        return fail(FailureKind::Windows, u"main"_s, u"the main window is gone"_s);
    for (const Window window : {Window::Skill, Window::Note}) {
        const bool shown = windowOf(window) != nullptr;
        if (shown != m_model.isOpen(window))
            return fail(FailureKind::Windows, windowName(window),
                        u"the %1 window is %2, expected %3"_s.arg(windowName(window), shown ? u"open"_s : u"closed"_s,
                                                                 shown ? u"closed"_s : u"open"_s));
    }
    if (shownDepth() != m_model.depth())
        return fail(FailureKind::Windows, {},
                    u"%1 window(s) open above the main window, expected %2"_s.arg(shownDepth()).arg(m_model.depth()));

    const QString shown = shownInBox(m_main->outputBox());
    m_result.tally.largestOutput = std::max(m_result.tally.largestOutput, shown.size());
    if (a.verb == Verb::Undo || a.verb == Verb::Redo) {
        if (!checkUndo(a, shown))
            return;
    } else if (shown != m_model.output().text()) {
        return fail(FailureKind::OutputBox, {}, u"output box: "_s + difference(m_model.output().text(), shown));
    }
    checkUndoBound();
    if (m_result.failure.failed())
        return;

    const bool copies = (a.verb == Verb::Click && a.window == Window::Main && a.control == u"按钮12")
        || (a.verb == Verb::Edit && (a.input == Input::Copy || a.input == Input::Cut));
    if (copies) {
        const QString copied = QGuiApplication::clipboard()->text();
        if (copied != m_model.clipboard())
            return fail(FailureKind::Clipboard, {}, u"clipboard: "_s + difference(m_model.clipboard(), copied));
    }
    if (a.verb == Verb::Save)
        checkSaved();
    checkOffer();
    if (m_result.failure.failed())
        return;
    if (QWidget *top = windowOf(m_model.top()))
        checkControls(*top, m_model.top());
}

// 按钮14 offers the kept text while the model says it does, named by its lines. The
// program looks for kept work once the window has first been drawn, when its keeper
// (KeptWork) is made; until then the offer is waited for.
void Driver::checkOffer()
{
    if (m_result.failure.failed())
        return;
    const QString subject = u"main 按钮14"_s;
    const auto *button = test::control<QAbstractButton>(*m_main, u"按钮14");
    if (!button)
        return fail(FailureKind::Offer, subject, u"no such button"_s);
    const Offer expected = m_model.offer();
    const auto started = [this] {
        return m_main && m_main->findChild<document::KeptWork *>(QString(), Qt::FindDirectChildrenOnly);
    };
    const auto settled = [&] {
        return started()
            && button->isVisible() == (expected.state == Offer::State::Shown);
    };
    if (!settled() && !QTest::qWaitFor(settled, kSettleMs)) {
        if (!started())
            return fail(FailureKind::Offer, subject, u"the program never started keeping the output box's text"_s);
        if (expected.state == Offer::State::Shown)
            return fail(FailureKind::Offer, subject,
                        u"no offer shown, expected the offer of the kept text, %1 line(s): %2"_s.arg(expected.lines()).arg(
                            Escaped(expected.text)));
        return fail(FailureKind::Offer, subject, u"shown as \"%1\", expected no offer"_s.arg(button->accessibleName()));
    }
    if (!button->isVisible())
        return;
    const QString name = u"恢复上次的内容（%1 行）"_s.arg(expected.lines());
    if (button->accessibleName() != name)
        fail(FailureKind::Offer, subject, u"named \"%1\", expected \"%2\""_s.arg(button->accessibleName(), name));
}

// The saved file holds what 一键复制 would copy, as UTF-8; the dialog gave the focus back.
void Driver::checkSaved()
{
    const QString subject = u"main"_s;
    QFile file(m_savedTo);
    if (!file.open(QIODevice::ReadOnly))
        return fail(FailureKind::Saved, subject, u"the saved file cannot be read: "_s + file.errorString());
    const QByteArray saved = file.readAll();
    const QString expected = AsSaved(m_model.output().text());
    if (saved != expected.toUtf8()) {
        const QString read = QString::fromUtf8(saved);
        return fail(FailureKind::Saved, subject,
                    u"saved file: "_s + (read != expected ? difference(expected, read)
                                                         : u"other bytes for the same text"_s));
    }
    if (const auto focus = m_model.focusIn(Window::Main); focus && focusedControl() != *focus)
        fail(FailureKind::Saved, subject, u"after saving the focus is on %1, expected on %2"_s.arg(focusedControl(), *focus));
}

// After Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y: the text of what the keys acted on (the output box,
// a box or a list's field) is one its history allows, which the model then takes over;
// everything else is unchanged. False after a failure.
bool Driver::checkUndo(const Action &a, const QString &shownInOutput)
{
    const bool redo = a.verb == Verb::Redo;
    const QString keys = !redo ? u"Ctrl+Z"_s : a.key == Qt::Key_Y ? u"Ctrl+Y"_s : u"Ctrl+Shift+Z"_s;
    const auto target = m_model.undoTarget();
    const bool onOutput = target && AppModel::isOutputBox(target->first, target->second);
    const QString subject = target ? windowName(target->first) + u' ' + target->second
                                   : u"the %1 window"_s.arg(windowName(a.window));
    if (!onOutput && shownInOutput != m_model.output().text()) {
        fail(FailureKind::OutputBox, {},
             u"%1 in %2 changed the output box: "_s.arg(keys, subject) + difference(m_model.output().text(), shownInOutput));
        return false;
    }
    if (!target)
        return true;
    QString shown = shownInOutput;
    if (!onOutput) {
        QWidget *window = windowOf(target->first);
        auto *list = window ? test::control<QComboBox>(*window, target->second) : nullptr;
        auto *box = window ? test::control<QLineEdit>(*window, target->second) : nullptr;
        if (!list && !box) {
            fail(FailureKind::Control, subject, u"no such box or list"_s);
            return false;
        }
        shown = list ? list->currentText() : box->text();
    }
    const QString before = m_model.textOf(target->first, target->second);
    const TextHistory::Verdict verdict = m_model.undoneTo(shown, redo);
    if (!verdict.ok) {
        fail(redo ? FailureKind::Redo : FailureKind::Undo, subject,
             u"%1 in %2: expected %3; "_s.arg(keys, subject, verdict.rule) + difference(verdict.expected, shown));
        return false;
    }
    Tally &t = m_result.tally;
    if (shown != before)
        ++(onOutput ? (redo ? t.redone : t.undone) : t.fieldSteps);
    return true;
}

// Every box and list of the window shows what the user put there.
void Driver::checkControls(QWidget &window, Window which)
{
    if (which == Window::Note)
        return;
    const int boxes = which == Window::Main ? 8 : 10;
    for (int n = which == Window::Main ? 2 : 1; n <= boxes; ++n) {
        const QString name = numbered(u"编辑框", n);
        const QString subject = windowName(which) + u' ' + name;
        const auto *box = test::control<QLineEdit>(window, name);
        if (!box)
            return fail(FailureKind::Control, subject, u"no such box"_s);
        if (box->text() != m_model.textOf(which, name))
            return fail(FailureKind::Control, subject, name + u": "_s + difference(m_model.textOf(which, name), box->text()));
    }
    const int lists = which == Window::Main ? 3 : 17;
    for (int n = 1; n <= lists; ++n) {
        const QString name = numbered(u"组合框", n);
        const QString subject = windowName(which) + u' ' + name;
        const auto *list = test::control<QComboBox>(window, name);
        if (!list)
            return fail(FailureKind::Control, subject, u"no such list"_s);
        if (list->currentIndex() != m_model.positionOf(which, name))
            return fail(FailureKind::Control, subject,
                        u"%1 has position %2, expected %3"_s.arg(name).arg(list->currentIndex()).arg(m_model.positionOf(which, name)));
        if (list->currentText() != m_model.textOf(which, name))
            return fail(FailureKind::Control, subject,
                        name + u" field: "_s + difference(m_model.textOf(which, name), list->currentText()));
    }
}

} // namespace

void Driver::watchUndoHistory()
{
    m_forgets = 0;
    auto *history = document::UndoHistory::of(m_main->outputBox()->document());
    QObject::connect(history, &document::UndoHistory::forgotten, history, [this] { ++m_forgets; });
}

// The output box's history forgets its steps only once it holds more than its bound: the
// model's count, which Qt's may pass (it counts a change by the whole range it reports),
// has come at least near it. The model then forgets as the history did.
void Driver::checkUndoBound()
{
    if (!m_main)
        return;
    // A forgetting the last change asked for runs now, not during the next action.
    QCoreApplication::sendPostedEvents(document::UndoHistory::of(m_main->outputBox()->document()), QEvent::MetaCall);
    if (std::exchange(m_forgets, 0) == 0)
        return;
    ++m_result.tally.historyForgotten;
    const qsizetype kept = m_model.output().kept();
    if (kept <= undoBound / 4)
        return fail(FailureKind::Undo, u"main 编辑框1"_s,
                    u"the undo history forgot its steps while it held about %1 characters, bound %2"_s.arg(kept).arg(
                        undoBound));
    m_model.outputHistoryForgotten();
}

void UseUndoBound(qsizetype characters)
{
    undoBound = characters;
}

RunResult RunRandomUser(ActionSource &source)
{
    Driver driver(source);
    return driver.run();
}

} // namespace model
