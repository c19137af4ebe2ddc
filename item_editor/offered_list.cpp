#include "item_editor/offered_list.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace item_editor {

OfferedList::OfferedList(QAbstractItemView *list, QWidget *box)
    : QObject(list)
    , m_list(list)
    , m_box(box)
{
    list->setAttribute(Qt::WA_NoMouseReplay); // passed on here, on every platform alike
    list->installEventFilter(this);
}

void OfferedList::placeUnderBox()
{
    const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    const QWidget *top = m_box->window();
    const QRect window(top->mapToGlobal(QPoint(0, 0)), top->size());
    QRect geometry = m_list->geometry();
    geometry.setWidth(std::min(std::max(geometry.width(), box.width()), window.width()));
    // From the box's left edge, moved left as far as the window's right edge asks.
    geometry.moveLeft(std::max(window.left(), std::min(box.left(), window.right() + 1 - geometry.width())));
    const int frame = m_list->height() - m_list->viewport()->height();
    const int fewRows = std::min(geometry.height(), 4 * m_list->sizeHintForRow(0) + frame);
    const int below = window.bottom() - box.bottom();
    const int above = box.top() - window.top();
    if (below >= fewRows || below >= above) {
        geometry.setHeight(std::min(geometry.height(), below));
        geometry.moveTop(box.bottom() + 1);
    } else {
        geometry.setHeight(std::min(geometry.height(), above));
        geometry.moveBottom(box.top() - 1);
    }
    m_list->setGeometry(geometry);
}

bool OfferedList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_list)
        return false;
    // Esc is the window's shortcut for closing it; over an open list it closes the list.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *press = static_cast<QMouseEvent *>(event);
    if (m_list->rect().contains(press->position().toPoint()))
        return false;
    m_list->hide();
    passOn(*press);
    return true;
}

void OfferedList::passOn(const QMouseEvent &press)
{
    // Found in the box's window itself: the window system may not have taken the list away
    // yet, and would name it as what is under the pointer.
    QWidget *const top = m_box->window();
    QWindow *const window = top->windowHandle();
    const QPoint inTop = top->mapFromGlobal(press.globalPosition().toPoint());
    if (!window || !top->rect().contains(inTop))
        return;
    QWidget *under = top->childAt(inTop);
    // What the window does with a press: the focus to the first that takes it on a click.
    for (QWidget *taker = under ? under : top; taker; taker = taker->parentWidget()) {
        if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus)) {
            taker->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (taker->isWindow())
            break;
    }
    // The press, and its release with it, at once: the real release goes to the list's
    // window, which held the pointer when the button went down, and is lost there.
    const QPointF local = window->mapFromGlobal(press.globalPosition());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent replay(type, local, local, press.globalPosition(), press.button(),
                           type == QEvent::MouseButtonPress ? press.buttons() : Qt::NoButton, press.modifiers());
        QCoreApplication::sendEvent(window, &replay);
    }
}

} // namespace item_editor
