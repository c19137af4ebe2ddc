#pragma once
// libyaml turning a text into events and nothing more: the floor the item reader and
// `--check` are measured against.

#include <yaml.h>

namespace bench {

// Runs parser (its input set) to the end of the stream, each event dropped as soon as it
// is made; false when libyaml stops. Deletes the parser.
bool ParseToEvents(yaml_parser_t *parser);

} // namespace bench
