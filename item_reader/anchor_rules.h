#pragma once
// The composer's rules over a document: every anchor defined once, every alias naming an
// anchor defined before it, one document in the whole text. Also remembers what each
// anchor's node is, for the rules that look through an alias.

#include "item_reader/finding.h"
#include "item_reader/yaml_events.h"

#include <optional>
#include <string>
#include <unordered_map>

namespace item_reader {

struct AnchoredNode {
    EventKind kind = EventKind::Scalar; // Scalar, SequenceStart or MappingStart
    Place start;
    NodeType type = NodeType::Str;
};

class AnchorRules
{
public:
    // For every event in order; a finding stops the reading there.
    std::optional<Finding> check(const Event &event);
    // The node an anchor names, if defined.
    const AnchoredNode *find(std::string_view anchor) const;

private:
    std::unordered_map<std::string, AnchoredNode> m_anchors;
    int m_documents = 0;
};

} // namespace item_reader
