#include "item_editor/verdict_line.h"

#include <QCoreApplication>
#include <QMouseEvent>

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

// One line: a long problem ends in an ellipsis; the tooltip has it whole.
void VerdictLine::fitText()
{
    if (m_verdict.isNull())
        return; // the form's own text until the first verdict
    setText(fontMetrics().elidedText(m_verdict, Qt::ElideRight, contentsRect().width()));
}

} // namespace item_editor
