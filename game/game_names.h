#pragma once
// Looking up written names among the game's, the way the server and the plugin compare
// them, and the names a release offers for suggestions and completion.

#include "game/game_tables.h"
#include "game/nearest_names.h"

namespace game {

// An Id as the server's material lookup reads it: upper case, without a "minecraft:"
// prefix, every space an underscore.
QString ItemKey(QStringView written);
// An enchantment name as compared with the game's: lower case, without a "minecraft:"
// prefix, spaces and underscores left out ("Bane of Arthropods", BANE_OF_ARTHROPODS).
QString EnchantmentKey(QStringView written);

// The item a written Id names in any release, or null.
const GameName *FindItem(QStringView written);
// The former name a written Id is (GOLD_SWORD), or null.
const FormerName *FindFormerItem(QStringView written);
// The enchantment a written name stands for, by the game's name, its English name or a
// former constant of the server's API; of all that fit, one `release` has if any. Null
// when none fits.
const GameName *FindEnchantment(QStringView written, int release);

// How a suggestion is shown: as the user writes the name.
enum class EnchantmentStyle {
    GameName,     // sharpness
    EnglishName,  // Sharpness, Bane of Arthropods
    Constant,     // DAMAGE_ALL
};
EnchantmentStyle StyleOf(QStringView written);

// The items `release` has, as candidates for suggestions (keys as ItemKey gives them).
const std::vector<Candidate> &ItemCandidates(int release);
// The enchantments `release` has, keyed by EnchantmentKey and shown in `style`.
const std::vector<Candidate> &EnchantmentCandidates(int release, EnchantmentStyle style);

// For completion: the item names of a release (DIAMOND_SWORD, …) and its enchantments'
// English names (Sharpness, …), in alphabetical order.
QStringList ItemNames(int release);
QStringList EnchantmentNames(int release);

} // namespace game
