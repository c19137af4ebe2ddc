#include "item_editor/item_tooltip.h"

#include "item_editor/formatting_codes.h"
#include "game/game_names.h"
#include "game/local_names.h"
#include "item_reader/read_items.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace item_editor {

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kAqua(0x55, 0xFF, 0xFF);
const QColor kDarkPurple(0xAA, 0x00, 0xAA);
const QColor kGrey(0xAA, 0xAA, 0xAA);
const QColor kRed(0xFF, 0x55, 0x55);
const QColor kBlue(0x55, 0x55, 0xFF);

bool isCurse(const game::GameName &enchantment)
{
    return enchantment.name == u"binding_curse" || enchantment.name == u"vanishing_curse";
}

// Without a display name the game shows the item's own name; for an Id it does not know,
// the code stands in for it.
const game::GameName *KnownItem(const item_reader::Item &item, int release)
{
    const game::GameName *known = item.id ? game::FindItem(item.id->text) : nullptr;
    return known && known->in(release) ? known : nullptr;
}

QString ItemName(const item_reader::Item &item, int release, const game::LocalNames *local)
{
    if (item.display)
        return *item.display;
    if (const game::GameName *known = KnownItem(item, release)) {
        const QString own = local ? local->item(*known) : QString();
        return own.isEmpty() ? known->display : own;
    }
    return item.code;
}

// The name an enchantment the game knows is shown by: the enchantment list's (its texts
// are the names the user picks from) unless the installed game names it, except Curse of Vanishing, which the list calls
// 消失组织 (a slip of the form's) and the game 消失诅咒.
QString ShownName(const game::GameName &known, const QHash<QString, QString> &listNames,
                  const game::LocalNames *local)
{
    if (const QString own = local ? local->enchantment(known) : QString(); !own.isEmpty())
        return own;
    if (known.name == u"vanishing_curse")
        return QCoreApplication::translate("ItemPreview", "消失诅咒");
    return listNames.value(game::EnchantmentKey(known.display),
                           listNames.value(game::EnchantmentKey(known.name), known.display));
}

} // namespace

QString GameLevel(QStringView level, int maximum)
{
    bool whole = false;
    const int value = level.trimmed().toInt(&whole);
    if (!whole)
        return level.toString();
    if (value == 1 && maximum == 1)
        return {};
    if (value >= 1 && value <= 10)
        return RomanLevel(QString::number(value));
    return u"enchantment.level."_s + QString::number(value);
}

QStringList ForeignEnchantments(const item_reader::Item &item, int release)
{
    QStringList names;
    for (const item_reader::Enchantment &enchantment : item.enchantments) {
        const game::GameName *known = game::FindEnchantment(enchantment.name, release);
        if ((!known || !known->in(release)) && !names.contains(enchantment.name))
            names.append(enchantment.name);
    }
    return names;
}

QString GameItemId(const item_reader::Item &item, int release)
{
    const game::GameName *known = KnownItem(item, release);
    return known ? known->name.toLower() : QString();
}

QList<TooltipLine> ItemTooltip(const item_reader::Item &item, const QHash<QString, QString> &listNames, int release,
                               const game::LocalNames *local)
{
    QList<TooltipLine> lines;
    // Only a name given by Display is italic: the game draws its own names upright.
    lines.append({ItemName(item, release, local), item.enchantments.isEmpty() ? kWhite : kAqua, item.display.has_value()});
    for (const item_reader::Enchantment &enchantment : item.enchantments) {
        const game::GameName *known = game::FindEnchantment(enchantment.name, release);
        if (known && !known->in(release))
            known = nullptr;
        const QString name = known ? ShownName(*known, listNames, local) : enchantment.name;
        const QString level = known ? GameLevel(enchantment.level, known->maximum) : RomanLevel(enchantment.level);
        lines.append({level.isEmpty() ? name : name + u' ' + level, known && isCurse(*known) ? kRed : kGrey, false});
    }
    for (const QString &lore : item.lore)
        lines.append({lore, kDarkPurple, true});
    if (item.unbreakable)
        lines.append({QCoreApplication::translate("ItemPreview", "无法破坏"), kBlue, false});
    return lines;
}

} // namespace item_editor
