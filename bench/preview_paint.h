#pragma once
// How long the item preview takes to paint an item whose name and lore line are each
// 100,000 characters long, plain and obfuscated.

#include <QJsonObject>

namespace bench {

// {"plain_ms": [...], "obfuscated_ms": [...], "longest_ms": the longest paint of all}.
QJsonObject MeasurePreviewPaints(int paints);

} // namespace bench
