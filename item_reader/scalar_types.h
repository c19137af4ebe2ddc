#pragma once
// What a node becomes for the server's YAML 1.1 reader: the type its tag gives it or its
// plain text resolves to, whether a value of that type can be built from its text, and
// which keys the reader takes for the same key.

#include "item_reader/yaml_events.h"

#include <optional>
#include <string>
#include <string_view>

namespace item_reader {

enum class NodeType {
    Str,
    Null,
    Bool,
    Int,
    Float,
    Timestamp,
    Binary,
    Merge, // "<<": only meaningful as a mapping's key
    Value, // "=": only meaningful as a mapping's key
    Seq,
    Map,
    Set,
    Omap,
    Pairs,
    Unknown, // a tag the reader has no constructor for
};

// The type of an untagged plain scalar, by YAML 1.1's implicit rules.
NodeType ResolvePlain(std::string_view text);
// The type a node's event gives it: its tag, or the implicit rules.
NodeType TypeOf(const Event &event);
bool IsCollectionType(NodeType type);

// Whether the reader can build a scalar of this type from the text (false for a tag it
// has no constructor for, and for a collection type).
bool Buildable(NodeType type, std::string_view text);

// A YAML 1.1 boolean's value: true/yes/on or false/no/off, in any case.
std::optional<bool> BoolOf(std::string_view text);

// Two keys the reader takes for the same key have the same form (1, 1.0, true and 0x1 are
// one key; every NaN is a key of its own, so it gets no form).
std::optional<std::string> KeyForm(NodeType type, std::string_view text);

} // namespace item_reader
