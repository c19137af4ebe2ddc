#pragma once
// The words the verdict line and the command line share for a text that loads.

#include <QString>

namespace item_reader {

// "可以粘贴：N 个物品", with "，M 个提醒" when there are warnings.
QString LoadsVerdict(int items, int warnings);

} // namespace item_reader
