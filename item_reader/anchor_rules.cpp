/*
 * Checks each event as it arrives. A DocumentStart counts documents and clears the anchors, an
 * alias must name an anchor already in the table, and an anchored scalar or collection start is
 * recorded with its kind, place and type for find.
 */
#include "item_reader/anchor_rules.h"

namespace item_reader {

std::optional<Finding> AnchorRules::check(const Event &event)
{
    switch (event.kind) {
    case EventKind::DocumentStart:
        // Only the second DocumentStart is a finding, so the clear below runs for the first one
        // alone.
        if (++m_documents > 1)
            return Finding{Fault::SecondDocument, event.start, {}, {}, 0};
        m_anchors.clear();
        return std::nullopt;
    case EventKind::Alias:
        if (!m_anchors.contains(std::string(event.anchor)))
            return Finding{Fault::UndefinedAlias, event.start, std::string(event.anchor), {}, 0};
        return std::nullopt;
    case EventKind::Scalar:
    case EventKind::SequenceStart:
    case EventKind::MappingStart: {
        if (event.anchor.empty())
            return std::nullopt;
        // try_emplace leaves an existing entry untouched, so a repeated anchor keeps its first
        // node.
        auto [it, inserted] = m_anchors.try_emplace(std::string(event.anchor));
        if (!inserted)
            return Finding{Fault::DuplicateAnchor, event.start, std::string(event.anchor), {}, 0};
        it->second = AnchoredNode{event.kind, event.start, TypeOf(event)};
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

const AnchoredNode *AnchorRules::find(std::string_view anchor) const
{
    const auto it = m_anchors.find(std::string(anchor));
    return it == m_anchors.end() ? nullptr : &it->second;
}

} // namespace item_reader
