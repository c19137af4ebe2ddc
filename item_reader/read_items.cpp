#include "item_reader/read_items.h"

#include "item_reader/composer.h"
#include "item_reader/construction.h"
#include "item_reader/item_collector.h"
#include "item_reader/item_warnings.h"
#include "item_reader/keyboard_slips.h"
#include "item_reader/messages.h"
#include "item_reader/stop_check.h"

#include <limits>

namespace item_reader {

namespace {

int OneBased(qint64 zeroBased)
{
    return int(std::min<qint64>(zeroBased + 1, std::numeric_limits<int>::max()));
}

// The read itself; throws ReadingCancelled when asked to stop, at any step: the building of
// a dropped item while the items are collected is one, even after the text's problem was found.
Reading Read(const QString &text, const std::stop_token &stop)
{
    Composer composer(text, stop);
    Construction construction(composer.childLists(), [&composer](const Node *node) { return composer.unknownTag(node); },
                              stop);
    Node *root = nullptr;
    try {
        // The whole text is parsed first, then built: a fault the constructor finds comes
        // after every fault of the text's form.
        root = composer.compose();
        if (root)
            construction.build(root);
    } catch (const YamlStop &problem) {
        Reading reading;
        reading.problem = Problem{Mark{OneBased(problem.place.line), OneBased(problem.place.column)}, ExplainStop(problem)};
        reading.slips = KeyboardSlips(text, reading.problem->mark.line);
        // The items whose key comes before the problem.
        const Collected collected = CollectItems(root, composer.topEntries(), construction);
        for (const CollectedItem &entry : collected.items)
            if (entry.notes.keyPlace < problem.place)
                reading.items.append(entry.item);
        return reading;
    }
    ThrowIfStopRequested(stop);
    Collected collected = CollectItems(root, composer.topEntries(), construction);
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
    // Caught here, around the whole read, so no step can let it out.
    try {
        return Read(text, stop);
    } catch (const ReadingCancelled &) {
        return {};
    }
}

} // namespace item_reader
