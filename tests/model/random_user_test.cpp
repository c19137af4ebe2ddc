// A seeded random user drives the real windows; after every action the output box, and
// after every copy the clipboard, must hold exactly what the model says, and after undo or
// redo what the undo history of the box or field it acted on allows; 按钮14 must offer
// what the last program end kept, and a save must write what a copy would. A failure
// prints the seed and the shortest list of actions found that still fails.
//
// OSTRAVANE_RANDOM_SEEDS   seeds to run: "7,8,9" or "7+3" (three seeds from 7)
// OSTRAVANE_RANDOM_ACTIONS actions per seed
// OSTRAVANE_RANDOM_LONG    set by the long run: 10 seeds of 10,000 actions by default
// OSTRAVANE_SHRINK_SECONDS time allowed for shrinking a failure (default 300)

#include "document/undo_history.h"
#include "model/action_maker.h"
#include "model/app_model.h"
#include "model/line_breaks.h"
#include "model/random_user.h"
#include "model/shrink.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using namespace model;

namespace {

class MadeUpSource : public ActionSource
{
public:
    MadeUpSource(std::uint64_t seed, qsizetype actions) : m_maker(seed), m_left(actions) {}
    std::optional<Action> next(const AppModel &app) override
    {
        if (m_left <= 0)
            return std::nullopt;
        --m_left;
        return m_maker.next(app);
    }

private:
    ActionMaker m_maker;
    qsizetype m_left;
};

bool isLongRun()
{
    return qEnvironmentVariableIsSet("OSTRAVANE_RANDOM_LONG");
}

QList<quint64> seeds()
{
    QString given = qEnvironmentVariable("OSTRAVANE_RANDOM_SEEDS");
    if (given.isEmpty())
        given = isLongRun() ? QString::number(QDateTime::currentSecsSinceEpoch()) + u"+10"_s : u"1+6"_s;
    QList<quint64> list;
    if (given.contains(u'+')) {
        const quint64 first = given.section(u'+', 0, 0).toULongLong();
        for (int i = 0; i < given.section(u'+', 1).toInt(); ++i)
            list.append(first + quint64(i));
    } else {
        for (const QString &seed : given.split(u',', Qt::SkipEmptyParts))
            list.append(seed.trimmed().toULongLong());
    }
    return list;
}

qsizetype actionsPerSeed()
{
    bool ok = false;
    const qsizetype given = qEnvironmentVariableIntValue("OSTRAVANE_RANDOM_ACTIONS", &ok);
    return ok ? given : isLongRun() ? 10000 : 500;
}

// The offscreen platform warns on every dropped-down list that it cannot raise windows
// or grab the keyboard; those lines say nothing here.
QtMessageHandler previousHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"This plugin does not support"))
        return;
    previousHandler(type, context, message);
}

Action edit(Window window, const QString &control, const QString &text, Place place = Place::End)
{
    Action a;
    a.verb = Verb::Edit;
    a.window = window;
    a.control = control;
    a.place = place;
    a.input = Input::Paste;
    a.text = text;
    return a;
}

Action pick(Window window, const QString &list, int item)
{
    Action a;
    a.verb = Verb::Pick;
    a.window = window;
    a.control = list;
    a.count = item;
    return a;
}

Action click(Window window, const QString &button)
{
    Action a;
    a.verb = Verb::Click;
    a.window = window;
    a.control = button;
    return a;
}

Action closeBox(Window window)
{
    Action a;
    a.verb = Verb::Close;
    a.window = window;
    a.key = Qt::Key_unknown;
    return a;
}

Action escape(Window window)
{
    Action a = closeBox(window);
    a.key = Qt::Key_Escape;
    return a;
}

// An action of the main window that names no control: 按钮14, Ctrl+Shift+S.
Action inMain(Verb verb)
{
    Action a;
    a.verb = verb;
    a.window = Window::Main;
    return a;
}

// A replay that needs no window: each action is "performed" in turn until rule, given
// the actions so far, names a failure.
Replay fakeReplay(const std::function<Failure(const QList<Action> &performed)> &rule)
{
    return [rule](const QList<Action> &actions) {
        RunResult run;
        for (const Action &action : actions) {
            run.performed.append(action);
            run.failure = rule(run.performed);
            if (run.failure.failed()) {
                run.failedAt = run.performed.size() - 1;
                break;
            }
        }
        return run;
    };
}

bool holds(const QList<Action> &actions, const QString &control)
{
    return std::any_of(actions.begin(), actions.end(), [&](const Action &a) { return a.control == control; });
}

} // namespace

class RandomUserTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void modelWritesTheDocumentedExamples_data();
    void modelWritesTheDocumentedExamples();
    void modelClosesOnlyTheWindowOnTop_data();
    void modelClosesOnlyTheWindowOnTop();
    void modelOffersWhatTheLastRunKept_data();
    void modelOffersWhatTheLastRunKept();
    void modelHoldsUndoToTheSteps();
    void shrinkingKeepsTheKindOfFailure();
    void shrinkingCutsTextsBetweenCharacters_data();
    void shrinkingCutsTextsBetweenCharacters();
    void windowsMatchTheModel_data();
    void windowsMatchTheModel();
};

void RandomUserTest::initTestCase()
{
    previousHandler = qInstallMessageHandler(quietOffscreen);
}

// The model's own tables against the worked examples of the item definition format,
// so that the oracle is checked before it judges the program.
void RandomUserTest::modelWritesTheDocumentedExamples_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<QString>("output");
    const Window m = Window::Main;
    const Window s = Window::Skill;
    QTest::newRow("whole item")
        << QList<Action>{edit(m, u"编辑框2"_s, u"demo_item"_s), edit(m, u"编辑框3"_s, u"STONE"_s),
                         edit(m, u"编辑框4"_s, u"Demo item"_s), click(m, u"按钮1"_s), click(m, u"按钮2"_s),
                         click(m, u"按钮5"_s), pick(m, u"组合框1"_s, 0), pick(m, u"组合框2"_s, 0),
                         click(m, u"按钮4"_s), click(m, u"按钮8"_s), pick(m, u"组合框3"_s, 23),
                         edit(m, u"编辑框6"_s, u"5"_s), click(m, u"按钮6"_s), edit(m, u"编辑框7"_s, u"Sparkle"_s),
                         edit(m, u"编辑框8"_s, u"1"_s), click(m, u"按钮7"_s), click(m, u"按钮9"_s)}
        << u"demo_item: \r\n  Id: STONE\r\n  Display: 'Demo item'\r\n  Lore:\r\n  Options:\r\n"
           u"    Unbreakable: true\r\n    Repairable: false\r\n  Enchantments:\r\n  - Sharpness:5\r\n"
           u"  - Sparkle:1\r\n  Skills:\r\n"_s;
    QTest::newRow("empty header, lists unchosen")
        << QList<Action>{click(m, u"按钮1"_s), click(m, u"按钮4"_s), click(m, u"按钮6"_s), click(m, u"按钮7"_s)}
        << u": \r\n  Id: \r\n  Display: ''\r\n\r\n\r\n\r\n  - :\r\n"_s;
    const Action open = click(m, u"按钮10"_s);
    const Action compose = click(s, u"按钮2"_s);
    QTest::newRow("nearest player")
        << QList<Action>{open, edit(s, u"编辑框1"_s, u"霹雳斩"_s), pick(s, u"组合框4"_s, 0),
                         edit(s, u"编辑框2"_s, u"10"_s), pick(s, u"组合框5"_s, 0), pick(s, u"组合框3"_s, 13), compose}
        << u"  - skill{s=霹雳斩} @NearestPlayer{r=10} ~onUse"_s;
    QTest::newRow("cone")
        << QList<Action>{open, edit(s, u"编辑框1"_s, u"Fireball"_s), pick(s, u"组合框6"_s, 0), edit(s, u"编辑框3"_s, u"45"_s),
                         pick(s, u"组合框7"_s, 0), edit(s, u"编辑框4"_s, u"8"_s), pick(s, u"组合框8"_s, 0),
                         edit(s, u"编辑框5"_s, u"0"_s), pick(s, u"组合框9"_s, 0), pick(s, u"组合框3"_s, 4), compose}
        << u"  - skill{s=Fireball} @LivingInCone{a=45;r=8;rot=0} ~onAttack"_s;
    QTest::newRow("group and timer")
        << QList<Action>{open, edit(s, u"编辑框1"_s, u"Fireball"_s), pick(s, u"组合框2"_s, 1), pick(s, u"组合框16"_s, 0),
                         edit(s, u"编辑框9"_s, u"100"_s), compose}
        << u"  - skill{s=Fireball} @PlayersInWorld ~onTimer:100"_s;
    QTest::newRow("trigger condition")
        << QList<Action>{open, edit(s, u"编辑框1"_s, u"Fireball"_s), pick(s, u"组合框1"_s, 0), pick(s, u"组合框3"_s, 5),
                         edit(s, u"编辑框10"_s, u" <30% 0.9"_s), compose}
        << u"  - skill{s=Fireball} @Trigger ~onDamaged <30% 0.9"_s;
    QTest::newRow("two origin rows")
        << QList<Action>{open, edit(s, u"编辑框1"_s, u"Fireball"_s), pick(s, u"组合框13"_s, 0), pick(s, u"组合框11"_s, 0),
                         pick(s, u"组合框12"_s, 0), pick(s, u"组合框10"_s, 0), edit(s, u"编辑框6"_s, u"5"_s),
                         edit(s, u"编辑框7"_s, u"3"_s), compose}
        << u"  - skill{s=Fireball} @PlayersNearOrigin{r=5} @EntitiesNearOrigin{r=3}"_s;
    QTest::newRow("lore, one entry a line")
        << QList<Action>{edit(m, u"编辑框5"_s, u"Bob's blade\r\n\r\nsecond\r\n"_s), click(m, u"按钮2"_s), click(m, u"按钮3"_s)}
        << u"  Lore:\r\n  - 'Bob''s blade'\r\n  - ''\r\n  - 'second'\r\n"_s;
}

void RandomUserTest::modelWritesTheDocumentedExamples()
{
    QFETCH(QList<Action>, actions);
    QFETCH(QString, output);
    AppModel app;
    for (const Action &action : actions) {
        QVERIFY(app.applies(action));
        app.apply(action);
    }
    QCOMPARE(WithCrLf(app.output().text()), output);
}

// A window under a modal one refuses to close; the window on top closes; the main window
// with nothing over it ends the program, and the next program starts from nothing.
void RandomUserTest::modelClosesOnlyTheWindowOnTop_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<Window>("top");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("clipboard");
    const Window m = Window::Main;
    const Window s = Window::Skill;
    const Window n = Window::Note;
    const Action header = click(m, u"按钮1"_s);
    const Action copy = click(m, u"按钮12"_s);
    const Action open = click(m, u"按钮10"_s);
    const Action note = click(s, u"按钮1"_s);
    const QString item = u"x: \r\n  Id: \r\n  Display: ''\r\n"_s;
    const QString emptyItem = u": \r\n  Id: \r\n  Display: ''\r\n"_s;
    QTest::newRow("main under the skill window")
        << QList<Action>{edit(m, u"编辑框2"_s, u"x"_s), header, open, closeBox(m)} << s << item << u"x"_s;
    QTest::newRow("both windows under the note window")
        << QList<Action>{edit(m, u"编辑框2"_s, u"x"_s), header, open, note, closeBox(m), closeBox(s)} << n << item << u"x"_s;
    QTest::newRow("the windows on top, one after another")
        << QList<Action>{edit(m, u"编辑框2"_s, u"x"_s), header, open, note, escape(n), closeBox(s)} << m << item << u"x"_s;
    QTest::newRow("the main window ends the program")
        << QList<Action>{edit(m, u"编辑框2"_s, u"x"_s), header, copy, open, escape(s), closeBox(m), header}
        << m << emptyItem << QString();
    QTest::newRow("Esc in the main window ends it too")
        << QList<Action>{edit(m, u"编辑框2"_s, u"x"_s), copy, escape(m), header} << m << emptyItem << QString();
}

void RandomUserTest::modelClosesOnlyTheWindowOnTop()
{
    QFETCH(QList<Action>, actions);
    QFETCH(Window, top);
    QFETCH(QString, output);
    QFETCH(QString, clipboard);
    AppModel app;
    for (const Action &action : actions) {
        QVERIFY2(app.applies(action), qPrintable(Describe(action)));
        app.apply(action);
    }
    QCOMPARE(app.top(), top);
    QCOMPARE(WithCrLf(app.output().text()), output);
    QCOMPARE(app.clipboard(), clipboard);
    // Esc reaches the window on top alone; every open window offers its close box.
    for (const Window window : {Window::Main, Window::Skill, Window::Note}) {
        QCOMPARE(app.applies(escape(window)), window == top);
        QCOMPARE(app.applies(closeBox(window)), app.isOpen(window));
    }
}

// A program end keeps the box's text, offered at the next start unless it is the text last
// copied or saved; a run that never changed the box keeps nothing, and the earlier text is
// offered again. Nothing but restoring takes an offer away; the newest is offered first,
// and restoring adds it on lines of its own after the box's text.
void RandomUserTest::modelOffersWhatTheLastRunKept_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<Offer::State>("state");
    QTest::addColumn<int>("lines"); // of the text offered
    QTest::addColumn<QString>("output");
    const Window m = Window::Main;
    const Action header = click(m, u"按钮1"_s);
    const Action lore = click(m, u"按钮2"_s);
    const Action copy = click(m, u"按钮12"_s);
    const Action clear = click(m, u"按钮13"_s);
    const Action end = escape(m);
    const Action restore = inMain(Verb::Restore);
    const Action save = inMain(Verb::Save);
    const Offer::State none = Offer::State::None;
    const Offer::State shown = Offer::State::Shown;
    QTest::newRow("first start") << QList<Action>{} << none << 0 << QString();
    QTest::newRow("ended with text") << QList<Action>{header, end} << shown << 3 << QString();
    QTest::newRow("copied, then ended") << QList<Action>{header, copy, end} << none << 0 << QString();
    QTest::newRow("saved, then ended") << QList<Action>{header, save, end} << none << 0 << QString();
    QTest::newRow("changed after copying") << QList<Action>{header, copy, lore, end} << shown << 4 << QString();
    QTest::newRow("emptied, then ended") << QList<Action>{header, clear, end} << none << 0 << QString();
    QTest::newRow("a change keeps the offer")
        << QList<Action>{header, end, edit(m, u"编辑框1"_s, u"x"_s)} << shown << 3 << u"x"_s;
    QTest::newRow("restored after typing")
        << QList<Action>{header, end, edit(m, u"编辑框1"_s, u"x"_s), restore} << none << 0
        << u"x\n: \n  Id: \n  Display: ''\n"_s;
    QTest::newRow("two runs kept, the newest offered") << QList<Action>{header, end, lore, end} << shown << 1 << QString();
    QTest::newRow("restoring the newest offers the next")
        << QList<Action>{header, end, lore, end, restore} << shown << 3 << u"  Lore:\n"_s;
    QTest::newRow("restored") << QList<Action>{header, end, restore} << none << 0 << u": \n  Id: \n  Display: ''\n"_s;
    QTest::newRow("restored, ended untouched") << QList<Action>{header, end, restore, end} << shown << 3 << QString();
    QTest::newRow("untouched runs offer again") << QList<Action>{lore, end, end, end} << shown << 1 << QString();
    QTest::newRow("copying an untouched box keeps nothing")
        << QList<Action>{header, end, copy, save, end} << shown << 3 << QString();
    QTest::newRow("clearing an empty box") << QList<Action>{header, end, clear, end} << shown << 3 << QString();
}

void RandomUserTest::modelOffersWhatTheLastRunKept()
{
    QFETCH(QList<Action>, actions);
    QFETCH(Offer::State, state);
    QFETCH(int, lines);
    QFETCH(QString, output);
    AppModel app;
    for (const Action &action : actions) {
        QVERIFY2(app.applies(action), qPrintable(Describe(action)));
        app.apply(action);
    }
    QCOMPARE(app.offer().state, state);
    if (state != Offer::State::None)
        QCOMPARE(app.offer().lines(), lines);
    QCOMPARE(app.output().text(), output);
    QCOMPARE(app.applies(inMain(Verb::Restore)), state == Offer::State::Shown);
}

// The history undo and redo are judged by: the program's change is undone and redone
// whole; the user's own run of edits in one step or several, back to the text before it
// and no further; redo brings back exactly what the undo took; a new change drops it.
void RandomUserTest::modelHoldsUndoToTheSteps()
{
    TextHistory history;
    history.programStep(0, 0, u"ab"_s);
    history.userEdit(2, 2, u"c"_s);
    history.userEdit(3, 3, u"d"_s);
    history.programStep(4, 4, u"EF"_s);
    QCOMPARE(history.text(), u"abcdEF"_s);
    QVERIFY(!history.undone(u"abcdE"_s).ok); // the fragment in part
    QVERIFY(!history.undone(u"abc"_s).ok);   // the fragment with typing before it
    QVERIFY(history.undone(u"abcd"_s).ok);
    QVERIFY(!history.undone(QString()).ok); // past the typing, the fragment before it too
    QVERIFY(!history.undone(u"abd"_s).ok);  // a text the typing never made
    QVERIFY(history.undone(u"abc"_s).ok);   // one key press at a time
    QVERIFY(history.undone(u"ab"_s).ok);
    QVERIFY(!history.undone(u"ab"_s).ok);   // a fragment's undo changes the text
    QVERIFY(history.undone(QString()).ok);
    QVERIFY(history.undone(QString()).ok);  // nothing left to undo

    QVERIFY(!history.redone(u"abc"_s).ok);  // one undo's worth only
    QVERIFY(history.redone(u"ab"_s).ok);
    QVERIFY(history.redone(u"abc"_s).ok);
    QVERIFY(!history.redone(u"abcdEF"_s).ok);
    QVERIFY(history.redone(u"abcd"_s).ok);

    history.userEdit(4, 4, u"x"_s);
    QVERIFY(!history.redone(u"abcdEF"_s).ok); // dropped by the typing
    QVERIFY(history.redone(u"abcdx"_s).ok);
    QVERIFY(history.undone(u"ab"_s).ok);      // the typing in one step
    QVERIFY(history.redone(u"abcdx"_s).ok);

    // In the output box a line break typed into an empty line takes Qt up to two more
    // undo steps that change nothing shown, no more.
    TextHistory box(true);
    box.programStep(0, 0, u"ab\n"_s);
    box.userEdit(3, 3, u"\n"_s);
    QVERIFY(box.undone(u"ab\n"_s).ok);
    QVERIFY(box.undone(u"ab\n"_s).ok);
    QVERIFY(box.undone(u"ab\n"_s).ok);
    QVERIFY(!box.undone(u"ab\n"_s).ok);
    QVERIFY(box.undone(QString()).ok);
}

// While shrinking, a shorter list that fails in another way is not the fault found: here
// leaving out 编辑框2 turns the output box's failure into a clipboard failure.
void RandomUserTest::shrinkingKeepsTheKindOfFailure()
{
    const Window m = Window::Main;
    const Failure outputFault{FailureKind::OutputBox, {}, u"output box"_s};
    const Replay replay = fakeReplay([&](const QList<Action> &done) {
        if (holds(done, u"编辑框2"_s) && holds(done, u"编辑框3"_s))
            return outputFault;
        if (holds(done, u"编辑框3"_s))
            return Failure{FailureKind::Clipboard, {}, u"clipboard"_s};
        return Failure{};
    });
    const QList<Action> failing{click(m, u"按钮1"_s), edit(m, u"编辑框2"_s, u"a"_s), click(m, u"按钮2"_s),
                                edit(m, u"编辑框3"_s, u"b"_s)};

    const Shrunk shrunk = ShrinkFailure(failing, outputFault, QDeadlineTimer::Forever, replay);
    QVERIFY(shrunk.reproduced);
    QCOMPARE(shrunk.failure.kind, FailureKind::OutputBox);
    QCOMPARE(shrunk.actions.size(), 2);
    QCOMPARE(shrunk.actions[0].control, u"编辑框2"_s);
    QCOMPARE(shrunk.actions[1].control, u"编辑框3"_s);

    // A replay that fails only in another way does not reproduce the failure.
    const Failure controlFault{FailureKind::Control, u"main 编辑框3"_s, u"编辑框3"_s};
    const Shrunk other = ShrinkFailure(failing, controlFault, QDeadlineTimer::Forever, replay);
    QVERIFY(!other.reproduced);
    QCOMPARE(other.replayedAs.kind, FailureKind::OutputBox);
    QCOMPARE(other.actions, failing);
}

// Halving a text never leaves half a surrogate pair: the replay would type a character
// no user can type, and a lone surrogate may fail in a way of its own.
void RandomUserTest::shrinkingCutsTextsBetweenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needed");
    QTest::addColumn<QString>("shrunk");
    QTest::newRow("emoji among ASCII") << u"ab\U0001F642cd"_s << u"\U0001F642"_s << u"\U0001F642"_s;
    QTest::newRow("emoji only") << u"\U0001F642\U0001F642\U0001F642"_s << u"\U0001F642"_s << u"\U0001F642"_s;
    QTest::newRow("two Chinese beyond the BMP") << u"x\U00020000y\U00020001"_s << u"\U00020001"_s << u"\U00020001"_s;
}

void RandomUserTest::shrinkingCutsTextsBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, needed);
    QFETCH(QString, shrunk);
    QStringList tried;
    const Failure fault{FailureKind::OutputBox, {}, u"output box"_s};
    const Replay replay = fakeReplay([&](const QList<Action> &done) {
        tried.append(done.last().text);
        return done.last().text.contains(needed) ? fault : Failure{};
    });

    const Shrunk result = ShrinkFailure({edit(Window::Main, u"编辑框1"_s, text)}, fault, QDeadlineTimer::Forever, replay);
    QVERIFY(result.reproduced);
    for (const QString &candidate : std::as_const(tried))
        QVERIFY2(candidate.isValidUtf16(), qPrintable(Escaped(candidate)));
    QCOMPARE(result.actions.size(), 1);
    QCOMPARE(result.actions[0].text, shrunk);
}

// A small bound of the output box's undo history, reached again and again in a short run.
constexpr qsizetype kSmallUndoBound = 4096;

void RandomUserTest::windowsMatchTheModel_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<qsizetype>("undoBound");
    const QList<quint64> list = seeds();
    for (quint64 seed : list)
        QTest::addRow("seed %llu", seed) << seed << document::kMaxKeptCharacters;
    // The first seeds again, their programs' history bounded small.
    for (quint64 seed : list.mid(0, 2))
        QTest::addRow("seed %llu, undo bound %lld", seed, qlonglong(kSmallUndoBound)) << seed << kSmallUndoBound;
}

void RandomUserTest::windowsMatchTheModel()
{
    QFETCH(quint64, seed);
    QFETCH(qsizetype, undoBound);
    const qsizetype actions = actionsPerSeed();
    MadeUpSource source(seed, actions);
    QElapsedTimer clock;
    clock.start();
    UseUndoBound(undoBound);
    const auto programBound = qScopeGuard([] { UseUndoBound(document::kMaxKeptCharacters); });
    const RunResult run = RunRandomUser(source);
    const Tally &t = run.tally;
    qInfo("seed %llu: %lld actions in %.1f s; %lld windows opened, %lld close boxes of blocked windows, "
          "%lld program ends, %lld starts offering the kept text, %lld restores, %lld copies, %lld saves, "
          "%lld huge pastes; the output box changed by %lld undo and %lld redo, fields by %lld; its history forgotten "
          "%lld times; largest output "
          "%lld characters; slowest action %lld ms: %s",
          seed, qlonglong(run.performed.size()), clock.elapsed() / 1000.0, qlonglong(t.windowsOpened),
          qlonglong(t.blockedCloses), qlonglong(t.programsEnded), qlonglong(t.offered), qlonglong(t.restores),
          qlonglong(t.copies), qlonglong(t.saves), qlonglong(t.hugePastes), qlonglong(t.undone),
          qlonglong(t.redone), qlonglong(t.fieldSteps), qlonglong(t.historyForgotten), qlonglong(t.largestOutput), qlonglong(t.slowestMs),
          qPrintable(t.slowest));
    if (!run.failure.failed())
        return;

    QString report = u"seed %1, after action %2 of %3: %4\n"_s.arg(seed).arg(run.failedAt + 1).arg(actions).arg(run.failure.message);
    const int seconds = qEnvironmentVariableIsSet("OSTRAVANE_SHRINK_SECONDS")
        ? qEnvironmentVariableIntValue("OSTRAVANE_SHRINK_SECONDS") : 300;
    const Shrunk shrunk = ShrinkFailure(run.performed.mid(0, run.failedAt + 1), run.failure, QDeadlineTimer(seconds * 1000));
    if (!shrunk.reproduced) {
        report += shrunk.replayedAs.failed()
            ? u"the same actions replayed failed another way: %1\n"_s.arg(shrunk.replayedAs.message)
            : u"the same actions replayed did not fail again\n"_s;
    } else {
        report += u"shortest failing list found (%1 actions, %2 replays): %3\n"_s.arg(shrunk.actions.size())
                      .arg(shrunk.replays)
                      .arg(shrunk.failure.message);
        for (qsizetype i = 0; i < shrunk.actions.size(); ++i)
            report += u"  %1. %2\n"_s.arg(i + 1).arg(Describe(shrunk.actions[i]));
    }
    QFAIL(qPrintable(report));
}

QTEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
