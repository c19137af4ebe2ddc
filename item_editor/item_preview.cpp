/*
 * Draws one item's tooltip lines inside a scroll area. ItemPreview hands the lines and picture to
 * a private Canvas, which sizes itself to the tooltip plus a picture column and margins, so
 * whatever overflows the viewport scrolls. With no lines the canvas instead takes the viewport's
 * size, both when shown and on each resize, so the word-wrapped hint fills the room. lines() and
 * picture() read back what the canvas holds.
 */
#include "item_editor/item_preview.h"

#include "item_editor/formatting_codes.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStringList>

namespace item_editor {

namespace {

constexpr int kMargin = 4;
constexpr int kPicture = 32; // an item's picture, as large as the game's inventory slot at scale 2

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

    void setLines(const QList<TooltipLine> &lines, const QImage &picture, QSize hintSize)
    {
        m_lines = lines;
        // A picture without lines is dropped, so pictureRoom() and paintEvent see none while the
        // hint shows.
        m_picture = lines.isEmpty() ? QImage() : picture;
        update();
        if (lines.isEmpty()) { // the hint: no tooltip font needed
            resize(hintSize);
            return;
        }
        const QSize tooltip = TooltipSize(lines, tooltipFont(this)) + QSize(pictureRoom() + 2 * kMargin, 2 * kMargin);
        // Short text must not crop the picture: lines measuring 200×20 with a picture give 244×28,
        // raised to 244×40 so the 32-pixel picture and both margins fit.
        resize(m_picture.isNull() ? tooltip : tooltip.expandedTo(QSize(0, kPicture + 2 * kMargin)));
    }
    const QList<TooltipLine> &lines() const { return m_lines; }
    const QImage &picture() const { return m_picture; }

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
        if (!m_picture.isNull()) {
            // The game's pixels, each a square block: no smoothing.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
            painter.drawImage(QRect(kMargin, kMargin, kPicture, kPicture), m_picture);
        }
        // The lines start right of the picture column when there is one (x = 4 + 36 = 40), else at
        // the margin (x = 4).
        DrawTooltip(painter, QPoint(kMargin + pictureRoom(), kMargin), m_lines, tooltipFont(this));
    }

private:
    int pictureRoom() const { return m_picture.isNull() ? 0 : kPicture + kMargin; }

    QList<TooltipLine> m_lines;
    QImage m_picture;
};

} // namespace

ItemPreview::ItemPreview(QWidget *parent)
    : QScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    // The canvas keeps the size setLines gives it rather than the viewport's, so a tooltip larger
    // than the viewport scrolls.
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidget(new Canvas(this));
    showItem({});
}

void ItemPreview::showItem(const QList<TooltipLine> &lines, const QString &note, const QImage &picture)
{
    // The constructor sets a Canvas as the widget; this cast and those below rely on it staying
    // so.
    auto *canvas = static_cast<Canvas *>(widget());
    canvas->setLines(lines, picture, viewport()->size());
    QStringList plain;
    for (const TooltipLine &line : lines)
        plain.append(PlainText(line.text));
    // Screen readers get the lines with formatting codes stripped; with no item, both the
    // description and the tooltip give the hint.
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

const QImage &ItemPreview::picture() const
{
    return static_cast<const Canvas *>(widget())->picture();
}

} // namespace item_editor

