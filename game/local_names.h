#pragma once
// The game's names in one language as the player's game shows them, read from an installed
// game (installed_game/): "钻石剑" for diamond_sword, "锋利" for sharpness.

#include "game/game_tables.h"

#include <QHash>
#include <QString>
#include <memory>

namespace game {

struct LocalNames {
    QString language; // the game's name of the language: zh_cn, en_us
    QString version;  // the installed version they were read from: 1.21.4
    // By the game's id, lower case: diamond_sword → 钻石剑, sharpness → 锋利.
    QHash<QString, QString> items;
    QHash<QString, QString> enchantments;

    // The name of an item or an enchantment of the tables, or empty when the language
    // file has none.
    QString item(const GameName &known) const { return items.value(known.name.toLower()); }
    QString enchantment(const GameName &known) const { return enchantments.value(known.name); }
};

// Shared between the window's thread and the check's: never changed once read.
using SharedLocalNames = std::shared_ptr<const LocalNames>;

} // namespace game
