#include "item_reader/read_items.h"

#include "item_reader/composer.h"
#include "item_reader/construction.h"
#include "item_reader/item_collector.h"
#include "item_reader/item_warnings.h"
#include "item_reader/messages.h"

#include <limits>

namespace item_reader {

namespace {

int OneBased(qint64 zeroBased)
{
    return int(std::min<qint64>(zeroBased + 1, std::numeric_limits<int>::max()));
}

} // namespace

Reading ReadItems(const QString &text, std::stop_token stop)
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
        // The items whose key comes before the problem.
        const Collected collected = CollectItems(root, composer.topEntries(), construction);
        for (const CollectedItem &entry : collected.items)
            if (entry.notes.keyPlace < problem.place)
                reading.items.append(entry.item);
        return reading;
    } catch (const ReadingCancelled &) {
        return {};
    }
    if (stop.stop_requested())
        return {};
    Collected collected = CollectItems(root, composer.topEntries(), construction);
    Reading reading;
    reading.warnings = ItemWarnings(collected);
    reading.itemCount = KeptItemCount(collected);
    reading.items.reserve(collected.items.size());
    for (CollectedItem &entry : collected.items)
        reading.items.append(std::move(entry.item));
    return reading;
}

} // namespace item_reader
