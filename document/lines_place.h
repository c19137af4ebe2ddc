#pragma once
// Where a fragment of whole lines goes when it is put in at the caret: never inside a
// line, so that no line the user wrote is split.

#include <QtGlobal>

namespace document {

struct LinesPlace {
    qsizetype position = 0;  // where the fragment goes, in the document's characters
    bool breakBefore = false; // a line break first: the caret's line is the last and not empty
    bool breakAfter = false;  // a line break after a fragment that has none of its own, as
                              // text follows it
};

// Positions count a line break as one character, as QTextDocument does. `caret` lies in
// the line from `lineStart` to `lineEnd` (before its break); `end` is the text's end. At a
// line's start the fragment goes at the caret; elsewhere after the caret's line.
LinesPlace PlaceLines(qsizetype caret, qsizetype lineStart, qsizetype lineEnd, qsizetype end,
                      bool fragmentEndsWithBreak);

} // namespace document
