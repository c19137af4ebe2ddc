/*
 * Wraps libyaml's event parser. Each call to next frees the event held from the last call, parses
 * one more, and copies its kind, marks, anchor, tag, value and style into an Event whose texts
 * point into the held event. Marks are mapped through the MarkSubstitute when it is active. A
 * failure records libyaml's stage, problem and place, and after a failure or the stream's end,
 * next returns false. A stack of flow flags gives each collection end the style of its start.
 */
#include "item_reader/yaml_events.h"

#include "item_reader/source_text.h"

#include <yaml.h>

namespace item_reader {

namespace {

std::string_view View(const yaml_char_t *text)
{
    // A null libyaml text becomes an empty view, so a missing anchor or tag reads as empty.
    return text ? std::string_view(reinterpret_cast<const char *>(text)) : std::string_view();
}

} // namespace

ScalarStyle ScalarStyleOf(int libyamlStyle)
{
    switch (libyamlStyle) {
    case YAML_SINGLE_QUOTED_SCALAR_STYLE:
        return ScalarStyle::SingleQuoted;
    case YAML_DOUBLE_QUOTED_SCALAR_STYLE:
        return ScalarStyle::DoubleQuoted;
    case YAML_LITERAL_SCALAR_STYLE:
        return ScalarStyle::Literal;
    case YAML_FOLDED_SCALAR_STYLE:
        return ScalarStyle::Folded;
    default:
        // Any style not listed, libyaml's any-style value among them, counts as plain.
        return ScalarStyle::Plain;
    }
}

// Kept behind a pointer so the header does not need yaml.h; holdsEvent tells whether event must
// still be freed.
struct YamlEvents::State {
    yaml_parser_t parser;
    yaml_event_t event;
    bool initialized = false;
    bool holdsEvent = false;
};

YamlEvents::YamlEvents(QByteArrayView utf8, const MarkSubstitute &marks)
    : m_state(std::make_unique<State>()), m_marks(marks)
{
    // initialized guards yaml_parser_delete in the destructor, so it runs only on a parser that
    // was set up.
    m_state->initialized = yaml_parser_initialize(&m_state->parser);
    if (!m_state->initialized) {
        m_failed = true;
        m_failure.stage = ParseFailure::Stage::Memory;
        m_failure.problem = "memory error";
        return;
    }
    // libyaml reads the bytes in place, so the text must outlive this object.
    yaml_parser_set_input_string(&m_state->parser, InputOf(utf8),
                                 size_t(utf8.size()));
}

YamlEvents::~YamlEvents()
{
    if (m_state->holdsEvent)
        yaml_event_delete(&m_state->event);
    if (m_state->initialized)
        yaml_parser_delete(&m_state->parser);
}

Place YamlEvents::placeOf(const void *libyamlMark) const
{
    const auto *mark = static_cast<const yaml_mark_t *>(libyamlMark);
    const Place place{qint64(mark->line), qint64(mark->column)};
    // Without an active substitute, libyaml's marks are used as they are.
    return m_marks.active() ? m_marks.fix(place) : place;
}

bool YamlEvents::scannedToEnd() const
{
    const yaml_parser_t &parser = m_state->parser;
    if (!m_state->initialized)
        return false;
    // The scanner reads ahead, so the stream's end token can wait in the queue before the parser
    // has produced it.
    if (parser.stream_end_produced)
        return true;
    for (const yaml_token_t *token = parser.tokens.head; token != parser.tokens.tail; ++token)
        if (token->type == YAML_STREAM_END_TOKEN)
            return true;
    return false;
}

bool YamlEvents::next(Event &event)
{
    if (m_failed || m_ended)
        return false;
    yaml_event_t &e = m_state->event;
    // Freeing the previous event here is what ends the texts handed out by the last call.
    if (m_state->holdsEvent) {
        yaml_event_delete(&e);
        m_state->holdsEvent = false;
    }
    yaml_parser_t &parser = m_state->parser;
    if (!yaml_parser_parse(&parser, &e)) {
        m_failed = true;
        // A missing problem text becomes "unknown problem"; a missing context stays empty.
        m_failure.problem = parser.problem ? QByteArray(parser.problem) : QByteArray("unknown problem");
        m_failure.context = parser.context ? QByteArray(parser.context) : QByteArray();
        switch (parser.error) {
        case YAML_READER_ERROR:
            m_failure.stage = ParseFailure::Stage::Reader;
            // A reader error concerns bytes rather than tokens, so it is given as a byte offset,
            // not a place.
            m_failure.byteOffset = qsizetype(parser.problem_offset);
            break;
        case YAML_SCANNER_ERROR:
            m_failure.stage = ParseFailure::Stage::Scanner;
            m_failure.place = placeOf(&parser.problem_mark);
            break;
        case YAML_MEMORY_ERROR:
            m_failure.stage = ParseFailure::Stage::Memory;
            m_failure.problem = "memory error";
            break;
        default:
            // Every other error, the parser's own among them, is reported at the problem mark.
            m_failure.stage = ParseFailure::Stage::Parser;
            m_failure.place = placeOf(&parser.problem_mark);
            break;
        }
        return false;
    }
    // Set once the parse has succeeded, so the next call or the destructor frees this event.
    m_state->holdsEvent = true;
    event = Event{};
    event.start = placeOf(&e.start_mark);
    event.end = placeOf(&e.end_mark);
    switch (e.type) {
    case YAML_STREAM_START_EVENT:
        event.kind = EventKind::StreamStart;
        break;
    case YAML_STREAM_END_EVENT:
        event.kind = EventKind::StreamEnd;
        // After the stream's end, further calls return false without calling libyaml.
        m_ended = true;
        break;
    case YAML_DOCUMENT_START_EVENT:
        event.kind = EventKind::DocumentStart;
        // libyaml marks a document start implicit when no "---" or directive was written.
        event.explicitDocument = !e.data.document_start.implicit;
        break;
    case YAML_DOCUMENT_END_EVENT:
        event.kind = EventKind::DocumentEnd;
        break;
    case YAML_ALIAS_EVENT:
        event.kind = EventKind::Alias;
        event.anchor = View(e.data.alias.anchor);
        break;
    case YAML_SCALAR_EVENT:
        event.kind = EventKind::Scalar;
        event.anchor = View(e.data.scalar.anchor);
        event.tag = View(e.data.scalar.tag);
        // The value takes its length from libyaml, so a value holding NUL bytes is kept whole.
        event.value = std::string_view(reinterpret_cast<const char *>(e.data.scalar.value), e.data.scalar.length);
        event.style = ScalarStyleOf(e.data.scalar.style);
        event.plainImplicit = e.data.scalar.plain_implicit;
        break;
    case YAML_SEQUENCE_START_EVENT:
        event.kind = EventKind::SequenceStart;
        event.anchor = View(e.data.sequence_start.anchor);
        event.tag = View(e.data.sequence_start.tag);
        event.flow = e.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
        m_flowCollections.push_back(event.flow);
        break;
    case YAML_SEQUENCE_END_EVENT:
        event.kind = EventKind::SequenceEnd;
        // An end event carries no style, so it takes the flag pushed by its start, or false when
        // no collection is open.
        event.flow = !m_flowCollections.empty() && m_flowCollections.back();
        if (!m_flowCollections.empty())
            m_flowCollections.pop_back();
        break;
    case YAML_MAPPING_START_EVENT:
        event.kind = EventKind::MappingStart;
        event.anchor = View(e.data.mapping_start.anchor);
        event.tag = View(e.data.mapping_start.tag);
        event.flow = e.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE;
        m_flowCollections.push_back(event.flow);
        break;
    case YAML_MAPPING_END_EVENT:
        event.kind = EventKind::MappingEnd;
        event.flow = !m_flowCollections.empty() && m_flowCollections.back();
        if (!m_flowCollections.empty())
            m_flowCollections.pop_back();
        break;
    default:
        break;
    }
    return true;
}

} // namespace item_reader
