#include "model/action_maker.h"

#include "document/undo_history.h"
#include "model/list_items.h"

using namespace Qt::StringLiterals;

namespace model {

namespace {

// Beyond these sizes the user replaces a value whole, and edits the output box with
// single key presses only: Qt lays out such a paragraph again after every key.
constexpr qsizetype kLargeValue = 64 * 1024;
constexpr qsizetype kLargeOutput = 256 * 1024;
// Beyond this the user clears the output box now and then.
constexpr qsizetype kCrowdedOutput = 4 * 1024 * 1024;
// Below this the program has only just been started, or its output cleared.
constexpr qsizetype kShortOutput = 1000;
// The output box's history forgets its older steps once it would keep more than its bound
// of text that left the box. Qt counts a change's removed text by the range it reports
// changed, which can be wider than the text the model sees leave, so the user starts the
// program again well before the model's count comes near the bound: the model then knows
// every step the history holds.
constexpr qsizetype kMostKept = document::kMaxKeptCharacters / 4;

// Picks an index with the given relative weights.
int weighted(Random &random, const QList<int> &weights)
{
    int total = 0;
    for (int w : weights)
        total += w;
    int roll = int(random.below(quint32(total)));
    for (int i = 0; i < weights.size(); ++i) {
        if (roll < weights[i])
            return i;
        roll -= weights[i];
    }
    return 0;
}

} // namespace

Action ActionMaker::next(const AppModel &app)
{
    // Ctrl+Z and redo pressed again and again, where the focus stays.
    if (m_morePresses > 0) {
        --m_morePresses;
        if (app.top() == Window::Note || app.focusIn(app.top()))
            return undoKeys(app.top());
    }
    switch (app.top()) {
    case Window::Main:
        return mainAction(app);
    case Window::Skill:
        return skillAction(app);
    case Window::Note:
        return noteAction(app);
    }
    return {};
}

QString ActionMaker::numbered(QStringView kind, int first, int last)
{
    return kind.toString() + QString::number(first + int(m_random.below(quint32(last - first + 1))));
}

Action ActionMaker::mainAction(const AppModel &app)
{
    const bool workDone = std::exchange(m_workDone, false);
    if (app.output().kept() > kMostKept)
        return close(app, Window::Main, m_random);
    if (app.output().text().size() > kCrowdedOutput && m_random.chance(30))
        return click(Window::Main, 13);
    // Now and then the user closes the program and starts it again: seldom, so that most
    // sessions grow a long output.
    if (m_random.below(1000) < 3)
        return close(app, Window::Main, m_random);
    if (std::optional<Action> session = sessionAction(app, workDone))
        return *session;
    static const int fragmentButtons[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    switch (weighted(m_random, {28, 10, 22, 4, 2, 20, 6, 3, 4})) {
    case 0:
        return editBox(app, Window::Main, numbered(u"编辑框", 2, 8));
    case 1:
        return listAction(Window::Main, numbered(u"组合框", 1, 3));
    case 2:
        return click(Window::Main, fragmentButtons[m_random.below(std::size(fragmentButtons))]);
    case 3:
        m_workDone = true;
        return click(Window::Main, 12);
    case 4:
        return click(Window::Main, 13);
    case 5:
        return editOutput(app);
    case 6:
        return undoOrRedo(app, Window::Main);
    case 7:
        return keyIn(Window::Main, m_random.chance(60) ? numbered(u"编辑框", 2, 8) : numbered(u"组合框", 1, 3));
    default:
        return click(Window::Main, 10);
    }
}

Action ActionMaker::skillAction(const AppModel &app)
{
    switch (weighted(m_random, {30, 30, 12, 3, 5, 3, 1, 3})) {
    case 0:
        return editBox(app, Window::Skill, numbered(u"编辑框", 1, 10));
    case 1:
        return listAction(Window::Skill, numbered(u"组合框", 1, 17));
    case 2:
        return click(Window::Skill, 2);
    case 3:
        return click(Window::Skill, 1);
    case 4:
        return close(app, Window::Skill, m_random);
    case 5:
        return keyIn(Window::Skill, m_random.chance(60) ? numbered(u"编辑框", 1, 10) : numbered(u"组合框", 1, 17));
    case 6:
        return close(app, Window::Main, m_random); // blocked
    default:
        return undoOrRedo(app, Window::Skill);
    }
}

Action ActionMaker::noteAction(const AppModel &app)
{
    // The note window has nothing to type into or click: keys, then closing it, or
    // trying to close a window under it.
    if (m_random.chance(20))
        return keyIn(Window::Note, QString());
    if (m_random.chance(5))
        return undoOrRedo(app, Window::Note);
    switch (weighted(m_random, {8, 1, 1})) {
    case 0:
        return close(app, Window::Note, m_random);
    case 1:
        return close(app, Window::Skill, m_random);
    default:
        return close(app, Window::Main, m_random);
    }
}

// Restoring what an earlier run kept, closing a program whose text is kept, saving. Drawn
// from a stream of their own, so that the rest of a seed's run stays as it is when they
// are tuned. An offered text is often taken back at once, or passed over by closing the
// program again untouched; a program just started, whose output is still short, is
// closed again more readily, and so is one whose work was just copied or saved. Saving
// opens a file dialog, which takes long: rarely.
std::optional<Action> ActionMaker::sessionAction(const AppModel &app, bool workDone)
{
    const bool offered = app.offer().state == Offer::State::Shown;
    if (offered && m_session.chance(40))
        return inMain(Verb::Restore);
    if ((offered && m_session.chance(10)) || (app.output().text().size() < kShortOutput && m_session.below(1000) < 10)
        || (workDone && m_session.chance(15)))
        return close(app, Window::Main, m_session);
    if (m_session.below(1000) < 5) {
        m_workDone = true;
        return inMain(Verb::Save);
    }
    return std::nullopt;
}

Place ActionMaker::place(const QList<int> &weights)
{
    return Place(weighted(m_random, weights));
}

Action ActionMaker::editBox(const AppModel &app, Window window, const QString &box)
{
    Action a;
    a.verb = Verb::Edit;
    a.window = window;
    a.control = box;
    a.from = quint32(m_random.next());
    a.to = quint32(m_random.next());
    if (app.textOf(window, box).size() > kLargeValue) {
        a.place = Place::All;
        a.input = Input::Paste;
        a.text = m_texts.pasted(false);
        return a;
    }
    a.place = place({25, 10, 40, 15, 10});
    a.input = Input(weighted(m_random, {40, 10, 35, 10, 5, 0, 0, 3, 2}));
    fillInput(a, !AppModel::isList(box), 4);
    return a;
}

Action ActionMaker::editOutput(const AppModel &app)
{
    Action a;
    a.verb = Verb::Edit;
    a.control = u"编辑框1"_s;
    a.from = quint32(m_random.next());
    a.to = quint32(m_random.next());
    a.place = place({10, 5, 20, 40, 25});
    const bool large = app.output().text().size() > kLargeOutput;
    a.input = Input(weighted(m_random, {large ? 0 : 35, 10, 20, 15, 10, 7, 3, 8, 4}));
    fillInput(a, false, large ? 2 : 4);
    return a;
}

// The text typed, committed or pasted, or how many times a key is pressed.
void ActionMaker::fillInput(Action &a, bool pasteWithLineBreaks, int mostPresses)
{
    switch (a.input) {
    case Input::Keys:
        a.text = m_texts.typed();
        break;
    case Input::Commit:
        a.text = m_texts.committed();
        break;
    case Input::Paste:
        a.text = m_texts.pasted(pasteWithLineBreaks);
        break;
    default:
        a.count = 1 + int(m_random.below(mostPresses));
        break;
    }
}

Action ActionMaker::listAction(Window window, const QString &list)
{
    const int items = int(ListItems(window, list).size());
    Action a;
    a.window = window;
    a.control = list;
    switch (weighted(m_random, {55, 20, 25})) {
    case 0:
        a.verb = Verb::Pick;
        a.count = int(m_random.below(quint32(items)));
        return a;
    case 1:
        a.verb = Verb::Arrow;
        a.key = m_random.chance(60) ? Qt::Key_Down : Qt::Key_Up;
        return a;
    default: {
        a.verb = Verb::Edit;
        a.place = place({40, 10, 30, 10, 10});
        a.from = quint32(m_random.next());
        a.to = quint32(m_random.next());
        // Often an item's own text, as a user who types the choice instead of picking it.
        if (m_random.chance(40)) {
            a.input = Input::Keys;
            a.place = Place::All;
            a.text = ListItems(window, list)[m_random.below(quint32(items))];
        } else {
            a.input = Input(weighted(m_random, {30, 20, 30, 15, 5}));
            a.text = a.input == Input::Keys ? m_texts.typed()
                : a.input == Input::Commit  ? m_texts.committed()
                : a.input == Input::Paste   ? m_texts.pasted(false)
                                            : QString();
            a.count = 1 + int(m_random.below(4));
        }
        return a;
    }
    }
}

// Ctrl+Z, or a redo key, where the focus is: Ctrl+Shift+Z, or in the main window, whose
// own key it is, Ctrl+Y too.
Action ActionMaker::undoKeys(Window window)
{
    Action a;
    a.verb = m_random.chance(60) ? Verb::Undo : Verb::Redo;
    a.window = window;
    a.key = a.verb == Verb::Redo && window == Window::Main && m_random.chance(50) ? Qt::Key_Y : Qt::Key_Z;
    return a;
}

// Undo or redo where the focus is, in the output box or in a box or list of the window,
// then now and then pressed a few times more.
Action ActionMaker::undoOrRedo(const AppModel &app, Window window)
{
    Action a = undoKeys(window);
    if (window == Window::Note)
        return a;
    const bool main = window == Window::Main;
    switch (weighted(m_random, {45, 30, 25})) {
    case 0:
        if (app.focusIn(window))
            break;
        [[fallthrough]];
    case 1:
        a.control = main ? u"编辑框1"_s : numbered(u"编辑框", 1, 10);
        break;
    default:
        a.control = m_random.chance(60) ? numbered(u"编辑框", main ? 2 : 1, main ? 8 : 10)
                                        : numbered(u"组合框", 1, main ? 3 : 17);
        break;
    }
    m_morePresses = int(m_random.below(4));
    return a;
}

Action ActionMaker::keyIn(Window window, const QString &control)
{
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_F1, Qt::Key_Tab, Qt::Key_Backtab};
    Action a;
    a.verb = Verb::Key;
    a.window = window;
    a.control = control;
    a.key = keys[m_random.below(std::size(keys))];
    return a;
}

// An action in the main window that names no control: 按钮14, or Ctrl+Shift+S.
Action ActionMaker::inMain(Verb verb)
{
    Action a;
    a.verb = verb;
    a.window = Window::Main;
    return a;
}

Action ActionMaker::click(Window window, int button)
{
    Action a;
    a.verb = Verb::Click;
    a.window = window;
    a.control = u"按钮"_s + QString::number(button);
    return a;
}

// Esc for the window on top, now and then; its close box otherwise, and always for a
// window under it, which the keyboard does not reach.
Action ActionMaker::close(const AppModel &app, Window window, Random &random)
{
    Action a;
    a.verb = Verb::Close;
    a.window = window;
    a.key = window == app.top() && random.chance(60) ? Qt::Key_Escape : Qt::Key_unknown;
    return a;
}

} // namespace model
