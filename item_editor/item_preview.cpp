#include "item_editor/item_preview.h"

#include "item_editor/formatting_codes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

namespace item_editor {

namespace {

constexpr int kMargin = 4;

QString hint()
{
    return QCoreApplication::translate("ItemPreview", "输出框里还没有物品：添加物品后，这里显示它在游戏里的样子。");
}

QFont tooltipFont(const QWidget *widget)
{
    QFont font = widget->font();
    font.setPixelSize(16);
    font.setWeight(QFont::Normal);
    return font;
}

// The drawing surface inside the scroll area, as large as the tooltip.
class Canvas : public QWidget
{
public:
    explicit Canvas(QWidget *parent)
        : QWidget(parent)
    {
    }

    void setLines(const QList<TooltipLine> &lines, QSize hintSize)
    {
        m_lines = lines;
        resize(lines.isEmpty() ? hintSize : TooltipSize(lines, tooltipFont(this)) + QSize(2 * kMargin, 2 * kMargin));
        update();
    }
    const QList<TooltipLine> &lines() const { return m_lines; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        if (m_lines.isEmpty()) {
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(rect().marginsRemoved({kMargin, kMargin, kMargin, kMargin}),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, hint());
            return;
        }
        DrawTooltip(painter, QPoint(kMargin, kMargin), m_lines, tooltipFont(this));
    }

private:
    QList<TooltipLine> m_lines;
};

} // namespace

ItemPreview::ItemPreview(QWidget *parent)
    : QScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(new Canvas(this));
    showItem({});
}

void ItemPreview::showItem(const QList<TooltipLine> &lines, const QString &note)
{
    auto *canvas = static_cast<Canvas *>(widget());
    canvas->setLines(lines, viewport()->size());
    QStringList plain;
    for (const TooltipLine &line : lines)
        plain.append(PlainText(line.text));
    setAccessibleDescription(lines.isEmpty() ? hint() : plain.join(u'\n'));
    setToolTip(lines.isEmpty() ? hint() : note);
    viewport()->update();
}

// The hint fills whatever room the preview has.
void ItemPreview::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    if (lines().isEmpty())
        widget()->resize(viewport()->size());
}

const QList<TooltipLine> &ItemPreview::lines() const
{
    return static_cast<const Canvas *>(widget())->lines();
}

} // namespace item_editor
