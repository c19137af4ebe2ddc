#pragma once
// How the server of each release reads a plugin's configuration file: the way it reads
// (Yaml.load before 1.18.1, compose with comments into sections from 1.18.1), the
// SnakeYAML it bundles (2.2 from 1.20.5) and how deep it lets lists and mappings nest
// (100 from 1.21.3, 50 before).

#include "item_reader/read_items.h"

namespace game {

// `release`: an index into GameTables::releases(); -1 or past the end: the newest.
item_reader::ServerReading ServerReadingOf(int release);

} // namespace game
