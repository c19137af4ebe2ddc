#pragma once
// A stand-in for a full installed game, made by the benchmark (no file of the game is
// used): release 1.21.4 with a Chinese language file of a full game's size (every item,
// block and enchantment of the tables named, and the other texts a language file holds,
// about 7,500 keys and 550 KB) and a jar with a picture of every item.

#include <QJsonObject>
#include <QString>

namespace bench {

// Writes the stand-in into `folder`; the language file's size in bytes.
qsizetype MakeGameStandIn(const QString &folder);

// Reads the stand-in's Chinese names as the window does, off its thread: the version
// found, the index and the language file read and checked, the names indexed. {"load_ms":
// [...], "median_ms", "longest_ms", "names", "language_keys"}.
QJsonObject MeasureGameNamesLoad(const QString &folder, int rounds);

} // namespace bench
