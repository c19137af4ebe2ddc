#pragma once
// The game's language files (assets/minecraft/lang/<language>.json): one JSON object of
// translation keys and texts.

#include "game/local_names.h"

#include <QByteArray>
#include <optional>

namespace installed_game {

// The names of items (item.minecraft.<id>, else block.minecraft.<id>: a block's item is
// named by its block) and of enchantments (enchantment.minecraft.<id>) a language file
// holds; keys with more after the id (item.minecraft.potion.effect.water) are not names.
// Nothing when the file is not a JSON object.
std::optional<game::LocalNames> ReadLanguageFile(const QByteArray &json);

} // namespace installed_game
