// The main window's live check: the verdict line, the marked problem line and the preview
// follow the output box as the user works; and the plain functions behind them.

#include "game/game_tables.h"
#include "gui_helpers.h"
#include "item_editor/item_preview.h"
#include "item_editor/item_tooltip.h"
#include "item_editor/main_window.h"
#include "item_editor/verdict.h"
#include "item_editor/verdict_line.h"
#include "item_reader/read_items.h"
#include "shell/controls.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QAccessible>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QHelpEvent>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;
using test::click;
using test::paste;
using test::pick;
using test::type;

namespace {

// The same colour as the "#55ffff" that tooltipLines_data expects for the name of an enchanted
// item.
const QColor kAqua(0x55, 0xFF, 0xFF);

// One "text | #rrggbb" line per tooltip line, with " italic" added when italic, joined by
// newlines. QColor::name() gives lower-case hex, matching the expected strings.
QString describe(const QList<item_editor::TooltipLine> &lines)
{
    QStringList described;
    for (const item_editor::TooltipLine &line : lines)
        described.append(line.text + u" | "_s + line.defaultColour.name() + (line.defaultItalic ? u" italic"_s : u""_s));
    return described.join(u'\n');
}

} // namespace

// init and cleanup give each test function its own main window; the helpers below read its verdict
// label, output box, preview and margin.
class LiveCheckTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void tooltipLines_data();
    void tooltipLines();
    void verdictTexts_data();
    void verdictTexts();
    void verdictFollowsEveryChange();
    void problemIsMarkedAndClickLeadsThere();
    void fullWidthColonIsNamedAndMendedInOneStep();
    void previewShowsTheItemAtTheCaret();
    void previewIsHeardAsText();

private:
    QString verdict() const { return test::control<QLabel>(*m_window, u"标签19")->accessibleName(); }
    // What the line-number margin says on hover beside a line (from 1).
    QString marginTip(int line) const
    {
        // Returns "no margin" when the box is not a MultiLineEditBox or has no line-number margin,
        // so a comparison fails with readable text.
        auto *lined = qobject_cast<shell::MultiLineEditBox *>(box());
        QWidget *margin = lined ? lined->lineNumbers() : nullptr;
        if (!margin)
            return u"no margin"_s;
        // Finds the height of line N (from 1) by its block and the box's cursor rectangle. It then
        // sends a tooltip event at that height in the middle of the margin; with no tooltip shown,
        // the result is an empty string.
        QTextCursor at(box()->document()->findBlockByNumber(line - 1));
        const QPoint place(margin->width() / 2, box()->cursorRect(at).center().y());
        QHelpEvent hover(QEvent::ToolTip, place, margin->mapToGlobal(place));
        QApplication::sendEvent(margin, &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }
    QPlainTextEdit *box() const { return m_window->outputBox(); }
    item_editor::ItemPreview *preview() const { return test::control<item_editor::ItemPreview>(*m_window, u"图片框1"); }
    // Fills the code, STONE as the Id and the name, then clicks 按钮1. It clears 编辑框2 and 编辑框3
    // afterwards, so the next call starts with them empty.
    void addItem(const QString &code, const QString &name)
    {
        type(*m_window, u"编辑框2", code);
        type(*m_window, u"编辑框3", u"STONE"_s);
        paste(*m_window, u"编辑框4", name);
        click(*m_window, u"按钮1");
        test::control<QLineEdit>(*m_window, u"编辑框2")->clear();
        test::control<QLineEdit>(*m_window, u"编辑框3")->clear();
    }

    // Created in init and reset in cleanup.
    std::unique_ptr<item_editor::MainWindow> m_window;
};

void LiveCheckTest::init()
{
    m_window = std::make_unique<item_editor::MainWindow>();
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window.get()));
}

void LiveCheckTest::cleanup()
{
    m_window.reset();
}

void LiveCheckTest::tooltipLines_data()
{
    QTest::addColumn<item_reader::Item>("item");
    QTest::addColumn<QString>("lines");

    // Colour codes such as "&6" and "&f" are kept in the line text; only the default colour and
    // italics are checked.
    item_reader::Item plain;
    plain.code = u"demo"_s;
    plain.display = u"&6Demo"_s;
    plain.lore = {u"first"_s, u"&fsecond"_s};
    QTest::newRow("name white, lore dark purple, both italic")
        << plain << u"&6Demo | #ffffff italic\nfirst | #aa00aa italic\n&fsecond | #aa00aa italic"_s;
    // Adding an enchantment turns the name from white to aqua, #55ffff.
    plain.enchantments = {{u"Sharpness"_s, u"2"_s, 5}};
    plain.unbreakable = true;
    QTest::newRow("the game's order: name, enchantments, lore, unbreakable")
        << plain
        << u"&6Demo | #55ffff italic\n锋利 II | #aaaaaa\nfirst | #aa00aa italic\n&fsecond | #aa00aa italic\n无法破坏 | #5555ff"_s;

    item_reader::Item enchanted;
    enchanted.code = u"blade"_s;
    // Level "5" shows as "V". The curse's level "1" is not shown. An unknown name keeps "Glow 12"
    // as written, and the level "x" stays as written.
    enchanted.enchantments = {{u"Sharpness"_s, u"5"_s, 5}, {u"Curse of Vanishing"_s, u"1"_s, 6},
                              {u"Glow"_s, u"12"_s, 7}, {u"Unbreaking"_s, u"x"_s, 8}};
    enchanted.unbreakable = true;
    // The expected 消失诅咒 differs from the 消失组织 in the names table of tooltipLines, so this row
    // shows the curse's name is not taken from that table.
    QTest::newRow("enchanted: aqua name from the code, curses red (the game's 消失诅咒), unknown names as written")
        << enchanted
        << u"blade | #55ffff\n锋利 V | #aaaaaa\n消失诅咒 | #ff5555\nGlow 12 | #aaaaaa\n耐久 x | #aaaaaa\n无法破坏 | #5555ff"_s;

    item_reader::Item named;
    named.code = u"gs"_s;
    // With no Display and an Id the game's table does not know, the first line is the code "gs",
    // white and not italic.
    named.id = item_reader::ItemId{u"minecraft:gold sword"_s, 2, 7};
    QTest::newRow("no Display, an Id the game does not know: the code, upright") << named << u"gs | #ffffff"_s;
    // Changing the same Id to a known one gives the game's English name, "Golden Sword".
    named.id->text = u"minecraft:golden_sword"_s;
    // DAMAGE_ALL and sharpness both map to 锋利. Levels 11 and 0 have no numeral and show as the key
    // enchantment.level.N. Mending and Curse of Binding show no level, and Wind Burst, absent from
    // names, keeps its English name with "I".
    named.enchantments = {{u"DAMAGE_ALL"_s, u"11"_s, 3}, {u"mending"_s, u"1"_s, 4}, {u"Wind Burst"_s, u"1"_s, 5},
                          {u"binding_curse"_s, u"+1"_s, 6}, {u"sharpness"_s, u"0"_s, 7}};
    QTest::newRow("no Display: the game's name for the Id, upright; enchantments by any name, levels as the game shows them")
        << named
        << u"Golden Sword | #55ffff\n锋利 enchantment.level.11 | #aaaaaa\nMending | #aaaaaa\n"
           "Wind Burst I | #aaaaaa\nCurse of Binding | #ff5555\n锋利 enchantment.level.0 | #aaaaaa"_s;
}

void LiveCheckTest::tooltipLines()
{
    QFETCH(item_reader::Item, item);
    QFETCH(QString, lines);
    // The keys are lower case with no spaces, as in "curseofvanishing".
    const QHash<QString, QString> names = {
        {u"sharpness"_s, u"锋利"_s}, {u"curseofvanishing"_s, u"消失组织"_s}, {u"unbreaking"_s, u"耐久"_s}};
    // The release index picks which game tables the tooltip uses, here the tables for "1.21.4".
    QCOMPARE(describe(item_editor::ItemTooltip(item, names, game::GameTables::instance().releaseIndex(u"1.21.4"))),
             lines);
}

void LiveCheckTest::verdictTexts_data()
{
    QTest::addColumn<item_reader::Reading>("reading");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("warnings");
    // A default Reading has no items, no warnings and no problem.
    QTest::newRow("empty") << item_reader::Reading{} << u"可以粘贴：0 个物品"_s << QString();
    item_reader::Reading warned;
    warned.itemCount = 2;
    warned.warnings = {{4, u"甲"_s}, {9, u"乙"_s}};
    QTest::newRow("warnings") << warned << u"可以粘贴：2 个物品，2 个提醒"_s << u"第 4 行：甲\n第 9 行：乙"_s;
    item_reader::Reading many;
    // With 25 warnings, the tooltip lists kListedWarnings of them and counts the rest. The
    // expected "还有 5 个" holds only when kListedWarnings is 20, since 25 − 20 = 5.
    many.itemCount = 25;
    QStringList listed;
    for (int line = 1; line <= 25; ++line) {
        many.warnings.append({line, u"丙"_s});
        if (line <= item_editor::kListedWarnings)
            listed.append(u"第 %1 行：丙"_s.arg(line));
    }
    listed.append(u"……还有 5 个提醒：按 Ctrl+Shift+M 列出全部。"_s);
    QTest::newRow("more warnings than the tooltip lists: the rest counted")
        << many << u"可以粘贴：25 个物品，25 个提醒"_s << listed.join(u'\n');
    item_reader::Reading broken;
    broken.problem = item_reader::Problem{{3, 20}, u"问题"_s};
    QTest::newRow("problem") << broken << u"第 3 行第 20 列：问题"_s << QString();
    broken.slips = {{{1, 2}, u"甲"_s, {}, {}}, {{2, 5}, u"乙"_s, {}, {}}};
    QTest::newRow("problem with slips: the nearest in the verdict, the problem's words in the tooltip")
        << broken << u"第 3 行第 20 列：乙"_s << u"问题\n甲"_s;
}

void LiveCheckTest::verdictTexts()
{
    QFETCH(item_reader::Reading, reading);
    QFETCH(QString, verdict);
    QFETCH(QString, warnings);
    QCOMPARE(item_editor::VerdictText(reading), verdict);
    QCOMPARE(item_editor::WarningList(reading), warnings);
}

// A click, typing, 清空 and a whole new text all bring a new verdict.
void LiveCheckTest::verdictFollowsEveryChange()
{
    // The window opens with an empty output box, so the verdict already reports 0 items.
    QCOMPARE(verdict(), u"检查结果：可以粘贴：0 个物品"_s);
    addItem(u"demo"_s, u"Demo"_s);
    // QTRY_COMPARE waits, because the verdict may follow a change after a delay.
    QTRY_COMPARE(verdict(), u"检查结果：可以粘贴：1 个物品"_s);

    box()->setFocus();
    box()->moveCursor(QTextCursor::End);
    for (const QString &line : {u"other:"_s, u"  Id: DIRT"_s}) {
        QTest::keyClicks(box(), line);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    QTRY_COMPARE(verdict(), u"检查结果：可以粘贴：2 个物品"_s);

    shell::SetOutput(box(), u"\tbad: 1"_s);
    QTRY_VERIFY(verdict().startsWith(u"检查结果：第 1 行第 1 列："_s));

    // 按钮13 clears the output. The verdict returns to 0 items, and the marked problem line is
    // removed from the box.
    click(*m_window, u"按钮13");
    QTRY_COMPARE(verdict(), u"检查结果：可以粘贴：0 个物品"_s);
    QVERIFY(box()->extraSelections().isEmpty());
}

// An apostrophe inside the display name breaks the file: the verdict names the line and
// column, the line is marked, and a click on the verdict puts the caret there.
void LiveCheckTest::problemIsMarkedAndClickLeadsThere()
{
    addItem(u"first"_s, u"Fine"_s);
    addItem(u"second"_s, u"Bob's sword"_s);
    QTRY_VERIFY(verdict().startsWith(u"检查结果：第 6 行第 17 列："_s));
    QCOMPARE(box()->extraSelections().size(), 1);
    QCOMPARE(box()->extraSelections().first().cursor.blockNumber(), 5);

    click(*m_window, u"按钮2"); // the focus on a button, the caret at the end
    QTest::mouseClick(test::control(*m_window, u"标签19"), Qt::LeftButton);
    QVERIFY(box()->hasFocus());
    const QTextCursor caret = box()->textCursor();
    // Clicking the verdict gives the box the focus and puts the caret on the problem's line.
    // Column 17 becomes position 16 in the block, which counts from 0.
    QCOMPARE(caret.blockNumber(), 5);
    QCOMPARE(caret.positionInBlock(), 16); // just after "  Display: 'Bob'"
}

// Typed with a Chinese input method in full-width mode: the verdict names the colon's line,
// and one click mends it, undone as one step.
void LiveCheckTest::fullWidthColonIsNamedAndMendedInOneStep()
{
    auto *mend = test::control<QToolButton>(*m_window, u"slipFixButton");
    // The mend button stays hidden while the text has no slip.
    QVERIFY(mend->isHidden());
    box()->setFocus();
    for (const QString &line : {u"sword:"_s, u"  Id: STONE"_s, u"  Display：'x'"_s, u"  Lore:"_s, u"  - a"_s}) {
        QInputMethodEvent typed; // as the input method hands over what was typed
        typed.setCommitString(line);
        QApplication::sendEvent(box(), &typed);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    QTRY_COMPARE(verdict(), u"检查结果：第 4 行第 1 列：第 3 行的「：」是全角冒号，请改成半角「: 」"_s);
    QTRY_VERIFY(mend->isVisible());
    QCOMPARE(mend->text(), u"改成半角（第 3 行）"_s);
    QVERIFY(mend->toolTip().contains(u"  Display: 'x'"_s));
    const QWidget *line = test::control(*m_window, u"标签19");
    // The button sits to the right of the verdict label, on its row.
    QVERIFY(line->geometry().right() < mend->x());
    // The margin marks the problem's line and the slip's, their words on hover.
    QCOMPARE(marginTip(2), QString());
    QCOMPARE(marginTip(3), u"第 3 行的「：」是全角冒号，请改成半角「: 」"_s);
    QVERIFY2(marginTip(4).startsWith(u"第 4 行第 1 列，问题："_s), qPrintable(marginTip(4)));

    QTest::mouseClick(mend, Qt::LeftButton);
    // toPlainText() joins lines with "\n", unlike the "\r\n" of the output the tests read
    // elsewhere.
    QCOMPARE(box()->toPlainText(), u"sword:\n  Id: STONE\n  Display: 'x'\n  Lore:\n  - a\n"_s);
    QTRY_COMPARE(verdict(), u"检查结果：可以粘贴：1 个物品"_s);
    QVERIFY(mend->isHidden());
    QVERIFY(line->geometry().right() > mend->geometry().right() - 16); // the verdict has its row back

    // A single undo brings back the full-width colon, so the mend was one edit step; the button
    // then shows again.
    box()->undo();
    QCOMPARE(box()->toPlainText(), u"sword:\n  Id: STONE\n  Display：'x'\n  Lore:\n  - a\n"_s);
    QTRY_VERIFY(mend->isVisible());
}

void LiveCheckTest::previewShowsTheItemAtTheCaret()
{
    QVERIFY(preview()->lines().isEmpty());
    addItem(u"first"_s, u"&aFirst"_s);
    addItem(u"second"_s, u"&bSecond"_s);
    // The caret ends after the last fragment: the last item.
    QTRY_COMPARE(preview()->lines().value(0).text, u"&bSecond"_s);

    QTextCursor caret(box()->document());
    // Position 3 falls inside the first item's "first: " line, so the preview switches to that
    // item.
    caret.setPosition(3); // in "first: "
    box()->setTextCursor(caret);
    QCOMPARE(preview()->lines().value(0).text, u"&aFirst"_s);

    // Item 23 of 组合框3 is Sharpness, given level 5 in 编辑框6. 按钮8 and then 按钮6 add it.
    pick(*m_window, u"组合框3", 23);
    type(*m_window, u"编辑框6", u"5"_s);
    click(*m_window, u"按钮8");
    click(*m_window, u"按钮6");
    // The preview grows to two lines: the name, now aqua, and "锋利 V".
    QTRY_COMPARE(preview()->lines().size(), 2);
    QCOMPARE(preview()->lines().value(1).text, u"锋利 V"_s);
    QCOMPARE(preview()->lines().value(0).defaultColour, kAqua);
}

// A screen reader hears the item's lines without their codes.
void LiveCheckTest::previewIsHeardAsText()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(preview());
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), u"物品预览"_s);
    QVERIFY(!accessible->text(QAccessible::Description).isEmpty()); // the hint
    // The name carries the "&l&6" and "§r" codes; the lore, added through 编辑框5 and 按钮3, uses "&7"
    // and the long "§x" colour form.
    addItem(u"demo"_s, u"&l&6Gold§r bar"_s);
    click(*m_window, u"按钮2");
    paste(*m_window, u"编辑框5", u"&7line one\n§x§F§F§8§8§0§0two"_s);
    click(*m_window, u"按钮3");
    // The accessible description lists the name and each lore line with every colour and format
    // code removed, one per line.
    QTRY_COMPARE(accessible->text(QAccessible::Description), u"Gold bar\nline one\ntwo"_s);
}

QTEST_MAIN(LiveCheckTest)
#include "live_check_test.moc"
