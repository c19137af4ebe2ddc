#pragma once
// Warnings for the names the chosen release of the game does not know: an item's Id and an
// enchantment line's name. They never stop a text from loading; they say what the server
// will complain of after a reload.

#include "game/local_names.h"
#include "item_reader/read_items.h"

#include <stop_token>

namespace game {

// For each item: its Id when no item of `release` has it, and each enchantment (written
// with a level) whose name is none of the release's but a slip away from one of them or a
// name of another release, with the nearest names; in line order. A name far from all of
// the game's is an enchantment another plugin adds: no warning.
// With the names of the user's installed game (`local`), each suggested name has the
// player's name beside it: "GOLDEN_SWORD（金剑）".
QList<item_reader::Warning> NameWarnings(const QList<item_reader::Item> &items, int release,
                                         std::stop_token stop = {}, const LocalNames *local = nullptr);

// item_reader::ReadItems the way the release's server reads, with NameWarnings merged in by
// line when the text loads.
// Thread-safe, as ReadItems is.
item_reader::Reading ReadItemsForGame(const QString &text, int release, std::stop_token stop = {},
                                      const LocalNames *local = nullptr);

} // namespace game
