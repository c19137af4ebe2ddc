#pragma once
// A place where the server's reader refuses the text, and why, in the window's words.

#include "item_reader/finding.h"
#include "item_reader/place.h"
#include "item_reader/yaml_events.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace item_reader {

struct Refusal {
    Place place;
    QString message;
};

// libyaml's stop, placed as the reader places it; the last scalar read before it tells
// whether it sits right after a single-quoted text.
Refusal RefusalOf(const ParseFailure &failure, QByteArrayView utf8, const std::optional<Event> &lastScalar);
Refusal RefusalOf(const Finding &finding);

} // namespace item_reader
