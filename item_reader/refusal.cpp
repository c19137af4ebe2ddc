#include "item_reader/refusal.h"

#include "item_reader/messages.h"
#include "item_reader/source_text.h"

#include <algorithm>

namespace item_reader {

Refusal RefusalOf(const ParseFailure &failure, QByteArrayView utf8, const std::optional<Event> &lastScalar)
{
    Refusal refusal;
    if (failure.stage == ParseFailure::Stage::Reader) {
        refusal.place = PlaceOf(utf8, failure.byteOffset);
    } else {
        // At the end of a text without a final line break libyaml moves on to a new line;
        // the reader stays where the text ends.
        refusal.place = std::min(failure.place, PlaceOf(utf8, utf8.size()));
        // libyaml points at the backslash, the reader at the character after it.
        if (failure.problem == "found unknown escape character")
            ++refusal.place.column;
    }
    Surroundings around;
    around.character = CharacterAt(utf8, refusal.place);
    around.afterSingleQuoted =
        lastScalar && lastScalar->style == ScalarStyle::SingleQuoted && lastScalar->end == refusal.place;
    refusal.message = ExplainFailure(failure, around);
    return refusal;
}

Refusal RefusalOf(const Finding &finding)
{
    return Refusal{finding.place, ExplainFinding(finding)};
}

} // namespace item_reader
