#include "shell/form_window.h"

#include "shell/form.h"

#include <QEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace shell {

namespace {

constexpr Qt::WindowFlags kFrameButtons = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// The form gives the outer size, frame included; the frame is known only once the window
// system has framed the window, and X11 tells no widget when it does: the window's first
// expose is the moment. The client area is then what the frame leaves, and the window is
// centred on the available area, its title bar never above it.
class FrameFitter : public QObject
{
public:
    FrameFitter(QWidget *window, QSize outerSize)
        : QObject(window)
        , m_window(window)
        , m_outerSize(outerSize)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window && event->type() == QEvent::Show) {
            if (QWindow *handle = m_window->windowHandle(); handle && handle != m_watchedHandle) {
                handle->installEventFilter(this);
                m_watchedHandle = handle;
            }
            fit();
        } else if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            fit();
        } else if (watched == m_watchedHandle && event->type() == QEvent::Expose) {
            QMetaObject::invokeMethod(this, &FrameFitter::fit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void fit()
    {
        if (!m_window->isVisible() || !m_window->windowHandle())
            return;
        const QMargins frame = m_window->windowHandle()->frameMargins();
        if (frame == m_fittedFrame)
            return;
        m_fittedFrame = frame;
        // Grown where a thick frame would leave too little room for the form's controls.
        const QRect controls = m_window->childrenRect();
        const QSize client = m_outerSize.shrunkBy(frame).expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
        m_window->setFixedSize(client);
        const QSize outer = client.grownBy(frame);
        const QRect available = m_window->screen()->availableGeometry();
        const int x = available.x() + (available.width() - outer.width()) / 2;
        const int y = available.y() + (available.height() - outer.height()) / 2;
        // Placed by its client area: move() places the frame through an offset that Qt may
        // not have learnt yet right after the first expose.
        const QPoint frameTopLeft(std::max(x, available.x()), std::max(y, available.y()));
        m_window->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), client));
    }

    QWidget *m_window;
    QSize m_outerSize;
    QWindow *m_watchedHandle = nullptr;
    QMargins m_fittedFrame{-1, -1, -1, -1};
};

} // namespace

void SetUpFormWindow(QWidget *window)
{
    FinishForm(window);
    const Qt::WindowType type = window->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | kFrameButtons);
    const QSize outerSize = window->property("outerSize").toSize();
    window->setFixedSize(outerSize);
    new FrameFitter(window, outerSize);

    auto *escape = new QShortcut(QKeySequence::Cancel, window);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

} // namespace shell
