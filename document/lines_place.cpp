/*
 * Puts a fragment at the caret only at a line's start, otherwise after the caret's line, so no
 * line is split.
 */
#include "document/lines_place.h"

namespace document {

LinesPlace PlaceLines(qsizetype caret, qsizetype lineStart, qsizetype lineEnd, qsizetype end,
                      bool fragmentEndsWithBreak)
{
    LinesPlace place;
    if (caret == lineStart) {
        place.position = caret;
    } else if (lineEnd < end) {
        place.position = lineEnd + 1; // the next line's start
    } else {
        // The caret's line is the last, so the fragment needs a break of its own in front.
        place.position = end;
        place.breakBefore = true;
    }
    place.breakAfter = !fragmentEndsWithBreak && place.position < end;
    return place;
}

} // namespace document
