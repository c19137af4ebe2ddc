#pragma once
// What a stop means, in plain Chinese for a server's administrator, with what to do.

#include "item_reader/yaml_stop.h"

#include <QString>

namespace item_reader {

QString ExplainStop(const YamlStop &stop);

} // namespace item_reader
