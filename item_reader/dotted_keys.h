#pragma once
// Servers from 1.18.1 keep a file as sections, and a dot in a key nests them: "sword.v2"
// is section sword holding v2. A warning at each such key of the top level and of the
// sections under it, saying what the server makes of it.

#include "item_reader/node.h"
#include "item_reader/read_items.h"

#include <QList>

namespace item_reader {

QList<Warning> DottedKeyWarnings(const Node *root);

} // namespace item_reader
