#pragma once
// libyaml's event parser over a UTF-8 text. An event's texts point into libyaml's memory
// and stay valid until the next call.

#include "item_reader/place.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>
#include <string_view>
#include <vector>

namespace item_reader {

enum class EventKind {
    StreamStart,
    StreamEnd,
    DocumentStart,
    DocumentEnd,
    Alias,
    Scalar,
    SequenceStart,
    SequenceEnd,
    MappingStart,
    MappingEnd,
};

enum class ScalarStyle { Plain, SingleQuoted, DoubleQuoted, Literal, Folded };

// The style of a libyaml scalar, given as its yaml_scalar_style_t.
ScalarStyle ScalarStyleOf(int libyamlStyle);

struct Event {
    EventKind kind = EventKind::StreamEnd;
    Place start, end;
    std::string_view anchor; // the anchor a node defines, or the one an alias names
    std::string_view tag;    // as libyaml resolves it ("tag:yaml.org,2002:str", "!", "!x"), empty when none
    std::string_view value;  // a scalar's value
    ScalarStyle style = ScalarStyle::Plain;
    bool plainImplicit = false; // a plain scalar with no tag, or with the tag "!"
    bool explicitDocument = false; // a document start written as "---" (or with directives)
    bool flow = false; // a collection's start or end written in brackets or braces
};

// Where and why libyaml stopped.
struct ParseFailure {
    enum class Stage { Reader, Scanner, Parser, Memory } stage = Stage::Parser;
    QByteArray problem;  // libyaml's English problem text
    QByteArray context;  // the construct it was in, may be empty
    Place place;         // for the scanner and the parser
    qsizetype byteOffset = -1; // for the reader: where the bad bytes start
};

class MarkSubstitute;

// libyaml wants a pointer even for an empty text.
inline const unsigned char *InputOf(QByteArrayView utf8)
{
    return utf8.data() ? reinterpret_cast<const unsigned char *>(utf8.data())
                       : reinterpret_cast<const unsigned char *>("");
}

class YamlEvents
{
public:
    // The text as handed to libyaml; places come back as the server's reader counts them.
    YamlEvents(QByteArrayView utf8, const MarkSubstitute &marks);
    ~YamlEvents();
    YamlEvents(const YamlEvents &) = delete;
    YamlEvents &operator=(const YamlEvents &) = delete;

    // The next event; false when libyaml stopped on a problem (failure() tells) or after
    // the end of the stream.
    bool next(Event &event);
    const ParseFailure &failure() const { return m_failure; }
    bool failed() const { return m_failed; }
    // Whether the scanner, reading ahead of the parser, has got to the text's end.
    bool scannedToEnd() const;

private:
    struct State;
    Place placeOf(const void *libyamlMark) const;

    std::unique_ptr<State> m_state;
    const MarkSubstitute &m_marks;
    ParseFailure m_failure;
    bool m_failed = false;
    bool m_ended = false;
    std::vector<bool> m_flowCollections; // open collections, innermost last
};

} // namespace item_reader
