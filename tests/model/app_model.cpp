#include "model/app_model.h"

#include "model/expected_texts.h"
#include "model/line_breaks.h"
#include "model/list_items.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace model {

namespace {

QString numbered(QStringView kind, int number)
{
    return kind.toString() + QString::number(number);
}

// Backspace pressed once before `at`: one character, or a whole surrogate pair.
qsizetype backspaceFrom(const QString &text, qsizetype at)
{
    if (at >= 2 && text[at - 1].isLowSurrogate() && text[at - 2].isHighSurrogate())
        return at - 2;
    return at - 1;
}

} // namespace

qsizetype Offer::lines() const
{
    return text.count(kBreak) + (text.endsWith(kBreak) ? 0 : 1);
}

QStringList KeyPresses(const QString &text)
{
    QStringList presses;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        presses.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return presses;
}

AppModel::AppModel()
{
    startOver(); // the first start finds nothing kept
}

bool AppModel::applies(const Action &action) const
{
    // Esc reaches only the active window; the window system offers every window's close box.
    if (action.verb == Verb::Close)
        return action.key == Qt::Key_Escape ? action.window == top() : isOpen(action.window);
    if (action.window != top())
        return false;
    if (action.verb == Verb::Restore)
        return !m_kept.isEmpty();
    // Ctrl+Z where the focus is: only where the model knows where that is.
    if ((action.verb == Verb::Undo || action.verb == Verb::Redo) && action.control.isEmpty())
        return action.window == Window::Note || focusIn(action.window).has_value();
    return true;
}

bool AppModel::endsProgram(const Action &action) const
{
    return action.verb == Verb::Close && action.window == Window::Main && top() == Window::Main;
}

void AppModel::startOver()
{
    m_open = {Window::Main};
    m_main = {};
    m_main.focus = u"编辑框2"_s; // the first stop of the tab order
    m_skill = {};
    m_output = TextHistory(true);
    m_clipboard.clear();
    m_inListField.reset();
    m_undoTarget.reset();
    m_copied.reset();
    m_fileOpen = false;
    m_outputCaret = 0;
}

Offer AppModel::offer() const
{
    return m_kept.isEmpty() ? Offer{} : Offer{Offer::State::Shown, m_kept.first()};
}

// An ending run keeps the box's text, offered from the next start on unless it is empty or
// the text last copied or saved; a run that never changed the box keeps nothing. What was
// on offer and neither restored nor discarded stays on offer, after the newer text.
void AppModel::keepAtTheEnd()
{
    const QString &text = m_output.text();
    if (!text.isEmpty() && text != m_copied) { // only a change puts text in the box
        m_kept.prepend(AsKept(text));
        m_keptFromFile.prepend(m_fileOpen);
    }
}

bool AppModel::isOutputBox(Window window, const QString &control)
{
    return window == Window::Main && control == u"编辑框1";
}

bool AppModel::isList(const QString &control)
{
    return control.startsWith(u"组合框");
}

QString AppModel::textOf(Window window, const QString &control) const
{
    if (isOutputBox(window, control))
        return m_output.text();
    if (isList(control))
        return controls(window).lists.value(control).field.text();
    return controls(window).boxes.value(control).text();
}

std::optional<QString> AppModel::focusIn(Window window) const
{
    return window == Window::Note ? std::nullopt : controls(window).focus;
}

TextHistory &AppModel::historyOf(Window window, const QString &control)
{
    if (isOutputBox(window, control))
        return m_output;
    if (isList(control))
        return controls(window).lists[control].field;
    return controls(window).boxes[control];
}

int AppModel::positionOf(Window window, const QString &list) const
{
    return controls(window).lists.value(list).position;
}

QString AppModel::read(Window window, int box) const
{
    return AsRead(controls(window).boxes.value(numbered(u"编辑框", box)).text());
}

int AppModel::position(Window window, int list) const
{
    return positionOf(window, numbered(u"组合框", list));
}

// Leaving a list's field: text equal to one of its items, other than the chosen one,
// chooses that item (Qt's editable combo box does so when its field loses the focus).
void AppModel::leaveListField()
{
    if (!m_inListField)
        return;
    const auto [window, name] = *m_inListField;
    m_inListField.reset();
    if (!m_open.contains(window))
        return;
    List &list = controls(window).lists[name];
    const QStringList &items = ListItems(window, name);
    const QString chosen = list.position >= 0 ? items.value(list.position) : QString();
    if (list.field.text().isEmpty() || list.field.text() == chosen)
        return;
    if (const qsizetype found = items.indexOf(list.field.text()); found >= 0)
        choose(list, items, int(found));
}

// A list's choice by the keyboard or on leaving its field puts the item's text in the
// field; only a field whose text changes loses its undo history. An item clicked in the
// dropped-down list always sets the field anew, history and all.
void AppModel::choose(List &list, const QStringList &items, int position, bool clicked)
{
    list.position = position;
    if (clicked || list.field.text() != items.value(position))
        list.field.reset(items.value(position));
}

// What Ctrl+Z or redo acts on: the control it is pressed in, or where the focus is. In
// the main window the output box, unless that is a box or a list's field; elsewhere only
// a box or a list's field.
std::optional<std::pair<Window, QString>> AppModel::undoTargetOf(const Action &a) const
{
    if (a.window == Window::Note)
        return std::nullopt;
    const QString control = a.control.isEmpty() ? focusIn(a.window).value_or(QString()) : a.control;
    if (control.startsWith(u"编辑框") || isList(control))
        return std::pair(a.window, control);
    if (a.window == Window::Main)
        return std::pair(Window::Main, u"编辑框1"_s);
    return std::nullopt;
}

TextHistory::Verdict AppModel::undoneTo(const QString &shown, bool redo)
{
    if (!m_undoTarget)
        return {};
    TextHistory &history = historyOf(m_undoTarget->first, m_undoTarget->second);
    const TextHistory::Verdict verdict = redo ? history.redone(shown) : history.undone(shown);
    return verdict;
}

void AppModel::apply(const Action &a)
{
    // A window under a modal one refuses to close, and nothing else happens: the focus
    // stays where it is.
    if (a.verb == Verb::Close && a.window != top())
        return;
    const bool undoes = a.verb == Verb::Undo || a.verb == Verb::Redo;
    if (undoes)
        m_undoTarget = undoTargetOf(a);
    const QString where = undoes && a.control.isEmpty() ? focusIn(a.window).value_or(QString()) : a.control;
    const bool staysInField = (a.verb == Verb::Edit || a.verb == Verb::Arrow || a.verb == Verb::Key || undoes)
        && m_inListField && *m_inListField == std::pair(a.window, where);
    // 按钮14 takes no focus: a list's field keeps it. The save dialog takes it away.
    if (!staysInField && a.verb != Verb::Restore)
        leaveListField();
    // The control the action is done in takes the focus (a window's own keys leave it).
    if (!a.control.isEmpty() && a.window != Window::Note && a.verb != Verb::Close)
        controls(a.window).focus = a.control;

    switch (a.verb) {
    case Verb::Edit:
        edit(historyOf(a.window, a.control), a, isOutputBox(a.window, a.control));
        if (isList(a.control))
            m_inListField = std::pair(a.window, a.control);
        break;
    case Verb::Pick:
        choose(controls(a.window).lists[a.control], ListItems(a.window, a.control), a.count, true);
        break;
    case Verb::Arrow:
        arrow(a);
        break;
    case Verb::Key:
        if (isList(a.control))
            m_inListField = std::pair(a.window, a.control);
        // Tab and Shift+Tab move the focus away; Enter and F1 do nothing here.
        if (a.key == Qt::Key_Tab || a.key == Qt::Key_Backtab) {
            leaveListField();
            if (a.window != Window::Note)
                controls(a.window).focus.reset();
        }
        break;
    case Verb::Click:
        click(a);
        break;
    case Verb::Undo:
    case Verb::Redo:
        // What the target shows afterwards comes to undoneTo.
        if (m_undoTarget && isList(m_undoTarget->second))
            m_inListField = m_undoTarget;
        break;
    case Verb::Close:
        if (endsProgram(a)) {
            keepAtTheEnd();
            startOver();
        }
        else
            m_open.removeLast();
        break;
    case Verb::Restore: {
        // Never into another file's text: an open file is closed first (its unsaved edits
        // let go), the box emptied with its history. Then after what the box holds, on
        // lines of its own; a text kept with its file goes on with that file.
        if (m_fileOpen)
            m_output.reset(QString());
        m_fileOpen = m_keptFromFile.takeFirst();
        const QString &text = m_output.text();
        const QString restored = (text.isEmpty() || text.endsWith(kBreak) ? QString() : QString(kBreak))
            + m_kept.takeFirst();
        m_output.programStep(text.size(), text.size(), restored);
        break;
    }
    case Verb::Save:
        m_copied = m_output.text();
        m_fileOpen = true;
        break;
    }
}

// An edit recorded as the undo history sees the user's changes: a key press, a commit, a
// paste, a Backspace, a cut at a time. The output box holds each break as kBreak and takes
// a line from Enter; a single-line field keeps what it is given and takes none.
void AppModel::edit(TextHistory &text, const Action &a, bool outputBox)
{
    const auto held = [outputBox](const QString &given) { return outputBox ? InBox(given) : given; };
    const Span span = Resolve(a, text.text());
    switch (a.input) {
    case Input::Keys: {
        qsizetype at = span.start;
        qsizetype end = span.end;
        for (const QString &press : KeyPresses(a.text)) {
            text.userEdit(at, end, held(press));
            at += press.size();
            end = at;
        }
        break;
    }
    case Input::Commit:
    case Input::Paste:
        text.userEdit(span.start, span.end, held(a.text));
        break;
    case Input::Backspace: {
        qsizetype at = span.start;
        int presses = a.count;
        if (span.end > span.start) {
            text.userEdit(span.start, span.end, QString());
            --presses;
        }
        for (; presses > 0 && at > 0; --presses) {
            const qsizetype from = backspaceFrom(text.text(), at);
            text.userEdit(from, at, QString());
            at = from;
        }
        break;
    }
    case Input::Delete:
        text.userEdit(span.start, span.end, QString());
        break;
    case Input::Enter:
    case Input::ShiftEnter:
        if (outputBox)
            text.userEdit(span.start, span.end, QString(kBreak));
        break;
    case Input::Copy:
    case Input::Cut:
        // The selection goes to the clipboard as it stands, except that a break leaves the
        // box as CR LF; nothing selected, nothing copied.
        if (span.end > span.start) {
            const QString selected = text.text().mid(span.start, span.end - span.start);
            m_clipboard = outputBox ? WithCrLf(selected) : selected;
        }
        if (a.input == Input::Cut)
            text.userEdit(span.start, span.end, QString());
        break;
    }
    if (a.input == Input::Paste)
        m_clipboard = a.text;
}

// Up and Down choose the item above or below; at either end, or Up with nothing chosen,
// nothing changes, the field included.
void AppModel::arrow(const Action &a)
{
    List &list = controls(a.window).lists[a.control];
    const QStringList &items = ListItems(a.window, a.control);
    const int next = a.key == Qt::Key_Up ? list.position - 1 : list.position + 1;
    if (list.position >= -1 && next >= 0 && next < items.size())
        choose(list, items, next);
    m_inListField = std::pair(a.window, a.control);
}

// The skill line goes in at the caret as a line of its own, as one step of the program's:
// at a line's start there, else after the caret's line (after a new break when that line
// is the last); a break follows it when text does.
void AppModel::insertLines(const QString &fragment)
{
    const QString &text = m_output.text();
    if (fragment.isEmpty())
        return;
    QString inserted = InBox(fragment);
    qsizetype at = std::clamp<qsizetype>(m_outputCaret, 0, text.size());
    if (at > 0 && text[at - 1] != kBreak) {
        const qsizetype lineEnd = text.indexOf(kBreak, at);
        if (lineEnd < 0) {
            at = text.size();
            inserted.prepend(kBreak);
        } else {
            at = lineEnd + 1;
        }
    }
    m_outputCaret = at + inserted.size(); // the caret follows the fragment
    if (!inserted.endsWith(kBreak) && at < text.size())
        inserted += kBreak;
    m_output.programStep(at, at, inserted);
}

void AppModel::click(const Action &a)
{
    const int button = a.control.mid(2).toInt(); // "按钮n"
    if (a.window == Window::Skill) {
        if (button == 1) {
            m_open.append(Window::Note);
        } else if (button == 2) {
            SkillValues values;
            for (int n = 1; n <= 17; ++n)
                values.lists[n - 1] = position(Window::Skill, n);
            for (int n = 1; n <= 10; ++n)
                values.boxes[n - 1] = read(Window::Skill, n);
            insertLines(SkillLine(values));
        }
        return;
    }
    const Window w = Window::Main;
    // A fragment goes after the box's last character, as one step of the program's.
    const auto append = [this](const QString &fragment) {
        m_output.programStep(m_output.text().size(), m_output.text().size(), InBox(fragment));
        m_outputCaret = m_output.text().size(); // the caret follows it
    };
    switch (button) {
    case 1:
        append(ItemHeader(read(w, 2), read(w, 3), read(w, 4)));
        break;
    case 2:
    case 5:
    case 8:
    case 9:
        append(Marker(button));
        break;
    case 3:
        append(LoreLines(read(w, 5)));
        break;
    case 4:
        append(OptionLines(position(w, 1), position(w, 2)));
        break;
    case 6:
        append(EnchantmentLine(position(w, 3), read(w, 6)));
        break;
    case 7:
        append(CustomEnchantmentLine(read(w, 7), read(w, 8)));
        break;
    case 10:
        m_skill = {}; // every opening starts from the form
        m_skill.focus = u"编辑框1"_s;
        m_open.append(Window::Skill);
        break;
    case 12:
        m_clipboard = WithCrLf(m_output.text());
        m_copied = m_output.text();
        break;
    case 13:
        m_output.programStep(0, m_output.text().size(), QString());
        break;
    default:
        break; // 按钮11 does nothing
    }
}

} // namespace model
