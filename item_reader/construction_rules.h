#pragma once
// The constructor's rules, checked on the event stream: every tag known, every value
// buildable as its type, no list or mapping as a key, merges ("<<:") of mappings only.
// The constructor builds a document level by level (a node's own value when its parent is
// built, a list's or mapping's contents one level later), so of several faults it reports
// the one on the shallowest level first, in text order within a level.

#include "item_reader/anchor_rules.h"
#include "item_reader/finding.h"
#include "item_reader/tree_walker.h"

#include <optional>
#include <tuple>
#include <vector>

namespace item_reader {

class ConstructionRules
{
public:
    explicit ConstructionRules(const AnchorRules &anchors) : m_anchors(anchors) {}

    // For every event the anchor rules passed, in order.
    void step(const Event &event);
    // The fault the constructor would report first, if any.
    std::optional<Finding> first() const { return m_first; }

private:
    // Level of construction, then the node (or the mapping being merged into), then the
    // node within it, then a fault of the node itself before one of its being a key.
    using Order = std::tuple<int, qint64, qint64, int>;

    struct Frame {
        bool mapping = false;
        qint64 index = 0;
        int depth = 0;
        bool mergeValueNext = false; // a mapping whose last key was "<<"
        bool mergeList = false;      // a list given to "<<": its entries must be mappings
        qint64 mergeIntoIndex = 0;
        int mergeIntoDepth = 0;
    };

    void consider(Order order, Finding finding);
    void checkNode(const Event &event, const Spot &spot, qint64 index);

    const AnchorRules &m_anchors;
    TreeWalker m_walker;
    std::vector<Frame> m_open;
    qint64 m_index = 0;
    std::optional<Finding> m_first;
    Order m_firstOrder;
};

} // namespace item_reader
