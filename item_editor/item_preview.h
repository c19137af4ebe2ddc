#pragma once

#include "item_editor/tooltip_painter.h"

#include <QImage>
#include <QScrollArea>

namespace item_editor {

// One item drawn as the game draws its tooltip; what does not fit scrolls. With no item,
// a short hint. A screen reader hears the item's lines as plain text.
class ItemPreview : public QScrollArea
{
    Q_OBJECT
public:
    explicit ItemPreview(QWidget *parent = nullptr);

    // No lines: no item to show. `note`, when given, is the preview's tooltip: what the
    // drawing cannot say (enchantments that are not the game's). A picture, when given, is
    // drawn left of the name at 32 pixels, its pixels as the game shows them (no smoothing).
    void showItem(const QList<TooltipLine> &lines, const QString &note = {}, const QImage &picture = {});
    const QList<TooltipLine> &lines() const;
    const QImage &picture() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace item_editor
