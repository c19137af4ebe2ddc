#pragma once
// Driving the program's windows as a person would: typing, pasting, picking and clicking
// by a control's name, waiting for a window to become active, closing a window through
// the window system.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWindow>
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

} // namespace test
