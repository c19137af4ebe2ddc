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
    setCursor(tone == Tone::Fine ? Qt::ArrowCursor : Qt::PointingHandCursor);
    fitText();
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
    if (m_lineHeight == 0)
        m_lineHeight = height();
    setText(m_verdict);
    const bool fits = fontMetrics().horizontalAdvance(m_verdict) <= contentsRect().width();
    setWordWrap(!fits);
    setAlignment(Qt::AlignLeft | (fits ? Qt::AlignVCenter : Qt::AlignTop));
    const int wanted = fits ? m_lineHeight : std::max(m_lineHeight, heightForWidth(width()));
    const int height = std::min(wanted, maximumHeight());
    if (height != this->height()) {
        resize(width(), height); // comes back here through resizeEvent, with the same answer
        Q_EMIT heightChanged();
    }
}

} // namespace item_editor
