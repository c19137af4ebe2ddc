#include "item_editor/item_tooltip.h"

#include "item_editor/formatting_codes.h"
#include "item_reader/read_items.h"

#include <QCoreApplication>

namespace item_editor {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kAqua(0x55, 0xFF, 0xFF);
const QColor kDarkPurple(0xAA, 0x00, 0xAA);
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kRed(0xFF, 0x55, 0x55);
const QColor kBlue(0x55, 0x55, 0xFF);

bool isCurse(QStringView key)
{
    return key == u"Curse of Binding" || key == u"Curse of Vanishing";
}

} // namespace

QList<TooltipLine> ItemTooltip(const item_reader::Item &item, const QHash<QString, QString> &enchantmentNames)
{
    QList<TooltipLine> lines;
    // Without a display name the game shows the item's own name; the code stands in for it.
    lines.append({item.display.value_or(item.code), item.enchantments.isEmpty() ? kWhite : kAqua, true});
    for (const QString &lore : item.lore)
        lines.append({lore, kDarkPurple, true});
    for (const item_reader::Enchantment &enchantment : item.enchantments) {
        const QString name = enchantmentNames.value(enchantment.name, enchantment.name);
        lines.append({name + u' ' + RomanLevel(enchantment.level), isCurse(enchantment.name) ? kRed : kGrey, false});
    }
    if (item.unbreakable)
        lines.append({QCoreApplication::translate("ItemPreview", "无法破坏"), kBlue, false});
    return lines;
}

} // namespace item_editor
