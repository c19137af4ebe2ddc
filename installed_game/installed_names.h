#pragma once
// Reading the game's names in one language out of an installed game: the version that
// stands for the chosen release, its asset index, the language file it names (or, for
// en_us, the one in the version's jar). Plain functions, run off the window's thread.

#include "game/local_names.h"

#include <QString>
#include <stop_token>

namespace installed_game {

struct NamesReading {
    game::SharedLocalNames names; // null when they could not be read
    QString jar;                  // the version's jar (its pictures), empty without a version
    // What was read, or what was missing or damaged, in the window's language: the
    // settings' and the release row's tooltip.
    QString note;
};

// `language` as the game names it: zh_cn, en_us.
NamesReading ReadInstalledNames(const QString &folder, int release, const QString &language,
                                std::stop_token stop = {});

} // namespace installed_game
