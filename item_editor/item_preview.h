#pragma once

#include "item_editor/tooltip_painter.h"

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
    // drawing cannot say (enchantments that are not the game's).
    void showItem(const QList<TooltipLine> &lines, const QString &note = {});
    const QList<TooltipLine> &lines() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
};

} // namespace item_editor
