#pragma once
// Why the reader stops: the kinds of problem it tells apart, where it stops, and what the
// message needs to name. Thrown from deep inside the scanner, parser and constructor and
// caught once, in ReadItems.

#include "item_reader/place.h"
#include "item_reader/scalar_types.h"

#include <QString>

namespace item_reader {

enum class StopKind {
    RefusedCharacter,     // a control character (or U+FFFE, U+FFFF) anywhere in the text
    CannotStart,          // a character no token starts with (a tab among them)
    NoColon,              // a key that runs past its line without ": "
    EntryNotAllowed,      // "- " where a list cannot start
    KeyNotAllowed,        // "? " where a key cannot start
    ValueNotAllowed,      // ": " where a value cannot start
    BadDirective,         // a "%" line that is not a well-formed directive
    BadYamlVersion,       // "%YAML 2.0"
    DuplicateDirective,   // "%YAML" or the same "%TAG" handle twice
    BadAnchor,            // "&" not followed by a name
    BadAlias,             // "*" not followed by a name
    BadTag,               // "!" not followed by a well-formed tag
    UndefinedTagHandle,   // "!x!y" with no %TAG for "!x!"
    ZeroIndent,           // "|0" or ">0"
    BlockHeader,          // "|" or ">" followed by something other than a comment
    QuoteNotClosed,       // a quoted text reaching the end of the text
    QuoteCutByDocument,   // a quoted text reaching a "---" or "..." line
    UnknownEscape,        // "\q" in double quotes
    BadHexEscape,         // "\x", "\u", "\U" without enough hex digits, or no such character
    MappingNotEnded,      // a block mapping followed by something that is neither key nor end
    SequenceNotEnded,     // a block list followed by something that is neither "- " nor end
    FlowSequenceNotEnded, // "[" without "," or "]" where one belongs
    FlowMappingNotEnded,  // "{" without "," or "}" where one belongs
    NoNodeContent,        // an indicator where a value belongs
    NoDocumentStart,      // content after a document's end without "---"
    SecondDocument,       // a second document
    UndefinedAlias,       // "*name" before or without its "&name"
    TooDeep,              // lists and mappings nested deeper than the reader allows
    UnknownTag,           // a tag the reader has no constructor for
    BadValue,             // a tagged value its type cannot be built from
    KindMismatch,         // a tag for a text on a list or a mapping, or the other way round
    BadMerge,             // "<<:" followed by something other than a mapping or a list of them
    RecursiveNode,        // a node that contains itself where that cannot be built
    CommentNotNode,       // a comment after content where the newer servers' reader wants a value
    EmptySectionName,     // a key that is an empty text holding settings (servers from 1.18.1)
    GlobalTagNotAllowed,  // "!!name" that is not one of YAML's own types (SnakeYAML 2)
};

struct YamlStop {
    StopKind kind = StopKind::CannotStart;
    Place place;
    char32_t character = 0;   // the character concerned, 0 at the text's end
    QString name;             // the anchor, alias, tag or value concerned
    bool afterSingleQuoted = false; // the stop is just after a single-quoted text
    NodeType type = NodeType::Str;  // for BadValue: the type that could not be built
};

// Thrown when the caller asked the reader to stop.
struct ReadingCancelled {};

} // namespace item_reader
