#pragma once
// Line breaks as the clipboard and saved files get them.

#include <QString>

namespace document {

// The text with every line break (CR LF, a lone CR or LF, U+2028, U+2029) as CR LF, in
// its own buffer (a text without a break to expand is not copied). Any thread.
QString WithCrLfBreaks(QString text);

} // namespace document
