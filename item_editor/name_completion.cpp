#include "item_editor/name_completion.h"

#include "game/game_names.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QCompleter>
#include <QLineEdit>
#include <QScreen>
#include <QStringListModel>

using namespace Qt::StringLiterals;

namespace item_editor {

// The box's own completer handling (QLineEdit::setCompleter) writes a name into the box as
// soon as it is highlighted, by the arrow keys or by a pointer that merely rests where the
// list opens, and keeps Tab while the list is open. Here the list only offers: a name goes
// into the box when it is taken, as one undoable edit, and Tab leaves the box as always.
NameOffer::NameOffer(QLineEdit *box, Key key)
    : QObject(box)
    , m_box(box)
    , m_key(std::move(key))
    , m_offered(new QStringListModel(this))
    , m_completer(new QCompleter(m_offered, this))
{
    // The list shows what offeredFor() ranks, as it is.
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(12);
    m_completer->setWidget(box);
    // Wide enough for the longest names of the game (LIGHT_WEIGHTED_PRESSURE_PLATE).
    m_completer->popup()->setMinimumWidth(box->fontMetrics().horizontalAdvance(u"LIGHT_WEIGHTED_PRESSURE_PLATE__"_s));
    connect(box, &QLineEdit::textEdited, this, &NameOffer::typed);
    // A click beside the open list closes it and still does what it would have done (a
    // click on the next field moves there): the list is an offer, not a question.
    m_completer->popup()->setAttribute(Qt::WA_NoMouseReplay); // replayed here, on every platform alike
    m_completer->popup()->installEventFilter(this);
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this, [this](const QString &name) {
        m_box->selectAll();
        m_box->insert(name);
    });
}

bool NameOffer::eventFilter(QObject *watched, QEvent *event)
{
    QAbstractItemView *list = m_completer->popup();
    if (watched != list)
        return false;
    // Esc closes the open list, not the window (whose shortcut it is otherwise).
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    auto *press = static_cast<QMouseEvent *>(event);
    const QPoint at = press->globalPosition().toPoint();
    if (list->rect().contains(press->position().toPoint()))
        return false;
    list->hide();
    // Found in the box's window itself: the window system may not have taken the list
    // away yet, and would name it as what is under the pointer.
    QWidget *const top = m_box->window();
    QWindow *const window = top->windowHandle();
    const QPoint inTop = top->mapFromGlobal(at);
    if (!window || !top->rect().contains(inTop))
        return true;
    QWidget *under = top->childAt(inTop);
    if (!under)
        under = top;
    // What the window does with a press: the focus to the first that takes it on a click.
    for (QWidget *taker = under; taker; taker = taker->parentWidget()) {
        if (taker->isEnabled() && (taker->focusPolicy() & Qt::ClickFocus)) {
            taker->setFocus(Qt::MouseFocusReason);
            break;
        }
        if (taker->isWindow())
            break;
    }
    // The press, and its release with it, at once: the real release goes to the list's
    // window, which held the pointer when the button went down, and is lost there.
    const QPointF local = window->mapFromGlobal(press->globalPosition());
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent replay(type, local, local, press->globalPosition(), press->button(),
                           type == QEvent::MouseButtonPress ? press->buttons() : Qt::NoButton, press->modifiers());
        QCoreApplication::sendEvent(window, &replay);
    }
    return true;
}

void NameOffer::setNames(const QStringList &names)
{
    m_names = names;
    m_keys.clear();
    m_keys.reserve(names.size());
    for (const QString &name : names)
        m_keys.push_back(m_key(name));
    if (m_completer->popup()->isVisible())
        typed(m_box->text());
}

QStringList NameOffer::offeredFor(const QString &typed) const
{
    const QString key = m_key(typed);
    if (key.isEmpty())
        return {};
    QStringList same, starting, containing;
    for (size_t i = 0; i < m_keys.size(); ++i) {
        const QString &name = m_keys[i];
        if (name == key)
            same.append(m_names[qsizetype(i)]);
        else if (name.startsWith(key))
            starting.append(m_names[qsizetype(i)]);
        else if (name.contains(key))
            containing.append(m_names[qsizetype(i)]);
    }
    return same + starting + containing;
}

void NameOffer::typed(const QString &text)
{
    const QStringList offered = offeredFor(text);
    QAbstractItemView *list = m_completer->popup();
    // Nothing to offer but what is typed already: no list.
    if (offered.isEmpty() || (offered.size() == 1 && m_key(offered.first()) == m_key(text))) {
        list->hide();
        return;
    }
    m_offered->setStringList(offered);
    m_completer->complete();
    // Above the box, ending at its right edge, where there is room for a few names: the
    // fields and buttons that come next, below and beside it, stay in sight and within reach.
    const QRect box(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
    const QRect screen = m_box->screen()->availableGeometry();
    QRect geometry = list->geometry();
    geometry.moveRight(box.right());
    if (geometry.left() < screen.left())
        geometry.moveLeft(screen.left());
    const int frame = list->height() - list->viewport()->height();
    const int fewNames = std::min(geometry.height(), 4 * list->sizeHintForRow(0) + frame);
    const int room = box.top() - screen.top();
    if (room >= fewNames) {
        geometry.setHeight(std::min(geometry.height(), room));
        geometry.moveBottom(box.top() - 1);
    }
    list->setGeometry(geometry);
}

NameCompletion::NameCompletion(QLineEdit *itemBox, QLineEdit *enchantmentBox, int release, QObject *parent)
    : QObject(parent)
    , m_items(new NameOffer(itemBox, game::ItemKey))
    , m_enchantments(new NameOffer(enchantmentBox, game::EnchantmentKey))
{
    setRelease(release);
}

void NameCompletion::setRelease(int release)
{
    m_items->setNames(game::ItemNames(release));
    m_enchantments->setNames(game::EnchantmentNames(release));
}

} // namespace item_editor
