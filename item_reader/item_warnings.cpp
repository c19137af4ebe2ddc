/*
 * Turns what the collector gathered into the warnings the user sees: the root's shape, repeated
 * item keys, items with no settings or no Id, values swallowed by an anchor, enchantments whose
 * level is not a whole number or that were spaced, and Unbreakable or Repairable values that are
 * not booleans. ItemWarnings walks the items once, appending in each item's order, then sorts by
 * line and drops repeats. KeptItemCount only passes on the count the collector worked out.
 */
#include "item_reader/item_warnings.h"

#include "item_reader/translated.h"

#include "item_reader/scalar_types.h"

#include <QHash>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace item_reader {

namespace {

// Cuts to 30 UTF-16 units plus an ellipsis, so a 45-character code shows as its first 30 and "…".
QString Shown(const QString &text)
{
    return text.size() > 30 ? text.left(30) + u'…' : text;
}

// Accepts an optional sign and then one or more ASCII digits: "5" and "-3" pass, while "+", ""
// (also a null level) and "5a" fail; no range is checked.
bool WholeNumber(const QString &level)
{
    qsizetype i = !level.isEmpty() && (level[0] == u'+' || level[0] == u'-') ? 1 : 0;
    if (i == level.size())
        return false;
    for (; i < level.size(); ++i)
        if (level[i] < u'0' || level[i] > u'9')
            return false;
    return true;
}

// No warning for an absent option or one already read as a boolean; otherwise the message depends
// on whether the text is empty, is a boolean word (so it must have been quoted), or is something
// else.
void CheckOption(QList<Warning> &warnings, const char16_t *name, const std::optional<OptionValue> &option)
{
    if (!option || option->isBool)
        return;
    const QString key = QString::fromUtf16(name);
    QString message;
    if (option->text.isEmpty())
        message = ItemReader::tr("%1 后面没有值：请写 true 或 false。").arg(key);
    else if (BoolOf(option->text))
        message = ItemReader::tr("%1 的值「%2」加了引号，成了文字而不是真假值：请去掉引号，写 true 或 false。")
                      .arg(key, Shown(option->text));
    else
        message = ItemReader::tr("%1 的值「%2」不是 true 或 false：服务器不会按你的意思处理它。").arg(key, Shown(option->text));
    warnings.append({option->line, message, option->column});
}

} // namespace

// The list and text root warnings carry no column, since they concern the whole text.
QList<Warning> ItemWarnings(const Collected &collected)
{
    QList<Warning> warnings;
    if (collected.root == Collected::Root::List)
        warnings.append({collected.rootLine,
                         ItemReader::tr("整段文字是一个列表，不是「物品代号: 设置」的形式，服务器读不到任何物品："
                                        "技能行要写在某个物品的「Skills:」下面。")});
    else if (collected.root == Collected::Root::Text)
        warnings.append({collected.rootLine,
                         ItemReader::tr("整段文字只是一段文字，不是「物品代号: 设置」的形式，服务器读不到任何物品。")});

    QHash<QString, int> firstLines;
    for (const CollectedItem &entry : collected.items) {
        const Item &item = entry.item;
        const ItemNotes &notes = entry.notes;
        const QString code = Shown(item.code);
        // Adds one to the key's column so that it counts from 1, like the other warnings' columns.
        const int keyColumn = int(notes.keyPlace.column + 1);
        if (notes.keyForm) {
            const auto it = firstLines.constFind(*notes.keyForm);
            if (it == firstLines.cend())
                firstLines.insert(*notes.keyForm, item.firstLine);
            else
                warnings.append({item.firstLine,
                                 ItemReader::tr("物品代号「%1」在第 %2 行已经用过：服务器只保留最后一个，前面那个会被悄悄丢掉。")
                                     .arg(code, QString::number(*it)),
                                 keyColumn});
        }
        // An item that is not a mapping gets only the no-settings warning; the missing-Id check
        // runs just for mappings.
        if (!notes.isMapping)
            warnings.append({item.firstLine,
                             ItemReader::tr("物品「%1」下面没有设置（没有 Id）：代号后面要跟缩进的 Id:、Display: 等行，"
                                            "服务器会跳过这个物品。")
                                 .arg(code),
                             keyColumn});
        else if (!notes.hasId)
            warnings.append({item.firstLine,
                             ItemReader::tr("物品「%1」没有 Id（或 Id 是空的）：服务器不知道它是什么物品。").arg(code),
                             keyColumn});
        // Each swallowed note's message holds the key, which the warning quotes.
        for (const Warning &swallowed : notes.swallowedValues)
            warnings.append({swallowed.line,
                             ItemReader::tr("「%1」的值以 & 开头却没加引号：& 后面的字被当成了锚点名，值成了空的。"
                                            "请用单引号把整段文字括起来，例如 '&aName'。")
                                 .arg(swallowed.message),
                             swallowed.column});
        // Levels that pass WholeNumber need no warning.
        for (const Enchantment &enchantment : item.enchantments) {
            if (WholeNumber(enchantment.level))
                continue;
            // A null level shows the name alone; any other level shows "name:level", e.g.
            // "Sharpness:five", and an empty level shows "Sharpness:".
            const QString written = Shown(enchantment.name + (enchantment.level.isNull() ? QString() : u':' + enchantment.level));
            if (enchantment.level.isNull())
                warnings.append({enchantment.line,
                                 ItemReader::tr("附魔「%1」没有等级：请写成 Sharpness:5 这样的「名字:等级」。").arg(written),
                                 enchantment.column});
            else
                warnings.append({enchantment.line,
                                 ItemReader::tr("附魔「%1」的等级「%2」不是整数：请写成 Sharpness:5 这样的数字。")
                                     .arg(written, Shown(enchantment.level)),
                                 enchantment.column});
        }
        // The note's message holds the text as written, which is shortened before it is quoted.
        for (const Warning &spaced : notes.spacedEnchantments)
            warnings.append({spaced.line,
                             ItemReader::tr("附魔「%1」的冒号后面有空格，被读成了「键: 值」而不是一条附魔：请去掉空格，写成 Sharpness:5。")
                                 .arg(Shown(spaced.message)),
                             spaced.column});
        CheckOption(warnings, u"Unbreakable", notes.unbreakable);
        CheckOption(warnings, u"Repairable", notes.repairable);
    }
    // The sort is stable and compares lines only, so warnings on one line keep the order in which
    // they were appended.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning &a, const Warning &b) { return a.line < b.line; });
    const auto same = [](const Warning &a, const Warning &b) { return a.line == b.line && a.message == b.message; };
    // Drops a warning only when it directly follows one with the same line and message; columns
    // are not compared.
    warnings.erase(std::unique(warnings.begin(), warnings.end(), same), warnings.end());
    return warnings;
}

// The collector already counted each distinct key once.
int KeptItemCount(const Collected &collected)
{
    return collected.keptCount;
}

} // namespace item_reader
