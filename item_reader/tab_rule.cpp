/*
 * Finds the first tab the server's reader would refuse. The constructor turns byte offsets into
 * places and collects the lines holding tabs. scanScalars then runs libyaml's scanner over the
 * substitute's text, records the scalars and tags on those lines, and decides the tabs of each
 * line through decideBefore once every token before it has been seen. refused judges a tab by the
 * span that holds it, or by a "#" outside every span. firstRefused reports the tab with the offset
 * of the token being read.
 */
#include "item_reader/tab_rule.h"

#include "item_reader/yaml_events.h"

#include <yaml.h>

#include <algorithm>
#include <limits>
#include <string_view>

namespace item_reader {

TabRule::TabRule(QByteArrayView utf8, std::vector<qsizetype> tabOffsets, const MarkSubstitute &marks)
    : m_text(utf8), m_offsets(std::move(tabOffsets))
{
    // With no tabs nothing is scanned and m_tabLines stays empty; the keep lambda's use of
    // m_tabLines.back() needs at least one line.
    if (m_offsets.empty())
        return;
    m_tabs = PlacesOf(utf8, m_offsets);
    for (const Place &tab : m_tabs)
        if (m_tabLines.empty() || m_tabLines.back() != tab.line)
            m_tabLines.push_back(tab.line);
    scanScalars(marks);
}

// Tokens, not events: the parser looks ahead, so its events stop short of where the
// scanner got to. Stops at the first refused tab.
void TabRule::scanScalars(const MarkSubstitute &marks)
{
    yaml_parser_t parser;
    if (!yaml_parser_initialize(&parser))
        return;
    const QByteArrayView parsed = marks.parsedText();
    yaml_parser_set_input_string(&parser, InputOf(parsed),
                                 size_t(parsed.size()));
    // Keeps a scalar that shares a line with a tab; false past the last tab's line.
    const auto keep = [&](const yaml_token_t &token) {
        const Place start = marks.fix({qint64(token.start_mark.line), qint64(token.start_mark.column)});
        const Place end = marks.fix({qint64(token.end_mark.line), qint64(token.end_mark.column)});
        // Past the last tab's line no later token can hold a tab, so scanning stops and the
        // remaining tabs are decided at the end.
        if (token.type == YAML_STREAM_END_TOKEN || start.line > m_tabLines.back())
            return false;
        // Every scalar on the lines before this token has been seen: decide their tabs.
        if (decideBefore(start.line))
            return false;
        if (token.type != YAML_SCALAR_TOKEN && token.type != YAML_TAG_TOKEN)
            return true;
        const auto it = std::lower_bound(m_tabLines.begin(), m_tabLines.end(), start.line);
        if (it != m_tabLines.end() && *it <= end.line) {
            if (token.type == YAML_TAG_TOKEN)
                m_tags.push_back({start, end, ScalarStyle::Plain});
            else
                m_spans.push_back({start, end, ScalarStyleOf(token.data.scalar.style)});
        }
        return true;
    };
    yaml_token_t token;
    bool more = true;
    // When keep returns false the loop ends, but the token just scanned is still deleted.
    while (more && yaml_parser_scan(&parser, &token)) {
        more = keep(token);
        yaml_token_delete(&token);
    }
    // Tokens scanned but held back while a key was still possible: the scanner may have
    // stopped on a problem further on.
    for (const yaml_token_t *queued = parser.tokens.head; more && queued != parser.tokens.tail; ++queued)
        more = keep(*queued);
    // A quoted or block text the scanner was still in when it stopped.
    if (parser.error == YAML_SCANNER_ERROR && parser.context) {
        const std::string_view context = parser.context;
        const bool quoted = context == "while scanning a quoted scalar";
        if (quoted || context == "while scanning a block scalar") {
            const Place start = marks.fix({qint64(parser.context_mark.line), qint64(parser.context_mark.column)});
            const Place end = marks.fix({qint64(parser.problem_mark.line), qint64(parser.problem_mark.column)});
            // Adding a span only when it starts after the last one keeps m_spans in text order,
            // which spanAt's binary search needs.
            if (m_spans.empty() || m_spans.back().start < start)
                m_spans.push_back({start, end, quoted ? ScalarStyle::SingleQuoted : ScalarStyle::Literal});
        }
    }
    yaml_parser_delete(&parser);
    // Tabs still undecided are judged against the spans found; a tab past the point where the scan
    // stopped lies in no span.
    decideBefore(std::numeric_limits<qint64>::max());
}

bool TabRule::decideBefore(qint64 line)
{
    // Stops at the first refusal, so m_firstRefused is the earliest refused tab; m_decided lets
    // each call resume where the last one left off.
    for (; !m_firstRefused && m_decided < m_tabs.size() && m_tabs[m_decided].line < line; ++m_decided)
        if (refused(m_decided))
            m_firstRefused = m_decided;
    return m_firstRefused.has_value();
}

const TabRule::Span *TabRule::spanAt(Place place) const
{
    // Takes the last span starting at or before the place. The place is inside it only if it comes
    // before the span's end, so the end itself is outside.
    auto it = std::upper_bound(m_spans.begin(), m_spans.end(), place,
                               [](const Place &p, const Span &span) { return p < span.start; });
    if (it == m_spans.begin())
        return nullptr;
    --it;
    return place < it->end ? &*it : nullptr;
}

// A "#" earlier on the tab's line, outside every scalar, starts a comment that runs to the
// line's end.
bool TabRule::afterComment(size_t tab) const
{
    // Walks back to the line's start and stops after a line feed, a carriage return, or the UTF-8
    // forms of U+0085, U+2028 and U+2029.
    const auto *bytes = reinterpret_cast<const unsigned char *>(m_text.data());
    const qsizetype at = m_offsets[tab];
    qsizetype lineStart = at;
    while (lineStart > 0) {
        const unsigned char b = bytes[lineStart - 1];
        if (b == '\n' || b == '\r')
            break;
        if (lineStart >= 2 && bytes[lineStart - 2] == 0xC2 && b == 0x85)
            break;
        if (lineStart >= 3 && bytes[lineStart - 3] == 0xE2 && bytes[lineStart - 2] == 0x80 && (b == 0xA8 || b == 0xA9))
            break;
        --lineStart;
    }
    for (qsizetype i = lineStart; i < at; ++i) {
        if (bytes[i] != '#')
            continue;
        // Counts code points from the "#" up to the tab by skipping UTF-8 continuation bytes. For
        // "#", "é", tab the count is 2, so the "#" sits two columns left of the tab.
        qint64 charactersBetween = 0;
        for (qsizetype j = i; j < at; ++j)
            if ((bytes[j] & 0xC0) != 0x80)
                ++charactersBetween;
        const Place hash{m_tabs[tab].line, m_tabs[tab].column - charactersBetween};
        // A "#" inside a scalar, such as a quoted text, starts no comment, so the next "#" is
        // tried.
        if (!spanAt(hash))
            return true;
    }
    return false;
}

bool TabRule::refused(size_t tab) const
{
    const Place place = m_tabs[tab];
    // In quoted text a tab is always accepted. In a block text it is refused only on the header's
    // line, and only when no comment came before it there. In plain text it is always refused.
    // Outside every scalar it is refused unless a comment holds it.
    if (const Span *span = spanAt(place)) {
        switch (span->style) {
        case ScalarStyle::SingleQuoted:
        case ScalarStyle::DoubleQuoted:
            return false;
        case ScalarStyle::Literal:
        case ScalarStyle::Folded:
            return place.line == span->start.line && !afterComment(tab);
        case ScalarStyle::Plain:
            return true;
        }
    }
    return !afterComment(tab);
}

std::optional<TabRule::Tab> TabRule::firstRefused() const
{
    if (!m_firstRefused)
        return std::nullopt;
    const Place place = m_tabs[*m_firstRefused];
    std::optional<Place> tokenStart;
    // Later tags overwrite earlier ones, so the last tag that ends exactly at the tab is the one
    // used.
    for (const Span &tag : m_tags)
        if (tag.end == place)
            tokenStart = tag.start;
    // A block text whose header is on the tab's line overrides a tag and points at the header.
    if (const Span *span = spanAt(place);
        span && span->start.line == place.line
        && (span->style == ScalarStyle::Literal || span->style == ScalarStyle::Folded))
        tokenStart = span->start;
    // Without a tag or header, the tab's own byte offset is reported.
    return Tab{place, tokenStart ? OffsetOf(m_text, *tokenStart) : m_offsets[*m_firstRefused]};
}

} // namespace item_reader
