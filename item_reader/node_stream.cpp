/*
 * Hands the reader the text's events one at a time, and keeps a copy of each anchored node's
 * events so that an alias can be answered by replaying them. Each new event from the text is
 * checked by the anchor rules, then passed to the construction rules. next serves pending replays
 * before reading on. record stores events while any anchored node is still open, and replay queues
 * a finished recording. The first anchor finding ends reading for good.
 */
#include "item_reader/node_stream.h"

namespace item_reader {

NodeStream::NodeStream(YamlEvents &events, std::stop_token stop) : m_events(events), m_stopToken(std::move(stop)) {}

const Event *NodeStream::next()
{
    // Checked before any replay, so a cancelled read returns null even partway through a replay.
    if (m_stopToken.stop_requested())
        return nullptr;
    while (!m_replays.empty()) {
        Replay &replay = m_replays.back();
        // A finished replay is popped and the one beneath resumes from its own position.
        if (replay.next == replay.events->size()) {
            m_replays.pop_back();
            continue;
        }
        // Replayed events skip the rules, the recorders, sawNode, blockTexts and lastScalar, which
        // describe only the text itself.
        const Stored &s = (*replay.events)[replay.next++];
        m_event = Event{};
        m_event.kind = s.kind;
        m_event.start = s.start;
        m_event.end = s.end;
        m_event.anchor = s.anchor;
        m_event.tag = s.tag;
        m_event.value = s.value;
        m_event.style = s.style;
        m_event.plainImplicit = s.plainImplicit;
        m_event.flow = s.flow;
        return &m_event;
    }
    // Once m_stop is set, no further text events are read.
    if (m_stop || !m_events.next(m_event))
        return nullptr;
    if (auto finding = m_anchors.check(m_event)) {
        m_stop = std::move(finding);
        return nullptr;
    }
    m_construction.step(m_event);
    m_sawNode = m_sawNode || m_event.kind == EventKind::Scalar || m_event.kind == EventKind::Alias
        || m_event.kind == EventKind::SequenceStart || m_event.kind == EventKind::MappingStart;
    if (m_event.kind == EventKind::Scalar
        && (m_event.style == ScalarStyle::Literal || m_event.style == ScalarStyle::Folded))
        m_blockTexts.push_back(m_event.start);
    if (m_event.kind == EventKind::Scalar)
        m_lastScalar = Event{EventKind::Scalar, m_event.start, m_event.end, {}, {}, {}, m_event.style};
    if (!m_event.anchor.empty() || !m_recorders.empty())
        record(m_event);
    return &m_event;
}

void NodeStream::record(const Event &event)
{
    const bool alias = event.kind == EventKind::Alias;
    // An anchored alias opens no recorder. For "&a [1, 2]", the start raises open to 1, the end
    // drops it to 0, and the events are saved under "a". An anchored scalar is saved at once.
    if (!alias && !event.anchor.empty()
        && (event.kind == EventKind::Scalar || event.kind == EventKind::SequenceStart
            || event.kind == EventKind::MappingStart))
        m_recorders.push_back({std::string(event.anchor), std::make_shared<Recording>(), 0});
    const Stored stored{event.kind, event.start, event.end, std::string(event.anchor), std::string(event.tag),
                        std::string(event.value), event.style, event.plainImplicit, event.flow};
    const bool opens = event.kind == EventKind::SequenceStart || event.kind == EventKind::MappingStart;
    const bool closes = event.kind == EventKind::SequenceEnd || event.kind == EventKind::MappingEnd;
    for (Recorder &recorder : m_recorders) {
        recorder.events->push_back(stored);
        recorder.open += opens ? 1 : closes ? -1 : 0;
    }
    // Inner recorders close first, so popping from the back finishes nested anchors in order. A
    // reused anchor name replaces its earlier recording.
    while (!m_recorders.empty() && m_recorders.back().open == 0) {
        m_recordings[m_recorders.back().anchor] = std::move(m_recorders.back().events);
        m_recorders.pop_back();
    }
}

bool NodeStream::replay(std::string_view anchor)
{
    const auto it = m_recordings.find(anchor);
    if (it == m_recordings.end())
        return false;
    // Keeps an alias inside the node it names from replaying forever.
    for (const Replay &open : m_replays)
        if (open.anchor == anchor)
            return false;
    m_replays.push_back({std::string(anchor), it->second, 0});
    return true;
}

} // namespace item_reader
