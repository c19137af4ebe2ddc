#pragma once
// What in text that loads will not work as meant, and how many items the server keeps.

#include "item_reader/item_collector.h"

namespace item_reader {

// In line order.
QList<Warning> ItemWarnings(const Collected &collected);

// The distinct top-level keys: a key written twice is kept once, the last one winning.
int KeptItemCount(const Collected &collected);

} // namespace item_reader
