#pragma once
// The smallest text found that still shows a fault: whole lines dropped first, then
// single characters (never half a surrogate pair), while the fault stays.

#include <QString>
#include <functional>

namespace reference {

// keeps(candidate): the candidate still shows the fault. At most `tries` candidates.
QString ShrinkText(const QString &text, const std::function<bool(const QString &)> &keeps, int tries = 2000);

} // namespace reference
