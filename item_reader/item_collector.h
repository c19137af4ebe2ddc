#pragma once
// Reads the items from the composed document: the top-level mapping's keys and, under
// each, the sections the plugin uses, from the mapping as the constructor left it (merges
// flattened, repeated keys dropped). Anything else it steps over.

#include "item_reader/construction.h"
#include "item_reader/composer.h"
#include "item_reader/read_items.h"

#include <QList>
#include <optional>

namespace item_reader {

// An Unbreakable or Repairable value as read.
struct OptionValue {
    QString text;
    int line = 0;        // the key's line
    int column = 0;      // 1-based: the value's, or the key's when the value is empty
    bool isBool = false; // a YAML 1.1 boolean
    bool isTrue = false;
};

struct ItemNotes {
    Place keyPlace;                     // where the item's key starts
    std::optional<QString> keyForm;     // the key as the reader compares keys (none: equal to no other)
    bool isMapping = false;             // the key's value is a mapping of settings
    bool hasId = false;                 // a non-empty Id
    std::optional<OptionValue> unbreakable, repairable;
    QList<Warning> spacedEnchantments;  // "Name: 5" read as a mapping: line, text and column
    QList<Warning> swallowedValues;     // an unquoted "&..." read as an anchor of an empty value: line, key and column
};

struct CollectedItem {
    Item item;
    ItemNotes notes;
};

struct Collected {
    enum class Root { Empty, Mapping, List, Text } root = Root::Empty;
    int rootLine = 0;
    QList<CollectedItem> items;
    int keptCount = 0; // the top-level keys the server ends up with
};

// The items of the top-level entries read; `construction` gives the keys' forms. With
// `sections` (servers from 1.18.1) the count is of the configuration's top-level sections.
Collected CollectItems(const Node *root, const std::vector<TopEntry> &entries, Construction &construction,
                       bool sections = false);

} // namespace item_reader
