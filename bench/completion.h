#pragma once
// How long the item-id box takes to answer a keystroke with its list of names: from the
// key to the list shown and painted, over a name typed letter by letter and erased again,
// and over its Chinese name typed character by character as an input method hands them
// over, with the names of an installed game (game_stand_in.h) read.

#include <QJsonObject>

namespace bench {

// {"keystroke_ms": [...], "median_ms": …, "longest_ms": …} over both; `gameFolder` holds
// the installed game.
QJsonObject MeasureCompletion(int rounds, const QString &gameFolder);

} // namespace bench
