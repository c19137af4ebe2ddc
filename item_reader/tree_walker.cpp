/*
 * Keeps the open collections of an event stream as a stack of frames, each counting its children.
 * A node's role comes from its parent: in a mapping, a child with an even count is a key and one
 * with an odd count is a value.
 */
#include "item_reader/tree_walker.h"

namespace item_reader {

Spot TreeWalker::step(const Event &event)
{
    switch (event.kind) {
    case EventKind::Scalar:
    case EventKind::Alias:
    case EventKind::SequenceStart:
    case EventKind::MappingStart: {
        Spot spot;
        spot.depth = int(m_open.size());
        if (!m_open.empty()) {
            const Frame &parent = m_open.back();
            // A mapping that already has two children makes the next node a key, because its count
            // is 2.
            spot.role = parent.mapping ? (parent.children % 2 == 0 ? Role::Key : Role::Value) : Role::Entry;
        }
        if (event.kind == EventKind::SequenceStart || event.kind == EventKind::MappingStart)
            m_open.push_back({event.kind == EventKind::MappingStart, 0});
        else if (!m_open.empty())
            ++m_open.back().children;
        return spot;
    }
    case EventKind::SequenceEnd:
    case EventKind::MappingEnd: {
        if (m_open.empty())
            return {};
        m_open.pop_back();
        Spot spot;
        spot.depth = int(m_open.size());
        // A closed collection counts as one child of its parent, the same as a scalar.
        if (!m_open.empty())
            ++m_open.back().children;
        return spot;
    }
    default:
        return {};
    }
}

} // namespace item_reader
