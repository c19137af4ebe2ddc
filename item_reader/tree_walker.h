#pragma once
// Where each node of an event stream sits: its depth and whether it is a mapping's key, a
// mapping's value, a sequence's entry or the document's root.

#include "item_reader/yaml_events.h"

#include <vector>

namespace item_reader {

enum class Role { Root, Key, Value, Entry };

struct Spot {
    Role role = Role::Root;
    int depth = 0; // the root is at depth 0
};

class TreeWalker
{
public:
    // For every event, in order. A node's event (scalar, alias, collection start) gets its
    // spot; other events get the spot of the collection they close.
    Spot step(const Event &event);

private:
    struct Frame {
        bool mapping = false;
        qint64 children = 0;
    };
    std::vector<Frame> m_open;
};

} // namespace item_reader
