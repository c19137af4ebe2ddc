// Checking the whole box: the list of every problem and warning, which takes the caret to
// the place chosen, and "go to item", which completes the item codes and takes the caret
// to the item chosen.

#include "gui_helpers.h"
#include "item_editor/finding_texts.h"
#include "item_editor/go_to_item.h"
#include "item_editor/live_check.h"
#include "item_editor/main_window.h"
#include "item_editor/output_check.h"
#include "item_editor/problems_list.h"
#include "item_editor/verdict.h"
#include "item_reader/findings.h"
#include "shell/language.h"
#include "shell/output_box.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using item_reader::Finding;

namespace {

// A stand-in reader whose findings are where the text says: each "!" is the problem (the
// first one only), each "?" a warning, at its own line and column.
item_reader::Reading readMarks(const QString &text, std::stop_token)
{
    item_reader::Reading reading;
    // Each line is taken apart on its own, and lines are counted from 1 to match the line numbers
    // the list shows.
    const QStringList lines = text.split(u"\r\n"_s);
    for (int line = 1; line <= lines.size(); ++line) {
        int column = 1;
        // toUcs4 turns a surrogate pair into one code point, so an emoji counts as one column
        // here, as the findings count columns.
        for (char32_t character : lines[line - 1].toUcs4()) {
            if (character == U'?')
                reading.warnings.append({line, u"问号"_s, column});
            // Only the first "!" becomes the problem; later ones are skipped because
            // `reading.problem` is already set.
            if (character == U'!' && !reading.problem)
                reading.problem = item_reader::Problem{{line, column}, u"叹号"_s};
            ++column;
        }
    }
    return reading;
}

// The texts of the list's entries as a screen reader hears them.
QStringList heardEntries(QListView *list)
{
    QStringList heard;
    // Entries are read through the accessibility interface of the view, not its model, so this
    // shows what assistive tools are given.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(list);
    // Only children with the ListItem role are kept; any other children of the view are skipped.
    for (int child = 0; child < view->childCount(); ++child)
        if (view->child(child)->role() == QAccessible::ListItem)
            heard.append(view->child(child)->text(QAccessible::Name));
    return heard;
}

// The display text of each row in column 0 of the model, which is what the list draws; tests
// compare it with heardEntries to prove both say the same.
QStringList shownEntries(QListView *list)
{
    QStringList shown;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        shown.append(list->model()->index(row, 0).data().toString());
    return shown;
}

// Where the caret is: the line (from 1) and the position in it in UTF-16 units.
QPair<int, int> caretOf(const QPlainTextEdit *box)
{
    // blockNumber is zero-based, hence the +1; positionInBlock stays zero-based, so the start of a
    // line is 0.
    return {box->textCursor().blockNumber() + 1, box->textCursor().positionInBlock()};
}

// With readMarks this yields four findings: "a?" gives a warning at (1,2); in "项目 😀!x?" the
// problem is at (2,5) and a warning at (2,7), the emoji counting as column 4; the last line's "?"
// is a warning at (3,1).
const QString kMarkedText = u"a?\n项目 😀!x?\n?"_s;

// `count` items, each with an Id no release of the game has: a name warning each, at the
// Id's value (line 2n, column 7).
QString UnknownIds(int count)
{
    QString text;
    for (int n = 1; n <= count; ++n)
        text += u"item_%1:\n  Id: NOT_AN_ITEM_%1\n"_s.arg(n);
    return text;
}

// The items of "go to item", each at a known line.
const QString kItems = u"Fire_Sword:\n"
                       u"  Id: IRON_SWORD\n"
                       u"  Display: '&c火剑'\n"
                       u"ice_sword:\n"
                       u"  Id: DIAMOND_SWORD\n"
                       u"shield:\n"
                       u"  Id: SHIELD\n"
                       u"剑_😀:\n"
                       u"  Id: STONE\n"_s;

} // namespace

// Qt Test class: each private slot is a test or a _data table, and cleanup runs after each of
// them, so each test builds its own window or box from scratch.
class WholeFileCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Puts the language back to Chinese, since englishTexts switches it and later tests expect
    // Chinese texts, then destroys the widgets and the check.
    void cleanup();

    void findingTexts_data();
    void findingTexts();
    void summaries_data();
    void summaries();
    void englishTexts();

    void entriesListEveryFindingInPlaceOrder();
    void choosingAnEntryMovesTheCaret_data();
    void choosingAnEntryMovesTheCaret();
    void entriesFollowNewReadings();

    void keyOpensTheListAndEscClosesIt();
    void listReachesAProblemPastAstralCharacters();
    void verdictClickGoesToOneFindingAndListsMore_data();
    void verdictClickGoesToOneFindingAndListsMore();
    void thousandsOfWarningsAreListedAndReached_data();
    void thousandsOfWarningsAreListedAndReached();

    void goToItemCompletesCodes_data();
    void goToItemCompletesCodes();
    void goToItemMovesTheCaret_data();
    void goToItemMovesTheCaret();
    void goToUnknownItemSaysSoAndStays();

private:
    // A bare box with a stand-in reader and a list over it.
    void openStandIn(const QString &text);
    // Builds the full main window, puts the text in its output box and waits for the real reader's
    // first result.
    void openMainWindow(const QString &text);
    // The list view is looked up by object name inside the problems list each time it is needed.
    QListView *entries() const { return m_list->findChild<QListView *>(u"problemsList"_s); }

    // Owner of the bare box used by openStandIn; the box, its layout and the problems list are its
    // children and go with it.
    std::unique_ptr<QWidget> m_owner;
    // Points into whichever window is current, the owner's box or the main window's output box.
    QPlainTextEdit *m_box = nullptr;
    // Check made by openStandIn; it is handed the box and must be destroyed before the box is.
    std::unique_ptr<item_editor::OutputCheck> m_check;
    // Not owned: a child of the owner or of the main window, found again after each key press that
    // opens it.
    item_editor::ProblemsList *m_list = nullptr;
    // Main window used by the tests that run the real reader.
    std::unique_ptr<item_editor::MainWindow> m_window;
};

void WholeFileCheckTest::cleanup()
{
    // UseLanguage reports success; a failure here would make the texts of the next test wrong.
    QVERIFY(shell::UseLanguage(shell::Language::Chinese));
    // The raw pointer is cleared first because the widget it points to dies with its parent below.
    m_list = nullptr;
    // The check goes before the owner, while the box it was given still exists.
    m_check.reset();
    m_owner.reset();
    m_window.reset();
}

void WholeFileCheckTest::openStandIn(const QString &text)
{
    m_owner = std::make_unique<QWidget>();
    m_box = new QPlainTextEdit(text);
    auto *layout = new QVBoxLayout(m_owner.get());
    layout->addWidget(m_box);
    m_owner->resize(400, 400);
    // readMarks replaces the real reader, so the findings are exactly the marks in the text.
    m_check = std::make_unique<item_editor::OutputCheck>(m_box, nullptr, readMarks);
    // The list takes the check and the box, and is parented to the owner so cleanup frees it.
    m_list = new item_editor::ProblemsList(*m_check, m_box, m_owner.get());
    m_owner->show();
    QVERIFY(test::waitUntilActive(m_owner.get()));
    // The reading can finish later than the show, so QTRY retries until latest() holds a result;
    // opening the list earlier would show no entries.
    QTRY_VERIFY(m_check->latest());
    m_list->open();
    // The list must be the active window before key clicks reach it.
    QVERIFY(test::waitUntilActive(m_list));
}

void WholeFileCheckTest::openMainWindow(const QString &text)
{
    m_window = std::make_unique<item_editor::MainWindow>();
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window.get()));
    // Later checks read the caret of this box.
    m_box = m_window->outputBox();
    shell::SetOutput(m_box, text);
    // Thousands of unknown names take the reader a while (each gets its nearest names).
    QTRY_VERIFY_WITH_TIMEOUT(m_window->liveCheck().check().latest(), 60000);
}

void WholeFileCheckTest::findingTexts_data()
{
    QTest::addColumn<Finding>("finding");
    QTest::addColumn<QString>("text");
    // Expected form: line, column, the severity word, then the message unchanged.
    QTest::newRow("problem") << Finding{Finding::Severity::Error, {3, 20}, u"引号没有配对。"_s}
                             << u"第 3 行第 20 列，问题：引号没有配对。"_s;
    QTest::newRow("warning") << Finding{Finding::Severity::Warning, {12, 1}, u"物品「剑_😀」没有 Id。"_s}
                             << u"第 12 行第 1 列，提醒：物品「剑_😀」没有 Id。"_s;
    // A "%1" in the message must come out as is, not be filled in as an argument.
    QTest::newRow("a message with a placeholder sign stays whole")
        << Finding{Finding::Severity::Warning, {1, 2}, u"值「%1」不是数"_s} << u"第 1 行第 2 列，提醒：值「%1」不是数"_s;
}

void WholeFileCheckTest::findingTexts()
{
    QFETCH(Finding, finding);
    QFETCH(QString, text);
    QCOMPARE(item_editor::FindingText(finding), text);
}

void WholeFileCheckTest::summaries_data()
{
    QTest::addColumn<QList<Finding>>("findings");
    QTest::addColumn<QString>("summary");
    const Finding problem{Finding::Severity::Error, {1, 1}, u"x"_s};
    const Finding warning{Finding::Severity::Warning, {2, 1}, u"y"_s};
    QTest::newRow("none") << QList<Finding>() << u"没有问题或提醒"_s;
    QTest::newRow("a problem") << QList<Finding>{problem} << u"1 个问题"_s;
    QTest::newRow("warnings") << QList<Finding>{warning, warning} << u"2 个提醒"_s;
    // The findings come in mixed order, yet the summary counts problems first and warnings second.
    QTest::newRow("both") << QList<Finding>{warning, problem, warning} << u"1 个问题，2 个提醒"_s;
}

void WholeFileCheckTest::summaries()
{
    QFETCH(QList<Finding>, findings);
    QFETCH(QString, summary);
    QCOMPARE(item_editor::FindingsSummary(findings), summary);
}

// What the list says and what a screen reader hears of it, in English.
void WholeFileCheckTest::englishTexts()
{
    // Switched to English here; cleanup switches back after the test.
    QVERIFY(shell::UseLanguage(shell::Language::English));
    QCOMPARE(item_editor::FindingText({Finding::Severity::Error, {3, 5}, u"x"_s}), u"Line 3, column 5, error: x"_s);
    QCOMPARE(item_editor::FindingText({Finding::Severity::Warning, {12, 1}, u"y"_s}), u"Line 12, column 1, warning: y"_s);
    const Finding problem{Finding::Severity::Error, {1, 1}, u"x"_s};
    const Finding warning{Finding::Severity::Warning, {2, 1}, u"y"_s};
    // One error and two warnings give "1 error, 2 warning(s)", while a single warning alone reads
    // "1 warning".
    QCOMPARE(item_editor::FindingsSummary({problem, warning, warning}), u"1 error, 2 warning(s)"_s);
    QCOMPARE(item_editor::FindingsSummary({warning}), u"1 warning"_s);
    QCOMPARE(item_editor::FindingsSummary({}), u"No errors or warnings"_s);
    item_reader::Reading reading;
    for (int line = 1; line <= item_editor::kListedWarnings + 2; ++line)
        reading.warnings.append({line, u"z"_s});
    QVERIFY(item_editor::WarningList(reading).endsWith(u"\nLine 20: z\n…and 2 more warnings: Ctrl+Shift+M lists them all."_s));
    // The list is opened after the switch, so it is built with English texts.
    openStandIn(kMarkedText);
    QCOMPARE(QAccessible::queryAccessibleInterface(entries())->text(QAccessible::Name), u"List of errors and warnings"_s);
    // Entry 1 is the problem at (2,5); the message keeps the reader's own Chinese text.
    QCOMPARE(heardEntries(entries()).value(1), u"Line 2, column 5, error: 叹号"_s);
}

// The problem and the warnings, by place; each entry heard as it is shown; the list named.
void WholeFileCheckTest::entriesListEveryFindingInPlaceOrder()
{
    // readMarks gives the warnings and the problem apart; the list must merge them by line and
    // then column.
    openStandIn(kMarkedText);
    const QStringList expected = {
        u"第 1 行第 2 列，提醒：问号"_s,
        u"第 2 行第 5 列，问题：叹号"_s,
        u"第 2 行第 7 列，提醒：问号"_s,
        u"第 3 行第 1 列，提醒：问号"_s,
    };
    // The problem at (2,5) falls between the warnings at (1,2) and (2,7).
    QCOMPARE(shownEntries(entries()), expected);
    QCOMPARE(heardEntries(entries()), expected);
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(entries());
    QCOMPARE(list->text(QAccessible::Name), u"问题和提醒列表"_s);
    QCOMPARE(list->text(QAccessible::Description), u"1 个问题，3 个提醒"_s);
    QCOMPARE(m_list->findChild<QLabel *>(u"problemsSummary"_s)->text(), u"1 个问题，3 个提醒"_s);
    // On opening, focus goes to the list and its first row is current, so Down and Enter work at
    // once.
    QVERIFY(entries()->hasFocus());
    QCOMPARE(entries()->currentIndex().row(), 0);
}

void WholeFileCheckTest::choosingAnEntryMovesTheCaret_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("inLine");
    // Line 2 is "项目 😀!x?": the emoji is one column but two UTF-16 units in the box.
    QTest::newRow("Enter, the problem after an emoji") << u"enter"_s << 1 << 2 << 5;
    // Column 7: index 6 plus one for the emoji gives 7.
    QTest::newRow("Enter, a warning after it") << u"enter"_s << 2 << 2 << 7;
    QTest::newRow("double-click") << u"double-click"_s << 3 << 3 << 0;
    // A single click on row 2, the warning at (2,7).
    QTest::newRow("click") << u"click"_s << 2 << 2 << 7;
}

void WholeFileCheckTest::choosingAnEntryMovesTheCaret()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    QFETCH(int, line);
    QFETCH(int, inLine);
    openStandIn(kMarkedText);
    QListView *list = entries();
    if (how == u"enter") {
        // Row 0 is current after opening, so `row` Down presses make row `row` current.
        for (int down = 0; down < row; ++down)
            QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        // The click lands on the centre of the entry's own rectangle in the viewport.
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        if (how == u"double-click") {
            // A click, then a double-click at the same point on that entry.
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        } else if (!list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list)) {
            // Where a click only picks an entry, as in most lists, the caret stays.
            QCOMPARE(list->currentIndex().row(), row);
            QCOMPARE(caretOf(m_box), qMakePair(1, 0));
            // Enter then does what the activating click did in other styles.
            QTest::keyClick(list, Qt::Key_Return);
        }
    }
    // Each way of choosing must end at the same place for that row.
    QCOMPARE(caretOf(m_box), qMakePair(line, inLine));
    // Choosing hands focus back to the window with the box.
    QVERIFY(test::waitUntilActive(m_owner.get()));
    QTRY_VERIFY(m_box->hasFocus());
    QVERIFY(m_list->isVisible()); // kept open for the next one
}

// While open, the list shows each new reading; the entry chosen keeps its row.
void WholeFileCheckTest::entriesFollowNewReadings()
{
    openStandIn(kMarkedText);
    // Row 1 becomes current before the text changes.
    QTest::keyClick(entries(), Qt::Key_Down);
    // "fine\n?\n🙂?" gives warnings at (2,1) and (3,2) and no problem.
    shell::SetOutput(m_box, u"fine\n?\n🙂?"_s);
    QTRY_COMPARE(shownEntries(entries()), QStringList({u"第 2 行第 1 列，提醒：问号"_s, u"第 3 行第 2 列，提醒：问号"_s}));
    QCOMPARE(heardEntries(entries()).value(1), u"第 3 行第 2 列，提醒：问号"_s);
    // The current row stays at 1 though the entry in it changed.
    QCOMPARE(entries()->currentIndex().row(), 1);
    QTest::keyClick(entries(), Qt::Key_Return);
    // Column 2 is index 1; the emoji before it is two units, so the caret goes to 2.
    QCOMPARE(caretOf(m_box), qMakePair(3, 2));

    // A warning of how the file was read joins the text's own.
    m_check->setExtraWarnings({{1, u"编码"_s}});
    QTRY_COMPARE(shownEntries(entries()), QStringList({u"第 1 行第 1 列，提醒：编码"_s, u"第 2 行第 1 列，提醒：问号"_s,
                                                       u"第 3 行第 2 列，提醒：问号"_s}));

    // Clearing the extra warnings and giving text with no marks must empty the list.
    m_check->setExtraWarnings({});
    shell::SetOutput(m_box, u"fine"_s);
    QTRY_COMPARE(entries()->model()->rowCount(), 0);
    // With nothing to list, the summary reads "no problems or warnings".
    QCOMPARE(m_list->findChild<QLabel *>(u"problemsSummary"_s)->text(), u"没有问题或提醒"_s);
}

// Ctrl+Shift+M lists the real reader's warnings; Esc closes the list, not the program.
void WholeFileCheckTest::keyOpensTheListAndEscClosesIt()
{
    openMainWindow(u"first:\n  Display: '&a火剑'\nsecond:\n  Display: '冰剑'\nthird:\n  Id: STONE\n"_s);
    const QList<Finding> findings = item_reader::Findings(m_window->liveCheck().check().latest()->reading);
    QCOMPARE(findings.size(), 2);
    QCOMPARE(findings[0].mark.line, 1);
    QCOMPARE(findings[1].mark.line, 3);

    m_box->setFocus();
    QTest::keyClick(m_box, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    // The list exists only after the shortcut opens it, so it is looked up here.
    m_list = m_window->findChild<item_editor::ProblemsList *>();
    QVERIFY(m_list);
    QVERIFY(test::waitUntilActive(m_list));
    // Entries use the same text as FindingText for the reader's findings, in the same order.
    QCOMPARE(shownEntries(entries()), QStringList({item_editor::FindingText(findings[0]), item_editor::FindingText(findings[1])}));
    QVERIFY(shownEntries(entries()).value(1).startsWith(u"第 3 行第 1 列，提醒：物品「second」"_s));

    QTest::keyClick(entries(), Qt::Key_Down);
    // Key_Enter, the keypad key, chooses the entry as Return does.
    QTest::keyClick(entries(), Qt::Key_Enter);
    QCOMPARE(caretOf(m_box), qMakePair(3, 0));
    QVERIFY(test::waitUntilActive(m_window.get()));

    // Opening the list again keeps the row chosen before.
    QTest::keyClick(m_box, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(test::waitUntilActive(m_list));
    QCOMPARE(entries()->currentIndex().row(), 1);
    QTest::keyClick(entries(), Qt::Key_Escape);
    // Escape hides only the list; the main window stays open and gets focus back, with the caret
    // unchanged.
    QVERIFY(!m_list->isVisible());
    QVERIFY(m_window->isVisible());
    QVERIFY(test::waitUntilActive(m_window.get()));
    QCOMPARE(caretOf(m_box), qMakePair(3, 0));
}

// The server counts a column in characters: an emoji before the problem is one.
void WholeFileCheckTest::listReachesAProblemPastAstralCharacters()
{
    // The quote in "Bob's" falls inside the quoted value and is where the reader marks the
    // problem.
    openMainWindow(u"demo:\n  Id: STONE\n  Display: '😀Bob's 剑'\n"_s);
    const QList<Finding> findings = item_reader::Findings(m_window->liveCheck().check().latest()->reading);
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings[0].mark.line, 3);
    QCOMPARE(findings[0].mark.column, 18); // just after "  Display: '😀Bob'"
    m_box->moveCursor(QTextCursor::Start);
    QTest::keyClick(m_box, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    m_list = m_window->findChild<item_editor::ProblemsList *>();
    QVERIFY(m_list);
    QVERIFY(test::waitUntilActive(m_list));
    // A single entry, heard with the same text FindingText gives.
    QCOMPARE(heardEntries(entries()), QStringList{item_editor::FindingText(findings[0])});
    QTest::keyClick(entries(), Qt::Key_Return);
    // Column 18 is index 17; the emoji before it adds one unit, giving 18.
    QCOMPARE(caretOf(m_box), qMakePair(3, 18)); // the emoji is two UTF-16 units
}

void WholeFileCheckTest::verdictClickGoesToOneFindingAndListsMore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<int>("line");
    QTest::newRow("one warning: its line") << u"demo:\n  Id: STONE\nsecond:\n  Display: '剑'\n"_s << false << 3;
    // Neither item has an Id, so there are two warnings and the click opens the list.
    QTest::newRow("two warnings: the list")
        << u"demo:\n  Display: '火'\nsecond:\n  Display: '剑'\n"_s << true << 0;
}

void WholeFileCheckTest::verdictClickGoesToOneFindingAndListsMore()
{
    QFETCH(QString, text);
    QFETCH(bool, listed);
    QFETCH(int, line);
    openMainWindow(text);
    // The caret is put at the end so a jump can be told from no move.
    m_box->moveCursor(QTextCursor::End);
    const QPair<int, int> end = caretOf(m_box);
    // A click on the control of that name, whose tooltip holds the verdict.
    QTest::mouseClick(test::control(*m_window, u"标签19"), Qt::LeftButton);
    m_list = m_window->findChild<item_editor::ProblemsList *>();
    // With two or more findings the list opens and the caret does not move.
    if (listed) {
        QVERIFY(m_list);
        QVERIFY(test::waitUntilActive(m_list));
        QCOMPARE(entries()->model()->rowCount(), 2);
        QCOMPARE(caretOf(m_box), end);
    } else {
        // With one finding the list may never have been made, hence the null check before
        // isVisible.
        QVERIFY(!m_list || !m_list->isVisible());
        QVERIFY(m_box->hasFocus());
        // Its finding's column is 1, so the caret goes to the start of that line.
        QCOMPARE(caretOf(m_box), qMakePair(line, 0));
    }
}

void WholeFileCheckTest::thousandsOfWarningsAreListedAndReached_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("row");
    // End goes to the last of the 3000 rows, row 2999.
    QTest::newRow("End, then Enter: the last entry") << u"end"_s << 2999;
    // Row 1499 is item 1500, far from both ends, so it must be scrolled into view first.
    QTest::newRow("scrolled to, then clicked: an entry in the middle") << u"click"_s << 1499;
}

// Thousands of warnings: the list shows its entries at once, each reached as one of a few;
// the verdict's tooltip names the first and counts the rest.
void WholeFileCheckTest::thousandsOfWarningsAreListedAndReached()
{
    QFETCH(QString, how);
    QFETCH(int, row);
    // Local name that hides the global kItems text within this test.
    constexpr int kItems = 3000;
    openMainWindow(UnknownIds(kItems));
    const QString tip = test::control<QLabel>(*m_window, u"标签19")->toolTip();
    // The newline count is one summary line, kListedWarnings warning lines and the line counting
    // the rest, so it is 1 + kListedWarnings.
    QCOMPARE(tip.count(u'\n'), 1 + item_editor::kListedWarnings);
    QVERIFY2(tip.startsWith(u"可以粘贴：3000 个物品，3000 个提醒\n第 2 行：NOT_AN_ITEM_1 不是"_s), qPrintable(tip));
    // 3000 warnings less the 20 listed leaves 2980 counted in the last line.
    QVERIFY2(tip.endsWith(u"……还有 2980 个提醒：按 Ctrl+Shift+M 列出全部。"_s), qPrintable(tip));

    m_box->setFocus();
    QTest::keyClick(m_box, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    m_list = m_window->findChild<item_editor::ProblemsList *>();
    QVERIFY(m_list);
    QVERIFY(test::waitUntilActive(m_list));
    QListView *list = entries();
    QCOMPARE(list->model()->rowCount(), kItems);
    QCOMPARE(m_list->findChild<QLabel *>(u"problemsSummary"_s)->text(), u"3000 个提醒"_s);
    // The first entries fill the list from its top, one under another.
    const QModelIndex first = list->indexAt(QPoint(2, 2));
    QCOMPARE(first.row(), 0);
    QVERIFY(first.data().toString().startsWith(u"第 2 行第 7 列，提醒：NOT_AN_ITEM_1 不是"_s));
    // Three or more rows must fit in the viewport, so the list is not squeezed to one line.
    const QModelIndex lastShown = list->indexAt(QPoint(2, list->viewport()->height() - 2));
    QVERIFY2(lastShown.row() >= 2, qPrintable(QString::number(lastShown.row())));
    // Row 1 begins on the pixel after row 0 ends: no gap and no overlap.
    QCOMPARE(list->visualRect(list->model()->index(1, 0)).top(), list->visualRect(first).bottom() + 1);

    if (how == u"end") {
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), row);
        // After End the view has scrolled so the current row lies fully inside the viewport.
        QVERIFY(list->viewport()->rect().contains(list->visualRect(list->currentIndex())));
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        const QModelIndex entry = list->model()->index(row, 0);
        // Scrolling first puts the entry in view so the click hits it and not another.
        list->scrollTo(entry);
        const QRect place = list->visualRect(entry);
        QVERIFY(list->viewport()->rect().contains(place));
        // The centre of the rectangle maps back to the same index, so the click goes to that
        // entry.
        QCOMPARE(list->indexAt(place.center()), entry);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(list->currentIndex().row(), row);
        // Enter is needed only where a single click does not choose the entry.
        if (!list->style()->styleHint(QStyle::SH_ItemView_ActivateItemOnSingleClick, nullptr, list))
            QTest::keyClick(list, Qt::Key_Return);
    }
    // Item n's Id is on line 2n; its value starts after "  Id: ".
    QCOMPARE(caretOf(m_box), qMakePair(2 * (row + 1), 6));
    QTRY_VERIFY(m_box->hasFocus());
}

void WholeFileCheckTest::goToItemCompletesCodes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("completions");
    // Matching ignores case and finds the text anywhere in a code; DIAMOND_SWORD is an Id, not a
    // code, and is not offered for itself.
    QTest::newRow("in any case, anywhere") << u"SWORD"_s << QStringList{u"Fire_Sword　火剑"_s, u"ice_sword"_s};
    QTest::newRow("inside a code") << u"ire_s"_s << QStringList{u"Fire_Sword　火剑"_s};
    // The display name is shown after a wide space without the "&c" colour code, and the search
    // matches it too.
    QTest::newRow("a display name, without its colour code") << u"火"_s << QStringList{u"Fire_Sword　火剑"_s};
    QTest::newRow("Chinese and an emoji") << u"_😀"_s << QStringList{u"剑_😀"_s};
    // No code or name holds "axe", so nothing is offered.
    QTest::newRow("none") << u"axe"_s << QStringList();
}

void WholeFileCheckTest::goToItemCompletesCodes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, completions);
    openMainWindow(kItems);
    // Ctrl+G in the box opens "go to item".
    QTest::keyClick(m_box, Qt::Key_G, Qt::ControlModifier);
    auto *field = m_window->findChild<QLineEdit *>(u"goToItemField"_s);
    QVERIFY(field);
    // The popup becomes the application's active popup, found by type inside the main window.
    QTRY_COMPARE(QApplication::activePopupWidget(), m_window->findChild<item_editor::GoToItem *>());
    QVERIFY(field->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name), u"转到物品"_s);
    // Typing runs the completer, which fills its model from the field's text.
    test::typeInto(field, typed);
    QStringList offered;
    QAbstractItemModel *model = field->completer()->completionModel();
    for (int row = 0; row < model->rowCount(); ++row)
        offered.append(model->index(row, 0).data().toString());
    QCOMPARE(offered, completions);
    // The completer popup shows only when there is something to offer.
    QCOMPARE(field->completer()->popup()->isVisible(), !completions.isEmpty());
}

void WholeFileCheckTest::goToItemMovesTheCaret_data()
{
    QTest::addColumn<QString>("typed");
    // 0 means Enter in the field; n > 0 means n Down presses in the completions popup, then
    // Return.
    QTest::addColumn<int>("completionsDown"); // 0: Enter in the field
    QTest::addColumn<int>("line");
    QTest::newRow("the whole code, Enter") << u"shield"_s << 0 << 6;
    QTest::newRow("in another case, Enter") << u"ICE_SWORD"_s << 0 << 4;
    QTest::newRow("a Chinese code, Enter") << u"剑_😀"_s << 0 << 8;
    QTest::newRow("the second completion") << u"sword"_s << 2 << 4;
    QTest::newRow("the first completion") << u"sword"_s << 1 << 1;
    QTest::newRow("part of a code, Enter: the first offered") << u"ice_"_s << 0 << 4;
    QTest::newRow("part of a name, Enter") << u"火"_s << 0 << 1;
}

void WholeFileCheckTest::goToItemMovesTheCaret()
{
    QFETCH(QString, typed);
    QFETCH(int, completionsDown);
    QFETCH(int, line);
    openMainWindow(kItems);
    // The caret starts at the end so the jump to the start of the item's line is seen.
    m_box->moveCursor(QTextCursor::End);
    QTest::keyClick(m_box, Qt::Key_G, Qt::ControlModifier);
    auto *goTo = m_window->findChild<item_editor::GoToItem *>();
    auto *field = m_window->findChild<QLineEdit *>(u"goToItemField"_s);
    QVERIFY(goTo && field);
    QTRY_VERIFY(goTo->isVisible());
    test::typeInto(field, typed);
    QWidget *completions = field->completer()->popup();
    if (completionsDown > 0) {
        // The popup can show a little after typing, so QTRY waits for it.
        QTRY_VERIFY(completions->isVisible());
        for (int down = 0; down < completionsDown; ++down)
            QTest::keyClick(completions, Qt::Key_Down);
        QTest::keyClick(completions, Qt::Key_Return);
    } else {
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Choosing an item closes "go to item" at once.
    QVERIFY(!goTo->isVisible());
    // The caret goes to the start of the item's first line.
    QCOMPARE(caretOf(m_box), qMakePair(line, 0));
    QTRY_VERIFY(m_box->hasFocus());
}

void WholeFileCheckTest::goToUnknownItemSaysSoAndStays()
{
    openMainWindow(kItems);
    m_box->setFocus();
    m_box->moveCursor(QTextCursor::End);
    const QPair<int, int> caret = caretOf(m_box);
    QTest::keyClick(m_box, Qt::Key_G, Qt::ControlModifier);
    auto *goTo = m_window->findChild<item_editor::GoToItem *>();
    auto *field = m_window->findChild<QLineEdit *>(u"goToItemField"_s);
    auto *note = m_window->findChild<QLabel *>(u"goToItemNote"_s);
    QVERIFY(goTo && field && note);
    QTRY_VERIFY(goTo->isVisible());
    // No code or name holds "pickaxe".
    test::typeInto(field, u"pickaxe"_s);
    QTest::keyClick(field, Qt::Key_Return);
    // With no match, Enter keeps "go to item" open and shows the note with the text typed.
    QVERIFY(goTo->isVisible());
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), u"没有代号或名字里有「pickaxe」的物品。"_s);
    // A failed search does not move the caret.
    QCOMPARE(caretOf(m_box), caret);

    QTest::keyClick(field, Qt::Key_Backspace);
    // Editing the text hides the note again.
    QVERIFY(!note->isVisible());
    // Escape closes only "go to item"; the main window stays.
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!goTo->isVisible());
    QVERIFY(m_window->isVisible());
    QCOMPARE(caretOf(m_box), caret);
    // Focus goes back to the box with the caret where it was.
    QTRY_VERIFY(m_box->hasFocus());

    // Opened again, it is empty.
    QTest::keyClick(m_box, Qt::Key_G, Qt::ControlModifier);
    QTRY_VERIFY(goTo->isVisible());
    // Reopened, the field has been emptied and the old note is not shown.
    QVERIFY(field->text().isEmpty());
    QVERIFY(!note->isVisible());
}

// Makes the application and runs each test slot, one data row at a time, with cleanup after each.
QTEST_MAIN(WholeFileCheckTest)
#include "whole_file_check_test.moc"
