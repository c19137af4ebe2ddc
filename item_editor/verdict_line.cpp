/*
 * Shows the verdict in its tone's colour, leaves room for the row's buttons and grows downwards to
 * wrap long text. keepClearOf takes the row's right edge and the label's full width from the first
 * button given. It then watches every button, so that showing, hiding or resizing one moves the
 * shown buttons and narrows the label. fitText runs on each new verdict and each resize. It picks
 * either one centred line or wrapped text, and emits heightChanged when the height changes.
 */
#include "item_editor/verdict_line.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <algorithm>

namespace item_editor {

namespace {

QColor toneColour(VerdictLine::Tone tone)
{
    switch (tone) {
    case VerdictLine::Tone::Fine:
        return QColor(0, 128, 0);
    case VerdictLine::Tone::Warned:
        return QColor(176, 96, 0);
    case VerdictLine::Tone::Broken:
        return QColor(255, 0, 0);
    }
    // Only reached for a value outside the enum, which gives an invalid colour.
    return {};
}

} // namespace

VerdictLine::VerdictLine(QWidget *parent)
    : shell::FilledLabel(parent)
{
}

void VerdictLine::showVerdict(const QString &verdict, Tone tone, const QString &details)
{
    m_verdict = verdict;
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, toneColour(tone));
    setPalette(palette);
    setToolTip(details.isEmpty() ? verdict : verdict + u'\n' + details);
    setAccessibleName(QCoreApplication::translate("VerdictLine", "检查结果：%1").arg(verdict));
    // Only warned and broken verdicts show the pointing hand, but a left press emits clicked for
    // every tone.
    setCursor(tone == Tone::Fine ? Qt::ArrowCursor : Qt::PointingHandCursor);
    fitText();
}

void VerdictLine::keepClearOf(QWidget *button)
{
    if (m_buttons.isEmpty()) {
        // Measured once, from the first button, before placeButtons has moved anything.
        m_rowRight = button->geometry().right();
        m_fullWidth = width();
    }
    m_buttons.append(button);
    button->installEventFilter(this);
    placeButtons();
}

bool VerdictLine::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::Resize: // a new text
        placeButtons();
        break;
    default:
        break;
    }
    // The filter never consumes the event; the button still receives it.
    return shell::FilledLabel::eventFilter(watched, event);
}

void VerdictLine::placeButtons()
{
    constexpr int kGap = 4;
    int right = m_rowRight;
    int room = m_fullWidth;
    for (QWidget *button : std::as_const(m_buttons)) {
        if (button->isHidden())
            continue;
        // Each shown button is right-aligned at right. For example, right 399 and width 80 give
        // left 320, and the next shown button then ends at 315.
        const int left = right - button->width() + 1;
        if (button->x() != left)
            button->move(left, button->y());
        // The label stops two gaps short of the leftmost shown button. With no button shown, it
        // keeps m_fullWidth.
        room = left - x() - 2 * kGap;
        right = left - kGap - 1;
    }
    // Resizing only on a real change avoids a resize event and the fitText that would follow.
    if (room != width())
        resize(room, height());
}

void VerdictLine::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        Q_EMIT clicked();
    shell::FilledLabel::mousePressEvent(event);
}

void VerdictLine::resizeEvent(QResizeEvent *event)
{
    shell::FilledLabel::resizeEvent(event);
    fitText();
}

// The whole verdict: one line at the form's height when it fits, else wrapped at the
// line's width, as high as its lines (within the maximum height).
void VerdictLine::fitText()
{
    if (m_verdict.isNull())
        return; // the form's own text until the first verdict
    // The first height seen, before any wrapping, counts as one line.
    if (m_lineHeight == 0)
        m_lineHeight = height();
    setText(m_verdict);
    const bool fits = !m_verdict.contains(u'\n') && fontMetrics().horizontalAdvance(m_verdict) <= contentsRect().width();
    setWordWrap(!fits);
    setAlignment(Qt::AlignLeft | (fits ? Qt::AlignVCenter : Qt::AlignTop));
    // Wrapped text is never lower than one line, and maximumHeight caps it.
    const int wanted = fits ? m_lineHeight : std::max(m_lineHeight, heightForWidth(width()));
    const int height = std::min(wanted, maximumHeight());
    if (height != this->height()) {
        resize(width(), height); // comes back here through resizeEvent, with the same answer
        Q_EMIT heightChanged();
    }
}

} // namespace item_editor
