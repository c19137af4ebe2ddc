/*
 * Maps a release index to the server's reading settings by comparing it with the indices of the
 * releases where each setting changed.
 */
#include "game/server_reading.h"

#include "game/game_tables.h"

namespace game {

item_reader::ServerReading ServerReadingOf(int release)
{
    if (release < 0 || release > GameTables::newestRelease())
        release = GameTables::newestRelease();
    const auto since = [release](QStringView version) {
        const int first = GameTables::releaseIndex(version);
        // A threshold missing from versions.txt gives -1, which leaves its setting off.
        return first >= 0 && release >= first;
    };
    item_reader::ServerReading way;
    way.composeWithComments = since(u"1.18.1");
    way.snakeYaml2 = since(u"1.20.5");
    way.nestingLimit = since(u"1.21.3") ? 100 : 50;
    return way;
}

} // namespace game
