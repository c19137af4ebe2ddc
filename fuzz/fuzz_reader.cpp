// Any text, read as the server reads it (with the game's names checked) and listed as the
// problems list lists it: no crash, no hang, nothing a sanitizer reports. The first byte
// picks the game's release, so that every release's names and every way of reading are
// reached (Yaml.load before 1.18.1, compose with comments after, SnakeYAML 2.2's refusals).

#include "game/game_tables.h"
#include "game/name_checks.h"
#include "item_reader/findings.h"
#include "item_reader/read_items.h"

#include <QString>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const game::GameTables &tables = game::GameTables::instance();
    const int release = int(data[0] % tables.releases().size());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const item_reader::Reading reading = game::ReadItemsForGame(text, release);
    const QList<item_reader::Finding> findings = item_reader::Findings(reading);
    // A text that loads has no problem and an item count; one that does not, a place.
    if (reading.problem && (reading.problem->mark.line < 1 || reading.problem->mark.column < 1))
        __builtin_trap();
    return findings.size() < 0; // always 0: the findings are used
}
