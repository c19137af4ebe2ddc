#pragma once
// Reads the items from the composed event stream: the top-level mapping's keys and, under
// each, the sections the plugin uses. Takes an alias for the node it names and "<<:" for
// the keys it merges in (the item's own keys win). Anything else it steps over.

#include "item_reader/node_stream.h"
#include "item_reader/read_items.h"

#include <QList>
#include <optional>
#include <string>
#include <vector>

namespace item_reader {

// An Unbreakable or Repairable value as read.
struct OptionValue {
    QString text;
    int line = 0;        // the key's line
    bool isBool = false; // a YAML 1.1 boolean
    bool isTrue = false;
};

struct ItemNotes {
    Place keyPlace;                  // where the item's key starts
    std::optional<std::string> keyForm; // the key as the reader compares keys (none: equal to no other)
    bool isMapping = false;          // the key's value is a mapping of settings
    bool hasId = false;              // a non-empty Id
    std::optional<OptionValue> unbreakable, repairable;
    QList<Warning> spacedEnchantments; // "Name: 5" read as a mapping: line and text
    QList<Warning> swallowedValues;    // an unquoted "&..." read as an anchor of an empty value: line and key
};

struct CollectedItem {
    Item item;
    ItemNotes notes;
};

struct Collected {
    enum class Root { Empty, Mapping, List, Text } root = Root::Empty;
    int rootLine = 0;
    QList<CollectedItem> items;
    std::vector<std::string> mergedKeys; // keys a top-level "<<:" adds, as the reader compares keys
};

// Reads the whole stream (to its end or its stop). Values are given back with the
// substitute character (0: none) turned back into the byte-order mark it stands for.
Collected CollectItems(NodeStream &stream, char32_t substitute);

} // namespace item_reader
