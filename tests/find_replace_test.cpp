// Finding and replacing in the output box, and going to a line: the document functions on
// a table of texts, then the real window driven by its keys.

#include "document/text_search.h"
#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "shell/output_box.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

const QString kText = u"Sword:\n  Id: IRON_SWORD\n  Display: 'sword of 火'\nswords:\n  Id: STONE\n  Lore:\n  - '火 sword'\n"_s;

// The line (from 1) and the selected text.
QPair<int, QString> selectionOf(const QPlainTextEdit *box)
{
    return {box->textCursor().blockNumber() + 1, box->textCursor().selectedText()};
}

} // namespace

class FindReplaceTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup() { m_window.reset(); }
    void replaceAllIsOneStep_data();
    void replaceAllIsOneStep();
    void findGoesRoundBothWays();
    void findWindowFromTheKeys();
    void replaceOneThenAll();
    void goToLine();

private:
    QWidget *findWindow() const { return m_window->findChild<QWidget *>(u"findReplace"_s); }
    template<typename Control = QWidget>
    Control *inFind(const QString &name) const { return findWindow()->findChild<Control *>(name); }

    std::unique_ptr<item_editor::MainWindow> m_window;
    QPlainTextEdit *m_box = nullptr;
};

void FindReplaceTest::init()
{
    m_window = std::make_unique<item_editor::MainWindow>();
    m_window->show();
    QVERIFY(test::waitUntilActive(m_window.get()));
    m_box = m_window->outputBox();
    shell::SetOutput(m_box, kText);
    m_box->setFocus();
}

void FindReplaceTest::replaceAllIsOneStep_data()
{
    QTest::addColumn<QString>("find");
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWords");
    QTest::addColumn<int>("count");
    QTest::newRow("any case, inside words") << u"sword"_s << false << false << 5;
    QTest::newRow("case") << u"sword"_s << true << false << 3;
    QTest::newRow("whole words (an underscore parts words)") << u"sword"_s << false << true << 4;
    QTest::newRow("case and whole words") << u"sword"_s << true << true << 2;
    QTest::newRow("Chinese") << u"火"_s << false << false << 2;
    QTest::newRow("none") << u"axe"_s << false << false << 0;
}

void FindReplaceTest::replaceAllIsOneStep()
{
    QFETCH(QString, find);
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWords);
    QFETCH(int, count);
    QTextDocument text(kText);
    text.clearUndoRedoStacks();
    const int replaced = document::ReplaceAll(&text, {find, matchCase, wholeWords}, u"<"_s + find + u">"_s);
    QCOMPARE(replaced, count);
    QCOMPARE(text.toPlainText().count(u'<'), count); // a replacement holding the search is not replaced again
    if (count > 0) {
        QVERIFY(text.isUndoAvailable());
        text.undo();
    }
    QCOMPARE(text.toPlainText(), kText);
    QVERIFY(!text.isUndoAvailable());
}

void FindReplaceTest::findGoesRoundBothWays()
{
    QTextDocument text(kText);
    QTextCursor at(&text);
    at.setPosition(kText.indexOf(u"swords"_s) + 1);
    const document::SearchTerms terms{u"sword"_s, true, true};
    document::Match next = document::FindMatch(&text, at, terms, false);
    QCOMPARE(next.cursor.blockNumber() + 1, 7);
    QVERIFY(!next.wrapped);
    next = document::FindMatch(&text, next.cursor, terms, false);
    QCOMPARE(next.cursor.blockNumber() + 1, 3); // round the end: the first whole lower-case "sword"
    QVERIFY(next.wrapped);
    const document::Match previous = document::FindMatch(&text, next.cursor, terms, true);
    QCOMPARE(previous.cursor.blockNumber() + 1, 7); // round the start
    QVERIFY(previous.wrapped);
    QVERIFY(document::IsMatch(previous.cursor, terms));
    QVERIFY(!document::IsMatch(previous.cursor, {u"SWORD"_s, true, false}));
}

// Ctrl+F takes the selection as the search; Enter finds, F3 and Shift+F3 go on from the box.
void FindReplaceTest::findWindowFromTheKeys()
{
    QTextCursor word(m_box->document());
    word.setPosition(kText.indexOf(u"Lore"_s));
    word.setPosition(kText.indexOf(u"Lore"_s) + 4, QTextCursor::KeepAnchor);
    m_box->setTextCursor(word);
    QTest::keyClick(m_box, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(findWindow());
    QTRY_VERIFY(findWindow()->isVisible());
    auto *field = inFind<QLineEdit>(u"findField"_s);
    QCOMPARE(field->text(), u"Lore"_s);
    QTRY_VERIFY(field->hasFocus());

    field->clear();
    QTest::keyClicks(field, u"sword"_s);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selectionOf(m_box), qMakePair(7, u"sword"_s));
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(selectionOf(m_box), qMakePair(1, u"Sword"_s)); // round the end
    QVERIFY(inFind<QLabel>(u"findNote"_s)->text().contains(u"从开头"_s));

    QTest::keyClick(findWindow(), Qt::Key_Escape);
    QVERIFY(!findWindow()->isVisible());
    QVERIFY(m_window->isVisible());
    m_window->activateWindow();
    QTRY_VERIFY(m_window->isActiveWindow());
    m_box->setFocus();
    QTest::keyClick(m_box, Qt::Key_F3);
    QCOMPARE(selectionOf(m_box), qMakePair(2, u"SWORD"_s));
    QTest::keyClick(m_box, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(selectionOf(m_box), qMakePair(1, u"Sword"_s));
    QCOMPARE(m_box->toPlainText(), kText); // finding changes nothing
}

// Ctrl+H: Enter in the replace field replaces the selected match and selects the next;
// 全部替换 then replaces the rest as one undo step.
void FindReplaceTest::replaceOneThenAll()
{
    QTest::keyClick(m_box, Qt::Key_H, Qt::ControlModifier);
    QTRY_VERIFY(findWindow() && findWindow()->isVisible());
    auto *replaceField = inFind<QLineEdit>(u"replaceField"_s);
    QTRY_VERIFY(replaceField->hasFocus());
    inFind<QLineEdit>(u"findField"_s)->setText(u"火"_s);
    QTest::keyClicks(replaceField, u"x"_s);
    QTest::keyClick(replaceField, Qt::Key_Return); // nothing selected yet: finds the first
    QCOMPARE(selectionOf(m_box), qMakePair(3, u"火"_s));
    QTest::keyClick(replaceField, Qt::Key_Return);
    QVERIFY(m_box->toPlainText().contains(u"'sword of x'"_s));
    QCOMPARE(selectionOf(m_box), qMakePair(7, u"火"_s));

    inFind<QLineEdit>(u"findField"_s)->setText(u"sword"_s);
    inFind<QCheckBox>(u"wholeWordsBox"_s)->setChecked(true);
    inFind<QCheckBox>(u"matchCaseBox"_s)->setChecked(true);
    replaceField->setText(u"blade"_s);
    QTest::mouseClick(inFind<QAbstractButton>(u"replaceAllButton"_s), Qt::LeftButton);
    QCOMPARE(m_box->toPlainText(),
             u"Sword:\n  Id: IRON_SWORD\n  Display: 'blade of x'\nswords:\n  Id: STONE\n  Lore:\n  - '火 blade'\n"_s);
    QVERIFY(inFind<QLabel>(u"findNote"_s)->text().contains(u"已替换 2 处"_s));
    m_box->undo();
    QVERIFY(m_box->toPlainText().contains(u"'sword of x'"_s)); // the one replaced first stays
    m_box->undo();
    QCOMPARE(m_box->toPlainText(), kText);
}

// Ctrl+L asks for a line of the box; Enter takes the caret to its start.
void FindReplaceTest::goToLine()
{
    bool asked = false;
    QTimer::singleShot(0, this, [&asked] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        asked = true;
        auto *number = dialog->findChild<QSpinBox *>();
        QVERIFY(number);
        QCOMPARE(number->maximum(), 8); // seven lines and the empty one after the last break
        number->selectAll();
        QTest::keyClicks(number, u"6"_s);
        QTest::keyClick(number, Qt::Key_Return);
    });
    QTest::keyClick(m_box, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(asked);
    QCOMPARE(m_box->textCursor().blockNumber() + 1, 6);
    QCOMPARE(m_box->textCursor().positionInBlock(), 0);
    QVERIFY(m_window->isVisible());
}

QTEST_MAIN(FindReplaceTest)
#include "find_replace_test.moc"
