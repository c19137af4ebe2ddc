/*
 * Builds the verdict text: %n gives the item count, which selects the plural form, and %1 gives
 * the warning count.
 */
#include "item_reader/verdict_words.h"

#include <QCoreApplication>

namespace item_reader {

QString LoadsVerdict(int items, int warnings)
{
    if (warnings == 0)
        return QCoreApplication::translate("Verdict", "可以粘贴：%n 个物品", nullptr, items);
    return QCoreApplication::translate("Verdict", "可以粘贴：%n 个物品，%1 个提醒", nullptr, items).arg(warnings);
}

} // namespace item_reader
