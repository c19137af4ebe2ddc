#include "item_reader/read_items.h"

#include "item_reader/composer.h"
#include "item_reader/construction.h"
#include "item_reader/dotted_keys.h"
#include "item_reader/item_collector.h"
#include "item_reader/item_warnings.h"
#include "item_reader/keyboard_slips.h"
#include "item_reader/messages.h"
#include "item_reader/stop_check.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace item_reader {

namespace {

int OneBased(qint64 zeroBased)
{
    return int(std::min<qint64>(zeroBased + 1, std::numeric_limits<int>::max()));
}

// The read itself; throws ReadingCancelled when asked to stop, at any step: the building of
// a dropped item while the items are collected is one, even after the text's problem was found.
Reading Read(const QString &text, const std::stop_token &stop, const ServerReading &way)
{
    // From 1.18.1 the server hands the text to SnakeYAML as bytes through a reader that
    // drops one byte order mark; SnakeYAML's scanner then drops one more at the start.
    const bool bomDropped = way.composeWithComments && text.startsWith(QChar(0xFEFF));
    Composer composer(bomDropped ? text.mid(1) : text, stop, way);
    Construction construction(composer.childLists(), [&composer](const Node *node) { return composer.unknownTag(node); },
                              stop);
    Node *root = nullptr;
    try {
        // The whole text is parsed first, then built: a fault the constructor finds comes
        // after every fault of the text's form.
        root = composer.compose();
        if (root && !way.composeWithComments)
            construction.build(root);
        else if (root && root->kind == Node::Kind::Mapping) // anything else the configuration refuses unbuilt
            construction.buildSections(root);
    } catch (const YamlStop &problem) {
        Reading reading;
        reading.problem = Problem{Mark{OneBased(problem.place.line), OneBased(problem.place.column)}, ExplainStop(problem)};
        reading.slips = KeyboardSlips(text, reading.problem->mark.line);
        // The items whose key comes before the problem.
        const Collected collected = CollectItems(root, composer.topEntries(), construction, way.composeWithComments);
        for (const CollectedItem &entry : collected.items)
            if (entry.notes.keyPlace < problem.place)
                reading.items.append(entry.item);
        return reading;
    }
    ThrowIfStopRequested(stop);
    Collected collected = CollectItems(root, composer.topEntries(), construction, way.composeWithComments);
    Reading reading;
    reading.warnings = ItemWarnings(collected);
    if (way.composeWithComments) {
        const QList<Warning> dotted = DottedKeyWarnings(root);
        QList<Warning> merged;
        std::merge(reading.warnings.cbegin(), reading.warnings.cend(), dotted.cbegin(), dotted.cend(),
                   std::back_inserter(merged), [](const Warning &a, const Warning &b) { return a.line < b.line; });
        reading.warnings = std::move(merged);
    }
    reading.itemCount = KeptItemCount(collected);
    reading.items.reserve(collected.items.size());
    for (CollectedItem &entry : collected.items)
        reading.items.append(std::move(entry.item));
    return reading;
}

} // namespace

Reading ReadItems(const QString &text, std::stop_token stop, const ServerReading &way)
{
    // Caught here, around the whole read, so no step can let it out.
    try {
        return Read(text, stop, way);
    } catch (const ReadingCancelled &) {
        return {};
    }
}

} // namespace item_reader
