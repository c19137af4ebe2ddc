#pragma once
// Driving the program's windows as a person would: typing, pasting, picking and clicking
// by a control's name, waiting for a window to become active, closing a window through
// the window system.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

namespace test {

// The window's control of that name (its Qt objectName), or nullptr.
template<typename Control = QWidget>
Control *control(const QWidget &window, QStringView name)
{
    return window.findChild<Control *>(name.toString());
}

inline void click(const QWidget &window, QStringView button)
{
    auto *target = control<QAbstractButton>(window, button);
    QVERIFY2(target, qPrintable(button.toString()));
    QTest::mouseClick(target, Qt::LeftButton);
}

// Types ASCII text key by key into the named edit box, after what it holds.
inline void type(const QWidget &window, QStringView box, const QString &text)
{
    auto *field = control<QLineEdit>(window, box);
    QVERIFY2(field, qPrintable(box.toString()));
    field->setFocus();
    field->end(false);
    QTest::keyClicks(field, text);
}

// Pastes any text into the named edit box with Ctrl+V, replacing what it holds.
inline void paste(const QWidget &window, QStringView box, const QString &text)
{
    auto *field = control<QLineEdit>(window, box);
    QVERIFY2(field, qPrintable(box.toString()));
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

inline void pick(const QWidget &window, QStringView list, int position)
{
    auto *combo = control<QComboBox>(window, list);
    QVERIFY2(combo, qPrintable(list.toString()));
    combo->setCurrentIndex(position);
}

// True once window is the application's active window. (QTest::qWaitForWindowActive
// would say yes at once for a window whose owner is active: they share activation.)
[[nodiscard]] inline bool waitUntilActive(const QWidget *window, int timeoutMs = 5000)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, timeoutMs);
}

// Asks the window system to close the window, as its close box, Alt+F4 or a window
// manager would; a window blocked by a modal window refuses.
inline void closeThroughWindowSystem(const QWidget *window)
{
    QVERIFY(window && window->windowHandle());
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

// Answers each window of type Window that shows, from a timer, as a person would; the
// modal loop waiting for it then ends. Should a window still be open after ten seconds,
// every modal window is closed and timedOut() says so: no test waits for a person.
template<typename Window>
class Answerer
{
public:
    explicit Answerer(std::function<void(Window *)> answer) : m_answer(std::move(answer))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { look(); });
        m_timer.start(10);
    }
    int answered() const { return m_answered; }
    bool timedOut() const { return m_timedOut; }

private:
    void look()
    {
        if (m_deadline.hasExpired()) {
            m_timedOut = true;
            m_timer.stop();
            while (QWidget *open = QApplication::activeModalWidget())
                open->close();
            return;
        }
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<Window *>(top);
            if (window && window->isVisible() && window != m_last) {
                m_last = window;
                ++m_answered;
                m_answer(window);
            }
        }
    }

    std::function<void(Window *)> m_answer;
    QTimer m_timer;
    QDeadlineTimer m_deadline{10000};
    QPointer<Window> m_last;
    int m_answered = 0;
    bool m_timedOut = false;
};

// Every kind of fragment of the main window, each of its buttons once, then 一键复制: the
// fields typed in ASCII and the lists picked by position, so the bytes copied are known
// in every language.
inline void buildWholeItem(const QWidget &w)
{
    using namespace Qt::StringLiterals;
    type(w, u"编辑框2", u"demo_item"_s);
    type(w, u"编辑框3", u"STONE"_s);
    type(w, u"编辑框4", u"Demo item"_s);
    click(w, u"按钮1");
    click(w, u"按钮2");
    click(w, u"按钮5");
    pick(w, u"组合框1", 0);
    pick(w, u"组合框2", 0);
    click(w, u"按钮4");
    click(w, u"按钮8");
    pick(w, u"组合框3", 23);
    type(w, u"编辑框6", u"5"_s);
    click(w, u"按钮6");
    type(w, u"编辑框7", u"Sparkle"_s);
    type(w, u"编辑框8", u"1"_s);
    click(w, u"按钮7");
    click(w, u"按钮9");
    click(w, u"按钮12");
}

// Chinese through the input method, as it arrives from a person; ASCII key by key.
inline void typeInto(QLineEdit *field, const QString &text)
{
    bool ascii = true;
    for (QChar character : text)
        ascii = ascii && character.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(field, text);
        return;
    }
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(field, &typed);
}

} // namespace test
