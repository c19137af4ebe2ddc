#pragma once
// What a refusal means, in plain Chinese for a server's administrator, with what to do.

#include "item_reader/finding.h"
#include "item_reader/yaml_events.h"

#include <QString>

namespace item_reader {

// What the text holds around the place of the problem.
struct Surroundings {
    char32_t character = 0;          // the character at the place (0 at the text's end)
    bool afterSingleQuoted = false;  // the place is just after a single-quoted text's closing quote
};

QString ExplainFailure(const ParseFailure &failure, const Surroundings &around);
QString ExplainFinding(const Finding &finding);

} // namespace item_reader
