#pragma once
// Texts and timings for the item reader alone, beside the live check's figures.

#include "item_reader/read_items.h"

#include <QJsonObject>
#include <QString>

namespace bench {

// Items merged through aliases `levels` deep, each level merging the one before twice:
// written out, the last one would hold 2^levels copies of the first.
QString AliasMergeText(int levels);

// The item reader against libyaml turning the same text into events and nothing more
// (its conversion to UTF-8 included), taking turns, `rounds` times each: medians in ms
// and their ratio. `way`: how the server of a release reads (Yaml.load unless told).
QJsonObject ReadingAgainstBareParse(const QString &text, int rounds, const item_reader::ServerReading &way = {});

} // namespace bench
