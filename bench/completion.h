#pragma once
// How long the item-id box takes to answer a keystroke with its list of names: from the
// key to the list shown and painted, over a name typed letter by letter and erased again.

#include <QJsonObject>

namespace bench {

// {"keystroke_ms": [...], "median_ms": …, "longest_ms": …}.
QJsonObject MeasureCompletion(int rounds);

} // namespace bench
