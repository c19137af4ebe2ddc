/*
 * Checks each event the anchor rules passed against the constructor's rules and keeps only the
 * fault that would be reported first. step numbers every event and gets its spot from the tree
 * walker, then sends node events to checkNode and pops the stack of open lists and mappings at
 * their ends. A frame on that stack records two things for the children of a collection: whether
 * the mapping's last key was a merge, and whether a list is a merge's value. consider keeps the
 * finding with the smallest Order, so the checks can simply run in text order.
 */
#include "item_reader/construction_rules.h"

namespace item_reader {

namespace {

// These are the types a scalar event may carry; a list or mapping tagged with one of them is a
// kind mismatch.
bool IsScalarType(NodeType type)
{
    switch (type) {
    case NodeType::Str:
    case NodeType::Null:
    case NodeType::Bool:
    case NodeType::Int:
    case NodeType::Float:
    case NodeType::Timestamp:
    case NodeType::Binary:
        return true;
    default:
        return false;
    }
}

// For Merge and Value the finding names the full tag; for any other type it names the tag as
// written.
std::string TagName(NodeType type, std::string_view written)
{
    if (type == NodeType::Merge)
        return "tag:yaml.org,2002:merge";
    if (type == NodeType::Value)
        return "tag:yaml.org,2002:value";
    return std::string(written);
}

} // namespace

void ConstructionRules::consider(Order order, Finding finding)
{
    // The comparison is strict, so of two faults with equal order the one found first stays;
    // m_firstOrder is read only once m_first holds a finding.
    if (!m_first || order < m_firstOrder) {
        m_first = std::move(finding);
        m_firstOrder = order;
    }
}

void ConstructionRules::step(const Event &event)
{
    // Every event takes an index, not only node events, so indices follow text order.
    const qint64 index = m_index++;
    const Spot spot = m_walker.step(event);
    switch (event.kind) {
    case EventKind::Scalar:
    case EventKind::Alias:
    case EventKind::SequenceStart:
    case EventKind::MappingStart:
        checkNode(event, spot, index);
        break;
    case EventKind::SequenceEnd:
    case EventKind::MappingEnd:
        // Only collection starts push a frame, so each end pops the frame of its own collection.
        if (!m_open.empty())
            m_open.pop_back();
        break;
    default:
        break;
    }
}

void ConstructionRules::checkNode(const Event &event, const Spot &spot, qint64 index)
{
    Frame *parent = m_open.empty() ? nullptr : &m_open.back();
    // Read this before the flag is cleared: every value of a mapping resets it, so it holds only
    // for the value right after a "<<" key.
    const bool mergeValue = parent && parent->mapping && spot.role == Role::Value && parent->mergeValueNext;
    if (parent && parent->mapping && spot.role == Role::Value)
        parent->mergeValueNext = false;
    const bool mergeEntry = parent && !parent->mapping && parent->mergeList;
    const int depth = spot.depth;

    // A merge's value is checked when the mapping it merges into is built.
    const auto badMerge = [&](Place place) {
        // A merge's value ranks under its mapping. An entry of a merged list ranks under the
        // mapping stored with the list, one level below it, ordered by the entry's own index.
        const qint64 intoIndex = mergeValue ? parent->index : parent->mergeIntoIndex;
        const int intoDepth = mergeValue ? parent->depth : parent->mergeIntoDepth;
        consider({intoDepth + 1, intoIndex, index, 0}, Finding{Fault::BadMerge, place, {}, {}, 0});
    };

    if (event.kind == EventKind::Alias) {
        const AnchoredNode *node = m_anchors.find(event.anchor);
        if (!node)
            return;
        const bool collection = node->kind != EventKind::Scalar;
        // This fault is placed at the anchored node's start, not at the alias.
        if (spot.role == Role::Key && collection)
            consider({depth, index, 0, 1}, Finding{Fault::UnhashableKey, node->start, {}, {}, 0});
        if (spot.role == Role::Key && !collection && node->type == NodeType::Merge && parent)
            parent->mergeValueNext = true;
        // An alias used as a merge's value must stand for a list or mapping, and as a merged
        // list's entry it must stand for a mapping.
        if ((mergeValue && !collection) || (mergeEntry && node->kind != EventKind::MappingStart))
            badMerge(node->start);
        return;
    }

    const NodeType type = TypeOf(event);
    if (event.kind == EventKind::Scalar) {
        if (type == NodeType::Unknown) {
            consider({depth, index, 0, 0}, Finding{Fault::UnknownTag, event.start, std::string(event.tag), {}, 0});
        } else if (type == NodeType::Merge || type == NodeType::Value) {
            if (spot.role != Role::Key)
                consider({depth, index, 0, 0},
                         Finding{Fault::UnknownTag, event.start, TagName(type, event.tag), {}, 0});
            else if (type == NodeType::Merge && parent)
                parent->mergeValueNext = true;
        } else if (IsCollectionType(type)) {
            // A scalar with a list or mapping tag is ranked at depth + 1, one level below its
            // other faults.
            consider({depth + 1, index, 0, 0}, Finding{Fault::KindMismatch, event.start, {}, type, 0});
        } else if (!Buildable(type, event.value)) {
            consider({depth, index, 0, 0}, Finding{Fault::BadValue, event.start, std::string(event.value), type, 0});
        }
        if (mergeValue || mergeEntry)
            badMerge(event.start);
        return;
    }

    const bool mapping = event.kind == EventKind::MappingStart;
    // Unlike on a scalar, Merge and Value tags are refused on a list or mapping even when it is a
    // key.
    if (type == NodeType::Unknown || type == NodeType::Merge || type == NodeType::Value) {
        consider({depth, index, 0, 0}, Finding{Fault::UnknownTag, event.start, TagName(type, event.tag), {}, 0});
    } else if (IsScalarType(type)) {
        consider({depth, index, 0, 0}, Finding{Fault::KindMismatch, event.start, {}, type, 0});
    } else if (mapping != (type == NodeType::Map || type == NodeType::Set)) {
        consider({depth + 1, index, 0, 0}, Finding{Fault::KindMismatch, event.start, {}, type, 0});
    }
    // The last slot is 1, so a tag or kind fault of the same key at the same level and index comes
    // first.
    if (spot.role == Role::Key)
        consider({depth, index, 0, 1}, Finding{Fault::UnhashableKey, event.start, {}, {}, 0});
    if (mergeEntry && !mapping)
        badMerge(event.start);

    Frame frame;
    frame.mapping = mapping;
    frame.index = index;
    frame.depth = depth;
    // A list given to "<<" keeps the mapping it merges into so that its entries can be ranked
    // under it; a mapping given to "<<" needs no further check.
    if (mergeValue && !mapping) {
        frame.mergeList = true;
        frame.mergeIntoIndex = parent->index;
        frame.mergeIntoDepth = parent->depth;
    }
    m_open.push_back(frame);
}

} // namespace item_reader
