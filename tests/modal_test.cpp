// ShowModal with stand-in windows: what it blocks, what it hands back, and what it does
// when the window is open already or cannot be created.

#include "gui_helpers.h"
#include "shell/modal.h"

#include <QDialog>
#include <QPointer>
#include <QTest>
#include <new>

using namespace Qt::StringLiterals;

namespace {

// Factory handed to ShowModal. The dialog is owned by the given widget and named with the same key
// the tests pass to ShowModal.
QDialog *standIn(QWidget *owner)
{
    auto *dialog = new QDialog(owner);
    dialog->setObjectName(u"stand-in"_s);
    return dialog;
}

} // namespace

class ModalTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void blocksEveryOtherWindowUntilClosed();
    void openWindowIsOnlyActivated();
    void failedCreationBlocksNothing();

private:
    QWidget *m_main = nullptr;
    QWidget *m_other = nullptr; // a second window of the program
};

void ModalTest::init()
{
    m_main = new QWidget;
    m_other = new QWidget;
    m_main->show();
    m_other->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_other));
}

void ModalTest::cleanup()
{
    delete m_other;
    delete m_main;
}

void ModalTest::blocksEveryOtherWindowUntilClosed()
{
    // Set before the modal opens so the later checks can show that ShowModal leaves enabled state
    // alone: the main window stays enabled and this one stays disabled.
    m_other->setEnabled(false); // stays as it was throughout
    QPointer<QDialog> modal = shell::ShowModal(m_main, u"stand-in"_s, standIn);
    QVERIFY(modal);
    QCOMPARE(QApplication::activeModalWidget(), modal.data());
    QVERIFY(test::waitUntilActive(modal));
    QVERIFY(modal->testAttribute(Qt::WA_DeleteOnClose));
    // Blocked, not disabled: drawn as they were.
    QVERIFY(m_main->isEnabled());
    QVERIFY(!m_other->isEnabled());

    // A close request to a window the modal blocks leaves that window open, as the two visibility
    // checks show.
    test::closeThroughWindowSystem(m_main);
    test::closeThroughWindowSystem(m_other);
    QVERIFY(m_main->isVisible());
    QVERIFY(m_other->isVisible());

    test::closeThroughWindowSystem(modal);
    // The QPointer becomes null only once the dialog is destroyed. That follows from
    // WA_DeleteOnClose, which is checked above.
    QTRY_VERIFY(!modal); // destroyed, not only hidden
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(test::waitUntilActive(m_main)); // the opener is active again
    QVERIFY(!m_other->isEnabled());
}

void ModalTest::openWindowIsOnlyActivated()
{
    QDialog *modal = shell::ShowModal(m_main, u"stand-in"_s, standIn);
    QVERIFY(modal);
    // Minimizing lets the test see that a second ShowModal under the same name brings the open
    // dialog back.
    modal->showMinimized();
    QTRY_VERIFY(modal->isMinimized());
    int created = 0;
    const auto counted = [&created](QWidget *owner) {
        ++created;
        return standIn(owner);
    };
    // An open window under the name makes ShowModal return nullptr without calling the factory,
    // which the count of zero confirms.
    QCOMPARE(shell::ShowModal(m_main, u"stand-in"_s, counted), nullptr);
    QTRY_VERIFY(!modal->isMinimized());
    QCOMPARE(shell::ShowModal(m_main, u"stand-in"_s, counted), nullptr);
    QCOMPARE(created, 0);
    QVERIFY(test::waitUntilActive(modal));
    modal->close();
}

void ModalTest::failedCreationBlocksNothing()
{
    // A factory that returns null and one that throws bad_alloc both give nullptr. Afterwards no
    // modal widget is left, and m_other can be closed, showing it is not blocked.
    QCOMPARE(shell::ShowModal(m_main, u"none"_s, [](QWidget *) -> QDialog * { return nullptr; }), nullptr);
    QCOMPARE(shell::ShowModal(m_main, u"none"_s, [](QWidget *) -> QDialog * { throw std::bad_alloc(); }), nullptr);
    QVERIFY(!QApplication::activeModalWidget());
    test::closeThroughWindowSystem(m_other);
    QVERIFY(!m_other->isVisible());
}

QTEST_MAIN(ModalTest)
#include "modal_test.moc"
