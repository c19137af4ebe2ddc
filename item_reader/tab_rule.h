#pragma once
// The server's reader refuses a tab everywhere except inside quoted text, inside the
// lines of a block text ("|" or ">") and in comments; libyaml also takes tabs as blanks
// between tokens and inside plain text. When the text holds tabs, libyaml's scanner reads
// its scalars again to find the first tab the server's reader refuses.

#include "item_reader/place.h"
#include "item_reader/source_text.h"
#include "item_reader/yaml_events.h"

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace item_reader {

class TabRule
{
public:
    // The text as written; libyaml reads the marks' substitute's text.
    TabRule(QByteArrayView utf8, std::vector<qsizetype> tabOffsets, const MarkSubstitute &marks);

    struct Tab {
        Place place;
        // Where the token starts that the reader's scanner is reading when it refuses the
        // tab, in bytes: a tag or a block text's header right before it, else the tab.
        qsizetype tokenOffset = 0;
    };

    bool active() const { return !m_tabs.empty(); }
    // The first tab the server's reader refuses.
    std::optional<Tab> firstRefused() const;

private:
    struct Span {
        Place start, end;
        ScalarStyle style = ScalarStyle::Plain;
    };

    void scanScalars(const MarkSubstitute &marks);
    // Decides the tabs on lines before the given one; true once one is refused.
    bool decideBefore(qint64 line);
    bool refused(size_t tab) const;
    const Span *spanAt(Place place) const;
    bool afterComment(size_t tab) const;

    QByteArrayView m_text;
    std::vector<qsizetype> m_offsets;
    std::vector<Place> m_tabs;
    std::vector<qint64> m_tabLines; // ascending, without repeats
    std::vector<Span> m_spans;      // the scalars on lines that hold a tab, in text order
    std::vector<Span> m_tags;       // the tags on lines that hold a tab, in text order
    size_t m_decided = 0;           // tabs decided so far
    std::optional<size_t> m_firstRefused;
};

} // namespace item_reader
