/*
 * Replays libyaml's events for the text cut at the refused token. A stop is returned only when one
 * comes before libyaml's scanner reaches the cut end: an anchor rule's finding, or a parser
 * failure.
 */
#include "item_reader/scanner_lookahead.h"

#include "item_reader/anchor_rules.h"
#include "item_reader/yaml_events.h"

namespace item_reader {

std::optional<Refusal> StopBefore(const MarkSubstitute &marks, QByteArrayView utf8, qsizetype tokenOffset)
{
    YamlEvents events(marks.parsedText().first(tokenOffset), marks);
    AnchorRules anchors;
    std::optional<Event> lastScalar;
    Event event;
    while (events.next(event)) {
        if (events.scannedToEnd())
            return std::nullopt;
        if (const auto finding = anchors.check(event))
            return RefusalOf(*finding);
        if (event.kind == EventKind::Scalar)
            lastScalar = Event{EventKind::Scalar, event.start, event.end, {}, {}, {}, event.style};
    }
    // A failure from any stage but the parser, or one at the cut end, leaves the refused token
    // first.
    if (!events.failed() || events.scannedToEnd() || events.failure().stage != ParseFailure::Stage::Parser)
        return std::nullopt;
    return RefusalOf(events.failure(), utf8, lastScalar);
}

} // namespace item_reader
