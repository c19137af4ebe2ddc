#pragma once
// The events of the text as the reader composes them: libyaml's events, each passed
// through the composer's and constructor's rules; stops at the first refusal. Anchored
// nodes are kept, so that a reader of the stream can take an alias for the node it names.

#include "item_reader/anchor_rules.h"
#include "item_reader/construction_rules.h"
#include "item_reader/yaml_events.h"

#include <map>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace item_reader {

class NodeStream
{
public:
    // Reading ends early, as if the text ended, once stop is requested.
    NodeStream(YamlEvents &events, std::stop_token stop);

    // The next event: the named node's while one is replayed, else the text's. Null when
    // the text ended or reading stopped.
    const Event *next();
    // Replays the node an alias names: its events come next. False for an anchor not
    // (yet wholly) read, or one that is already being replayed.
    bool replay(std::string_view anchor);
    bool replaying() const { return !m_replays.empty(); }

    // Why reading stopped early by the composer's rules, if it did.
    const std::optional<Finding> &stop() const { return m_stop; }
    const ConstructionRules &construction() const { return m_construction; }
    // Whether any node was read from the text.
    bool sawNode() const { return m_sawNode; }
    // Where each block text ("|" or ">") read from the text starts.
    const std::vector<Place> &blockTexts() const { return m_blockTexts; }
    // The last scalar read from the text before the end or the stop.
    const std::optional<Event> &lastScalar() const { return m_lastScalar; }

private:
    struct Stored {
        EventKind kind;
        Place start, end;
        std::string anchor, tag, value;
        ScalarStyle style;
        bool plainImplicit, flow;
    };
    using Recording = std::vector<Stored>;
    struct Recorder {
        std::string anchor;
        std::shared_ptr<Recording> events;
        int open = 0;
    };
    struct Replay {
        std::string anchor;
        std::shared_ptr<const Recording> events;
        size_t next = 0;
    };

    void record(const Event &event);

    YamlEvents &m_events;
    std::stop_token m_stopToken;
    AnchorRules m_anchors;
    ConstructionRules m_construction{m_anchors};
    Event m_event;
    std::optional<Event> m_lastScalar;
    std::optional<Finding> m_stop;
    bool m_sawNode = false;
    std::vector<Place> m_blockTexts;
    std::vector<Recorder> m_recorders;
    std::map<std::string, std::shared_ptr<const Recording>, std::less<>> m_recordings;
    std::vector<Replay> m_replays;
};

} // namespace item_reader
