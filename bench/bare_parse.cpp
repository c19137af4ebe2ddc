/*
 * Pulls libyaml's events one by one and frees each at once, until the stream ends or libyaml
 * fails, then frees the parser.
 */
#include "bench/bare_parse.h"

namespace bench {

bool ParseToEvents(yaml_parser_t *parser)
{
    bool ended = false;
    yaml_event_t event;
    while (!ended && yaml_parser_parse(parser, &event)) {
        ended = event.type == YAML_STREAM_END_EVENT;
        yaml_event_delete(&event);
    }
    yaml_parser_delete(parser);
    return ended;
}

} // namespace bench
