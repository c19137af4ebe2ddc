#pragma once
// The lines of an item's tooltip as the game shows them.

#include "item_editor/tooltip_painter.h"

#include <QHash>

namespace item_reader {
struct Item;
}

namespace item_editor {

// The display name (aqua when the item is enchanted, else white; italic), each lore line
// (dark purple, italic), each enchantment by its shown name and level (grey; curses red)
// and the unbreakable line (blue). enchantmentNames maps a key ("Sharpness") to the name
// the enchantment list shows for it; a key it lacks is shown as written.
QList<TooltipLine> ItemTooltip(const item_reader::Item &item, const QHash<QString, QString> &enchantmentNames);

} // namespace item_editor
