#pragma once
// A composed node of the text: a scalar, a list or a mapping, shared by every alias that
// names it. The constructor's rules change a mapping's pairs in place (repeated keys
// dropped, merges flattened) as the server's reader does, so a node merged twice is
// flattened once.

#include "item_reader/place.h"
#include "item_reader/scalar_types.h"
#include "item_reader/scanner.h"

#include <QString>
#include <vector>

namespace item_reader {

struct Node {
    enum class Kind : quint8 { Scalar, Sequence, Mapping };
    Kind kind = Kind::Scalar;
    ScalarStyle style = ScalarStyle::Plain;
    NodeType type = NodeType::Str;  // from its tag, or resolved from its text
    bool anchored = false;
    bool tagged = false;
    bool merged = false;            // a mapping holding a "<<" key
    bool recursive = false;         // named by an alias inside itself
    enum class Built : quint8 { No, Building, Yes } built = Built::No;
    struct { qint32 line, column; } place; // where it starts, 0-based, the column in code points
    QString value;                  // a scalar's text; an unknown tag's name
    std::vector<Node *> children;   // a list's entries; a mapping's keys and values in turn

    Place start() const { return {place.line, place.column}; }
    qsizetype pairCount() const { return qsizetype(children.size() / 2); }
    Node *key(qsizetype i) const { return children[size_t(2 * i)]; }
    Node *valueAt(qsizetype i) const { return children[size_t(2 * i + 1)]; }
};

} // namespace item_reader
