// The keyboard rules and the focus memory, on the main window.

#include "gui_helpers.h"
#include "item_editor/main_window.h"
#include "shell/modal.h"
#include "shell/texts.h"

#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

namespace {

// Reads main.focus_order from forms.json as a list of control object names. A file that does not
// open or parse yields an empty list, which the size check in tabFollowsTheFocusOrderBothWays then
// catches.
QStringList mainFocusOrder()
{
    QFile file(QStringLiteral(TEST_DATA_DIR "/forms.json"));
    file.open(QIODevice::ReadOnly);
    QStringList order;
    const QJsonObject tables = QJsonDocument::fromJson(file.readAll()).object();
    for (const QJsonValue &name : tables[u"main"][u"focus_order"].toArray())
        order.append(name.toString());
    return order;
}

} // namespace

// init makes a new main window for each test function and cleanup deletes it, so focus and output
// never carry over between tests.
class KeyboardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void startsInTheItemCode();
    void tabFollowsTheFocusOrderBothWays();
    void tabNeverTypesATab();
    void escapeClosesFromAnyControl_data();
    void escapeClosesFromAnyControl();
    void enterOnlyReachesTheOutputBox();
    void keysWithCtrlOrAltFollowNoRule();
    void focusComesBackAfterAModalWindow();

private:
    // The object name of the focused widget, or an empty string when nothing has focus.
    QString focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }
    // Tests use isNull() on this to mean that nothing was written to the output box.
    QString output() const { return shell::ReadText(m_window->outputBox()); }
    QWidget *named(QStringView name) const { return test::control(*m_window, name); }
    // Keys go to whichever widget holds focus at that moment, as a user's key would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    item_editor::MainWindow *m_window = nullptr;
};

void KeyboardTest::init()
{
    m_window = new item_editor::MainWindow;
    m_window->show();
    // Focus and key events reach the window only once it is active, so every test waits for that
    // here.
    QVERIFY(test::waitUntilActive(m_window));
}

void KeyboardTest::cleanup()
{
    delete m_window;
}

void KeyboardTest::startsInTheItemCode()
{
    // A newly shown window puts focus in 编辑框2, which the Tab test takes as order[0].
    QCOMPARE(focused(), u"编辑框2"_s);
}

void KeyboardTest::tabFollowsTheFocusOrderBothWays()
{
    const QStringList order = mainFocusOrder();
    // Pinning the count at 24 keeps an empty or short table from passing the loops below without
    // checking anything.
    QCOMPARE(order.size(), 24);
    // From order[0], Tab number i should land on order[i % 24]. The 24th Tab wraps back to
    // order[0].
    for (qsizetype i = 1; i <= order.size(); ++i) {
        press(Qt::Key_Tab);
        QCOMPARE(focused(), order[i % order.size()]);
    }
    // Starting again at order[0], the first Backtab wraps to order[23], and each further one steps
    // back one place, ending at order[0].
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focused(), order[i]);
    }
    // One more Backtab from order[0] wraps to the end of the order again, the control named 按钮13.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused(), u"按钮13"_s);
}

void KeyboardTest::tabNeverTypesATab()
{
    // 编辑框1 is the output box here. Tab leaves it for 按钮2 and writes no tab character, so the
    // output stays null.
    named(u"编辑框1")->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(focused(), u"按钮2"_s);
    QVERIFY(output().isNull());
}

void KeyboardTest::escapeClosesFromAnyControl_data()
{
    QTest::addColumn<QString>("control");
    // One control of each kind, each with the focus when Escape is pressed.
    QTest::newRow("output box") << u"编辑框1"_s;
    QTest::newRow("edit box") << u"编辑框3"_s;
    QTest::newRow("list") << u"组合框3"_s;
    QTest::newRow("button") << u"按钮10"_s;
}

void KeyboardTest::escapeClosesFromAnyControl()
{
    QFETCH(QString, control);
    named(control)->setFocus();
    press(Qt::Key_Escape);
    QVERIFY(!m_window->isVisible());
}

void KeyboardTest::enterOnlyReachesTheOutputBox()
{
    test::type(*m_window, u"编辑框2", u"code"_s);
    // Return in 编辑框2 neither moves the focus nor does anything else the test can see.
    press(Qt::Key_Return);
    QCOMPARE(focused(), u"编辑框2"_s);

    named(u"按钮1")->setFocus();
    // Neither the main Return key nor the keypad Enter presses the focused button.
    press(Qt::Key_Return);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(focused(), u"按钮1"_s);
    QVERIFY(output().isNull()); // the focused button was not pressed

    named(u"组合框1")->setFocus();
    // Text typed into the editable field of 组合框1, then Return, adds no item to its list.
    QTest::keyClicks(QApplication::focusWidget(), u"typed"_s);
    press(Qt::Key_Return);
    auto *list = test::control<QComboBox>(*m_window, u"组合框1");
    QCOMPARE(list->count(), 2); // nothing inserted
    // Even with the field spelling out item 1 exactly, Return does not select it.
    list->setEditText(list->itemText(1));
    press(Qt::Key_Return);
    QCOMPARE(list->currentIndex(), -1); // nor chosen, though the field names an item

    named(u"编辑框1")->setFocus();
    QTest::keyClicks(QApplication::focusWidget(), u"a"_s);
    press(Qt::Key_Return);
    // Only in the output box does Return become a line break, read back as "\r\n".
    QCOMPARE(output(), u"a\r\n"_s);
}

void KeyboardTest::keysWithCtrlOrAltFollowNoRule()
{
    named(u"编辑框4")->setFocus();
    // Ctrl+Tab, Alt+Escape and F1 are each sent to 编辑框4. None of them moves the focus or closes
    // the window.
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Escape, Qt::AltModifier);
    press(Qt::Key_F1);
    QVERIFY(m_window->isVisible());
    QCOMPARE(focused(), u"编辑框4"_s);
}

// A stand-in modal window: once it has closed, the main window's focus comes back to
// the control that had it.
void KeyboardTest::focusComesBackAfterAModalWindow()
{
    named(u"按钮12")->setFocus();
    // ShowModal builds the dialog through the given function, with the main window as its owner,
    // and returns it.
    QDialog *modal = shell::ShowModal(m_window, u"stand-in"_s, [](QWidget *owner) { return new QDialog(owner); });
    QVERIFY(modal);
    QVERIFY(test::waitUntilActive(modal));
    // QDialog closes on Escape; after that the main window must be active again before its focus
    // is checked.
    press(Qt::Key_Escape);
    QVERIFY(test::waitUntilActive(m_window));
    QCOMPARE(focused(), u"按钮12"_s);
}

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
