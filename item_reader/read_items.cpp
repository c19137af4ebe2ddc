#include "item_reader/read_items.h"

#include "item_reader/directive_lines.h"
#include "item_reader/item_collector.h"
#include "item_reader/item_warnings.h"
#include "item_reader/messages.h"
#include "item_reader/node_stream.h"
#include "item_reader/refusal.h"
#include "item_reader/scanner_lookahead.h"
#include "item_reader/source_text.h"
#include "item_reader/tab_rule.h"
#include "item_reader/yaml_events.h"

#include <limits>

namespace item_reader {

namespace {

// A private-use character the text does not hold, to stand for its byte-order marks.
char32_t FreeSubstitute(const QString &text)
{
    for (char16_t c = 0xE000; c < 0xF8FF; ++c)
        if (!text.contains(QChar(c)))
            return c;
    return 0xE000;
}

// A block text's header ("|", ">", with "+", "-" or a digit) followed by "#" without a
// blank: libyaml takes the "#" for a comment, the reader refuses it.
std::optional<std::pair<Finding, qsizetype>> GluedComment(QByteArrayView utf8, const std::vector<Place> &blockTexts)
{
    if (blockTexts.empty())
        return std::nullopt;
    const std::vector<qsizetype> offsets = OffsetsOf(utf8, blockTexts);
    for (size_t i = 0; i < offsets.size(); ++i) {
        qsizetype at = offsets[i] + 1;
        for (int indicators = 0; indicators < 2 && at < utf8.size(); ++indicators) {
            const char c = utf8[at];
            if (c == '+' || c == '-' || (c >= '1' && c <= '9'))
                ++at;
        }
        if (at < utf8.size() && utf8[at] == '#') {
            const Place place{blockTexts[i].line, blockTexts[i].column + (at - offsets[i])};
            return std::pair(Finding{Fault::GluedComment, place, {}, {}, 0}, offsets[i]);
        }
    }
    return std::nullopt;
}

// The reader's first refusal, in the order it meets them: characters it refuses anywhere
// before reading anything, then what stops it while it reads (a tab libyaml lets through
// included), then what its constructor refuses once the whole text is read.
std::optional<Refusal> FirstRefusal(QByteArrayView utf8, const MarkSubstitute &marks, const TextScan &scan,
                                    const YamlEvents &events, const NodeStream &stream, const TabRule &tabs)
{
    if (scan.refusedAt >= 0)
        return Refusal{PlaceOf(utf8, scan.refusedAt),
                       ExplainFinding(Finding{Fault::RefusedCharacter, {}, {}, {}, scan.refused})};
    std::optional<Refusal> stop;
    bool scannerStop = false;
    if (stream.stop()) {
        stop = RefusalOf(*stream.stop());
    } else if (events.failed()) {
        stop = RefusalOf(events.failure(), utf8, stream.lastScalar());
        scannerStop = events.failure().stage != ParseFailure::Stage::Parser;
    }
    // What the reader's scanner refuses and libyaml's takes: the first such spot, and
    // where the scanner starts the token it refuses there.
    std::optional<std::pair<Finding, qsizetype>> spot;
    if (const auto tab = tabs.active() ? tabs.firstRefused() : std::nullopt)
        spot = {Finding{Fault::Tab, tab->place, {}, {}, '\t'}, tab->tokenOffset};
    if (auto glued = GluedComment(utf8, stream.blockTexts()); glued && (!spot || glued->first.place < spot->first.place))
        spot = glued;
    if (spot) {
        // The scanner reads in order: its own stop before the spot comes first.
        if (stop && scannerStop && stop->place < spot->first.place)
            return stop;
        if (auto before = StopBefore(marks, utf8, spot->second))
            return before;
        return RefusalOf(spot->first);
    }
    if (stop)
        return stop;
    if (const auto finding = stream.construction().first())
        return RefusalOf(*finding);
    return std::nullopt;
}

int OneBased(qint64 zeroBased)
{
    return int(std::min<qint64>(zeroBased + 1, std::numeric_limits<int>::max()));
}

// The items before the refusal.
Reading Refused(const Refusal &refusal, Collected &collected)
{
    Reading reading;
    reading.problem = Problem{Mark{OneBased(refusal.place.line), OneBased(refusal.place.column)}, refusal.message};
    for (CollectedItem &entry : collected.items)
        if (entry.notes.keyPlace < refusal.place)
            reading.items.append(std::move(entry.item));
    return reading;
}

// The text as UTF-8, and as given (to pick a substitute for its byte-order marks).
Reading ReadUtf8(const QByteArray &utf8, const QString &text, std::stop_token stop)
{
    TextScan scan = ScanText(utf8);
    const MarkSubstitute marks(utf8, scan.marks, scan.marks.empty() ? 0 : FreeSubstitute(text));
    YamlEvents events(marks.parsedText(), marks);
    const TabRule tabs(utf8, std::move(scan.tabs), marks);
    NodeStream stream(events, stop);
    Collected collected = CollectItems(stream, marks.active() ? marks.substitute() : 0);
    if (stop.stop_requested())
        return {};

    if (events.failed() && events.failure().problem == "found unknown directive name" && scan.refusedAt < 0) {
        // Unless a tab before the directive's line stops the reader first.
        const Place line{events.failure().place.line, 0};
        const auto tab = tabs.active() ? tabs.firstRefused() : std::nullopt;
        if (!tab || !(tab->place < line)) {
            auto after = AfterUnknownDirective(utf8, line.line, stream.sawNode());
            if (auto *commented = std::get_if<QByteArray>(&after))
                return ReadUtf8(*commented, text, stop);
            return Refused(std::get<Refusal>(after), collected);
        }
    }
    if (const std::optional<Refusal> refusal = FirstRefusal(utf8, marks, scan, events, stream, tabs))
        return Refused(*refusal, collected);

    Reading reading;
    reading.warnings = ItemWarnings(collected);
    reading.itemCount = KeptItemCount(collected);
    reading.items.reserve(collected.items.size());
    for (CollectedItem &entry : collected.items)
        reading.items.append(std::move(entry.item));
    return reading;
}

} // namespace

Reading ReadItems(const QString &text, std::stop_token stop)
{
    return ReadUtf8(text.toUtf8(), text, std::move(stop));
}

} // namespace item_reader
