// The output box operations on a real multi-line edit box.

#include "document/undo_history.h"
#include "shell/controls.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTest>

using namespace shell;
using namespace document;
using namespace Qt::StringLiterals;

class OutputBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void appendsAtTheVeryEnd_data();
    void appendsAtTheVeryEnd();
    void insertsWholeLinesAtTheCaret_data();
    void insertsWholeLinesAtTheCaret();
    void eachStepUndoesAndRedoesWhole_data();
    void eachStepUndoesAndRedoesWhole();
    void typingAfterALineWithoutBreakIsItsOwnStep();
    void historyForgetsWhenItWouldKeepTooMuch();
    void undoAndRedoRoundsKeepTheHistory();
    void replacingABoxOverTheBoundKeepsItsStep_data();
    void replacingABoxOverTheBoundKeepsItsStep();
    void appendScrollsTheEndIntoView();
    void setReplacesAndShowsTheBeginning();
    void clearEmptiesTheBox();
    void copyPutsCrLfTextOnTheClipboard();
    void copyOfEmptyBoxLeavesEmptyText();
    void selectionCopiedAndCutAsItStands();
    void unicodeSurvivesToTheClipboard();
    void enterTypedInTheBoxReadsAsCrLf();
    void veryLongOutputIsKeptWhole();

private:
    QString boxText() const { return ReadText(m_box); }
    // Types text key by key; each CR LF is one press of Enter.
    void typeIntoBox(const QString &text)
    {
        const QStringList lines = text.split(u"\r\n"_s);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(m_box, Qt::Key_Return);
            QTest::keyClicks(m_box, lines[i]);
        }
    }
    QPlainTextEdit *m_box = nullptr;
};

void OutputBoxTest::init()
{
    m_box = new MultiLineEditBox;
    m_box->resize(360, 320);
    m_box->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void OutputBoxTest::cleanup()
{
    delete m_box;
}

void OutputBoxTest::appendsAtTheVeryEnd_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectTo");
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty box") << QString() << 0 << 0 << u"  Lore:\r\n"_s << u"  Lore:\r\n"_s;
    QTest::newRow("continues an unterminated line")
        << u"  - skill{s=x}"_s << 0 << 0 << u"  Skills:\r\n"_s << u"  - skill{s=x}  Skills:\r\n"_s;
    QTest::newRow("after a selection, which is dropped")
        << u"abc\r\ndef"_s << 1 << 5 << u"X\r\n"_s << u"abc\r\ndefX\r\n"_s;
    QTest::newRow("empty fragment adds nothing") << u"abc"_s << 0 << 2 << QString() << u"abc"_s;
}

void OutputBoxTest::appendsAtTheVeryEnd()
{
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, selectTo);
    QFETCH(QString, fragment);
    QFETCH(QString, after);

    m_box->setFocus();
    typeIntoBox(before); // the user's own typing
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(selectFrom);
    cursor.setPosition(selectTo, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);

    AppendOutput(m_box, fragment);

    QCOMPARE(boxText().isNull() ? QString() : boxText(), after);
    QVERIFY(!m_box->textCursor().hasSelection());
    QCOMPARE(m_box->textCursor().position(), m_box->document()->characterCount() - 1);
}

void OutputBoxTest::insertsWholeLinesAtTheCaret_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("caret"); // in the document's characters: a line break counts one
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("caretLine"); // the caret ends on this line, after the fragment
    const QString lore = u"  Lore:\r\n"_s, skill = u"  - skill{s=x}"_s;
    QTest::newRow("empty box: as appended") << QString() << 0 << 0 << lore << lore << QString();
    QTest::newRow("at the end, after a break") << u"a:\r\n"_s << 3 << 3 << lore << u"a:\r\n  Lore:\r\n"_s << QString();
    QTest::newRow("at an earlier line's start")
        << u"a:\r\nb:\r\n"_s << 3 << 3 << lore << u"a:\r\n  Lore:\r\nb:\r\n"_s << u"b:"_s;
    QTest::newRow("inside a line: after it, never splitting it")
        << u"a:\r\nb:\r\n"_s << 1 << 1 << lore << u"a:\r\n  Lore:\r\nb:\r\n"_s << u"b:"_s;
    QTest::newRow("inside the last line, which has no break")
        << u"a:\r\n  Id: X"_s << 6 << 6 << lore << u"a:\r\n  Id: X\r\n  Lore:\r\n"_s << QString();
    QTest::newRow("a line without break before other text gets one")
        << u"a:\r\n  Skills:\r\nb:\r\n"_s << 13 << 13 << skill << u"a:\r\n  Skills:\r\n  - skill{s=x}\r\nb:\r\n"_s
        << skill;
    QTest::newRow("a line without break at the end stays without")
        << u"a:\r\n  Skills:\r\n"_s << 13 << 13 << skill << u"a:\r\n  Skills:\r\n  - skill{s=x}"_s << skill;
    QTest::newRow("a selection is dropped, not replaced")
        << u"a:\r\nb:\r\n"_s << 0 << 4 << lore << u"a:\r\nb:\r\n  Lore:\r\n"_s << QString();
    QTest::newRow("an empty fragment changes nothing") << u"a:\r\nb:"_s << 1 << 1 << QString() << u"a:\r\nb:"_s << u"a:"_s;
}

void OutputBoxTest::insertsWholeLinesAtTheCaret()
{
    QFETCH(QString, before);
    QFETCH(int, selectFrom);
    QFETCH(int, caret);
    QFETCH(QString, fragment);
    QFETCH(QString, after);
    QFETCH(QString, caretLine);

    m_box->setFocus();
    typeIntoBox(before);
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(selectFrom);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);

    InsertOutput(m_box, fragment);

    QCOMPARE(boxText().isNull() ? QString() : boxText(), after);
    QVERIFY(!m_box->textCursor().hasSelection());
    QCOMPARE(m_box->textCursor().block().text(), caretLine);
    if (!fragment.isEmpty()) // just after the fragment: the next line's start, or its own line's end
        QCOMPARE(m_box->textCursor().atBlockStart(), fragment.endsWith(u'\n'));
}

enum class Step { Append, Insert, Set, Clear, Type, Paste, Cut };
Q_DECLARE_METATYPE(Step)

void OutputBoxTest::eachStepUndoesAndRedoesWhole_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("after");
    // Every row starts from "typed" typed by hand, then "  Lore:\r\n" appended.
    QTest::newRow("a click's fragment") << Step::Append << u"typed  Lore:\r\n  - Sharpness:5\r\n"_s;
    QTest::newRow("组合's line before the text") << Step::Insert << u"  - skill{s=}\r\ntyped  Lore:\r\n"_s;
    QTest::newRow("replacing the text") << Step::Set << u"  - skill{s=}"_s;
    QTest::newRow("清空") << Step::Clear << QString();
    QTest::newRow("typing") << Step::Type << u"typed  Lore:\r\nmore"_s;

    QTest::newRow("pasting") << Step::Paste << u"typed  Lore:\r\n第一\r\n第二"_s;
    QTest::newRow("cutting") << Step::Cut << u"typed"_s;
}

// Each step is undone whole by one Ctrl+Z, and brought back by one Ctrl+Shift+Z;
// the user's typing before it stays.
void OutputBoxTest::eachStepUndoesAndRedoesWhole()
{
    QFETCH(Step, step);
    QFETCH(QString, after);
    m_box->setFocus();
    QTest::keyClicks(m_box, u"typed"_s);
    AppendOutput(m_box, u"  Lore:\r\n"_s);
    const QString before = boxText();

    switch (step) {
    case Step::Append:
        AppendOutput(m_box, u"  - Sharpness:5\r\n"_s);
        break;
    case Step::Insert: { // the line and the break after it, one step
        QTextCursor start = m_box->textCursor();
        start.setPosition(0);
        m_box->setTextCursor(start);
        InsertOutput(m_box, u"  - skill{s=}"_s);
        break;
    }
    case Step::Set:
        SetOutput(m_box, u"  - skill{s=}"_s);
        break;
    case Step::Clear:
        ClearOutput(m_box);
        break;
    case Step::Type:
        QTest::keyClicks(m_box, u"more"_s);
        break;

    case Step::Paste:
        QGuiApplication::clipboard()->setText(u"第一\n第二"_s);
        QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Step::Cut: {
        QTextCursor cursor = m_box->textCursor();
        cursor.setPosition(5);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        m_box->setTextCursor(cursor);
        QTest::keyClick(m_box, Qt::Key_X, Qt::ControlModifier);
        break;
    }
    }
    QCOMPARE(boxText(), after);
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxText(), before);
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(boxText(), after);
    // Two undos take back the step and the fragment before it, never the typing.
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(boxText(), u"typed"_s);
}

// The skill line ends without a line break: what the user types after it is undone
// alone, and the line stays.
void OutputBoxTest::typingAfterALineWithoutBreakIsItsOwnStep()
{
    m_box->setFocus();
    SetOutput(m_box, u"  - skill{s=}"_s);
    m_box->moveCursor(QTextCursor::End);
    QTest::keyClicks(m_box, u"y"_s);
    AppendOutput(m_box, u"x"_s);
    QTest::keyClicks(m_box, u"z"_s);
    QCOMPARE(boxText(), u"  - skill{s=}yxz"_s);
    for (const QString &back : {u"  - skill{s=}yx"_s, u"  - skill{s=}y"_s, u"  - skill{s=}"_s}) {
        QTest::keyClick(m_box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(boxText(), back);
    }
}

// Text that has left the box is kept for undo up to the bound: a replacement that would
// keep more forgets the steps before it, but can itself still be undone.
void OutputBoxTest::historyForgetsWhenItWouldKeepTooMuch()
{
    // Words, not one unbroken run, which Qt's wrapping lays out slowly.
    const QString half = u"half "_s.repeated(kMaxKeptCharacters / 2 / 5 + 1);
    SetOutput(m_box, half);
    SetOutput(m_box, u"a"_s); // keeps half
    SetOutput(m_box, half);   // keeps "a"
    SetOutput(m_box, u"b"_s); // would keep two halves: forgets first
    QCOMPARE(boxText(), u"b"_s);
    m_box->undo();
    QCOMPARE(boxText().size(), half.size());
    m_box->undo();
    QCOMPARE(boxText().size(), half.size()); // nothing older to go back to
    QVERIFY(!m_box->document()->isUndoAvailable());
}

// Undo and redo move a large paste between the box and the history: the history holds
// one copy however often they are pressed, and keeps its older steps.
void OutputBoxTest::undoAndRedoRoundsKeepTheHistory()
{
    UndoHistory *history = UndoHistory::of(m_box->document());
    history->setBound(1000 * 1000);
    SetOutput(m_box, u"first"_s);
    const QString third = u"part "_s.repeated(history->bound() / 3 / 5 + 1);
    AppendOutput(m_box, third);
    for (int round = 0; round < 4; ++round) {
        m_box->undo();
        QCOMPARE(boxText(), u"first"_s);
        m_box->redo();
        QCOMPARE(boxText().size(), 5 + third.size());
        QCoreApplication::sendPostedEvents(); // a forgetting of the history would run here
    }
    m_box->undo();
    QCOMPARE(boxText(), u"first"_s);
    m_box->undo();
    QCOMPARE(boxText(), QString());
}

void OutputBoxTest::replacingABoxOverTheBoundKeepsItsStep_data()
{
    QTest::addColumn<QString>("replacement");
    QTest::newRow("清空") << QString();
    QTest::newRow("组合") << u"new text"_s;
}

// 清空 and 组合 of a box holding more than the bound forget the steps before, never their
// own: one undo brings the box back.
void OutputBoxTest::replacingABoxOverTheBoundKeepsItsStep()
{
    QFETCH(QString, replacement);
    UndoHistory *history = UndoHistory::of(m_box->document());
    history->setBound(1000 * 1000);
    const QString large = u"more "_s.repeated(history->bound() / 5 + 1);
    SetOutput(m_box, u"older"_s);
    SetOutput(m_box, large);
    if (replacement.isEmpty())
        ClearOutput(m_box);
    else
        SetOutput(m_box, replacement);
    QCoreApplication::sendPostedEvents(); // a forgetting of the history would run here
    QCOMPARE(boxText(), replacement);
    m_box->undo();
    QCOMPARE(boxText().size(), large.size());
    m_box->undo();
    QCOMPARE(boxText().size(), large.size()); // the older steps are gone
}

void OutputBoxTest::appendScrollsTheEndIntoView()
{
    for (int i = 0; i < 200; ++i)
        AppendOutput(m_box, u"  - Sharpness:5\r\n"_s);
    QScrollBar *bar = m_box->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
}

void OutputBoxTest::setReplacesAndShowsTheBeginning()
{
    for (int i = 0; i < 200; ++i)
        AppendOutput(m_box, u"  - Sharpness:5\r\n"_s);
    SetOutput(m_box, u"  - skill{s=}"_s);
    QCOMPARE(boxText(), u"  - skill{s=}"_s);
    QCOMPARE(m_box->verticalScrollBar()->value(), 0);
    SetOutput(m_box, QString());
    QVERIFY(boxText().isNull());
}

void OutputBoxTest::clearEmptiesTheBox()
{
    AppendOutput(m_box, u"abc\r\n"_s);
    ClearOutput(m_box);
    QVERIFY(boxText().isNull());
    ClearOutput(m_box);
    QVERIFY(boxText().isNull());
}

void OutputBoxTest::copyPutsCrLfTextOnTheClipboard()
{
    AppendOutput(m_box, u"demo: \r\n  Id: STONE\r\n"_s);
    CopyOutput(m_box);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"demo: \r\n  Id: STONE\r\n"_s);
}

void OutputBoxTest::copyOfEmptyBoxLeavesEmptyText()
{
    auto *previous = new QMimeData;
    previous->setText(u"old"_s);
    previous->setHtml(u"<b>old</b>"_s);
    QGuiApplication::clipboard()->setMimeData(previous);
    CopyOutput(m_box);
    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    QVERIFY(now->hasText());
    QCOMPARE(now->text(), QString());
    QVERIFY(!now->hasHtml());
}

// Ctrl+C and Ctrl+X in the box give the selection as 一键复制 gives the whole text.
void OutputBoxTest::selectionCopiedAndCutAsItStands()
{
    AppendOutput(m_box, u"a\u00a0b\r\n\u2028c\u00a0😀d"_s);
    m_box->setFocus();
    QTextCursor cursor = m_box->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    m_box->setTextCursor(cursor);
    QTest::keyClick(m_box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\u00a0b\r\n\r\nc\u00a0😀"_s);
    QTest::keyClick(m_box, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\u00a0b\r\n\r\nc\u00a0😀"_s);
    QCOMPARE(boxText(), u"ad"_s);
}

void OutputBoxTest::unicodeSurvivesToTheClipboard()
{
    const QString value = u"𠀀𪚥😀 e\u0301 \u05e9\u05dc\u05d5\u05dd a\u00a0b\r\n"_s;
    AppendOutput(m_box, value);
    AppendOutput(m_box, value);
    CopyOutput(m_box);
    QCOMPARE(QGuiApplication::clipboard()->text(), value + value);
}

void OutputBoxTest::enterTypedInTheBoxReadsAsCrLf()
{
    m_box->setFocus();
    QTest::keyClicks(m_box, u"a"_s);
    QTest::keyClick(m_box, Qt::Key_Return);
    QTest::keyClicks(m_box, u"b"_s);
    QTest::keyClick(m_box, Qt::Key_Return, Qt::ShiftModifier); // a line separator in Qt
    QCOMPARE(boxText(), u"a\r\nb\r\n"_s);
}

void OutputBoxTest::veryLongOutputIsKeptWhole()
{
    const QString line = u"  - Sharpness:5\r\n"_s;
    const QString big = line.repeated(70000); // over 1 MB
    AppendOutput(m_box, big);
    AppendOutput(m_box, line);
    CopyOutput(m_box);
    QCOMPARE(QGuiApplication::clipboard()->text().size(), big.size() + line.size());
    QVERIFY(QGuiApplication::clipboard()->text() == big + line);
}

QTEST_MAIN(OutputBoxTest)
#include "output_box_test.moc"
