#pragma once
// A reason the reader refuses the text that libyaml's parser does not report itself: what
// the reader's composer and constructor check after parsing, and the characters its
// scanner refuses where libyaml is lenient.

#include "item_reader/place.h"
#include "item_reader/scalar_types.h"

#include <string>

namespace item_reader {

enum class Fault {
    RefusedCharacter, // a control character (or U+FFFE, U+FFFF) anywhere in the text
    Tab,              // a tab outside quoted text, block text and comments
    GluedComment,     // "|#" or ">#": a block text's header with no blank before its comment
    DuplicateAnchor,  // "&name" defined twice
    UndefinedAlias,   // "*name" before or without its "&name"
    SecondDocument,   // a second document ("---" or "..." followed by more)
    UnknownTag,       // "!tag" the reader has no constructor for
    BadValue,         // a value its type cannot be built from (2024-02-30, !!int x)
    KindMismatch,     // a tag for a text on a list or a mapping, or the other way round
    UnhashableKey,    // a list or a mapping used as a key
    BadMerge,         // "<<:" followed by something other than a mapping or a list of them
};

struct Finding {
    Fault fault = Fault::Tab;
    Place place;
    std::string name;                // the anchor, alias or tag concerned
    NodeType type = NodeType::Str;   // for BadValue: the type that could not be built
    char32_t character = 0;          // for RefusedCharacter
};

} // namespace item_reader
