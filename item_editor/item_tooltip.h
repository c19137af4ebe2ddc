#pragma once
// The lines of an item's tooltip as the game shows them.

#include "item_editor/tooltip_painter.h"

#include <QHash>

namespace game {
struct LocalNames;
}
namespace item_reader {
struct Item;
}

namespace item_editor {

// In the game's order: the name (aqua when the item is enchanted, else white; Display in
// italic, or upright the game's own name for the Id in `release`, else the code), each
// enchantment by its shown name and level as the game shows them (grey; curses red), each
// lore line (dark purple, italic) and the unbreakable line (blue). An enchantment the game
// knows in `release` (by any of its names) is shown by the name listNames gives it (keyed
// by game::EnchantmentKey of its English or game name: the name the enchantment list
// shows), else by its English name; Curse of Vanishing by the game's own 消失诅咒; any
// other as written. With the names of the user's installed game (`local`), the item's own
// name and the enchantments' are those the player's game shows, where it has them.
QList<TooltipLine> ItemTooltip(const item_reader::Item &item, const QHash<QString, QString> &listNames, int release,
                               const game::LocalNames *local = nullptr);

// The game's id of the item's Id when the game has it in `release` (diamond_sword): its
// picture's name. Empty for any other.
QString GameItemId(const item_reader::Item &item, int release);

// The names of the item's enchantments that are none of the game's in `release` (another
// plugin's, or a slip), each once, in the item's order.
QStringList ForeignEnchantments(const item_reader::Item &item, int release);

// An enchantment's level as the game shows it after the name: I to X; nothing for level 1
// of an enchantment whose highest level is 1; the untranslated "enchantment.level.N" for
// any other whole number; a level that is no number as written.
QString GameLevel(QStringView level, int maximum);

} // namespace item_editor
