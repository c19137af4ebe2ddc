#include "name_checks.h"

#include "game/game_names.h"
#include "game/server_reading.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <bit>

namespace game {

namespace {

class Words
{
    Q_DECLARE_TR_FUNCTIONS(GameNames)
public:
    // "；是不是 A、B 或 C？", or nothing without suggestions.
    static QString Suggestion(const QStringList &names)
    {
        if (names.isEmpty())
            return {};
        QString joined = names.last();
        if (names.size() > 1)
            joined = tr("%1 或 %2").arg(names.mid(0, names.size() - 1).join(tr("、")), names.last());
        return tr("；是不是 %1？").arg(joined);
    }
};

// Each suggested name with the player's name for it, where the installed game has one:
// "GOLDEN_SWORD（金剑）". `find` gives the game's item or enchantment a name stands for.
template<typename Find>
QStringList WithLocalNames(const QStringList &names, const LocalNames *local, Find find, bool items)
{
    if (!local)
        return names;
    QStringList shown;
    for (const QString &name : names) {
        const GameName *known = find(name);
        const QString own = !known ? QString() : items ? local->item(*known) : local->enchantment(*known);
        // A name the same as the suggestion's (English names in an English game) adds nothing.
        shown.append(own.isEmpty() || own.compare(name, Qt::CaseInsensitive) == 0
                         ? name
                         : Words::tr("%1（%2）").arg(name, own));
    }
    return shown;
}

QString Shown(const QString &text)
{
    return text.size() > 30 ? text.left(30) + u'…' : text;
}

// Why a name some release has is not in `release`'s: when it came or went.
QString OtherReleases(quint64 releases, int release)
{
    using Tables = GameTables;
    if (release < std::countr_zero(releases))
        return Words::tr("%1 起才有").arg(Tables::firstRelease(releases));
    if (release > 63 - std::countl_zero(releases))
        return Words::tr("只到 %1 为止").arg(Tables::lastRelease(releases));
    return Words::tr("只在 %1 到 %2 的部分版本中有").arg(Tables::firstRelease(releases), Tables::lastRelease(releases));
}

// The warning's words for an Id `release` lacks, or nothing when it has it.
QString IdMessage(const QString &written, int release, const LocalNames *local)
{
    const GameName *item = FindItem(written);
    if (item && item->in(release))
        return {};
    const QString version = GameTables::releases().value(release);
    // A former name's present one, a known item's nothing (it is right for other releases),
    // anything else the nearest names of the release.
    QStringList nearest;
    if (const FormerName *former = FindFormerItem(written)) {
        for (const QString &name : former->present)
            if (const GameName *now = FindItem(name); now && now->in(release) && nearest.isEmpty())
                nearest.append(name);
    } else if (!item) {
        nearest = NearestNames(ItemKey(written), ItemCandidates(release));
    }
    nearest = WithLocalNames(nearest, local, [](const QString &name) { return FindItem(name); }, true);
    if (item)
        return Words::tr("%1 不是 %2 的物品：%3").arg(Shown(written), version, OtherReleases(item->releases, release))
            + (nearest.isEmpty() ? Words::tr("。") : Words::Suggestion(nearest));
    if (nearest.isEmpty())
        return Words::tr("%1 不是 %2 的物品：游戏里没有这个名字。").arg(Shown(written), version);
    return Words::tr("%1 不是 %2 的物品").arg(Shown(written), version) + Words::Suggestion(nearest);
}

QString EnchantmentMessage(const QString &written, int release, const LocalNames *local)
{
    const GameName *enchantment = FindEnchantment(written, release);
    if (enchantment && enchantment->in(release))
        return {};
    const QString version = GameTables::releases().value(release);
    const QString name = Shown(written);
    const EnchantmentStyle style = StyleOf(written);
    QStringList nearest;
    if (enchantment) {
        // Right for other releases; renamed by the game (sweeping, later sweeping_edge): the
        // release's own name for it.
        for (const Candidate &candidate : EnchantmentCandidates(release, style))
            if (candidate.key == EnchantmentKey(enchantment->display) && nearest.isEmpty())
                nearest.append(candidate.shown);
        nearest = WithLocalNames(
            nearest, local, [release](const QString &name) { return FindEnchantment(name, release); }, false);
        return Words::tr("附魔「%1」不是 %2 的附魔：%3").arg(name, version, OtherReleases(enchantment->releases, release))
            + (nearest.isEmpty() ? Words::tr("。") : Words::Suggestion(nearest));
    }
    // Near a name of the game: a slip. Far from all of them: an enchantment another plugin
    // adds (the form has a row for those), which is no mistake.
    nearest = NearestNames(EnchantmentKey(written), EnchantmentCandidates(release, style));
    if (nearest.isEmpty())
        return {};
    nearest = WithLocalNames(
            nearest, local, [release](const QString &name) { return FindEnchantment(name, release); }, false);
    return Words::tr("附魔「%1」不是 %2 的附魔").arg(name, version) + Words::Suggestion(nearest);
}

} // namespace

QList<item_reader::Warning> NameWarnings(const QList<item_reader::Item> &items, int release, std::stop_token stop,
                                         const LocalNames *local)
{
    QList<item_reader::Warning> warnings;
    // A text repeats its names: each is judged once.
    QHash<QString, QString> idMessages, enchantmentMessages;
    const auto judged = [release, local](QHash<QString, QString> &messages, const QString &written, auto judge) {
        auto it = messages.constFind(written);
        if (it == messages.cend())
            it = messages.insert(written, judge(written, release, local));
        return *it;
    };
    for (const item_reader::Item &item : items) {
        if (stop.stop_requested())
            return {};
        if (item.id) {
            const QString message = judged(idMessages, item.id->text, IdMessage);
            if (!message.isEmpty())
                warnings.append({item.id->line, message, item.id->column});
        }
        for (const item_reader::Enchantment &enchantment : item.enchantments) {
            if (enchantment.level.isNull())
                continue; // no "name:level" at all: the reader's own warning says so
            const QString message = judged(enchantmentMessages, enchantment.name, EnchantmentMessage);
            if (!message.isEmpty())
                warnings.append({enchantment.line, message, enchantment.column});
        }
    }
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const item_reader::Warning &a, const item_reader::Warning &b) { return a.line < b.line; });
    return warnings;
}

item_reader::Reading ReadItemsForGame(const QString &text, int release, std::stop_token stop,
                                      const LocalNames *local)
{
    item_reader::Reading reading = item_reader::ReadItems(text, stop, ServerReadingOf(release));
    if (reading.problem || stop.stop_requested())
        return reading;
    const QList<item_reader::Warning> names = NameWarnings(reading.items, release, stop, local);
    if (names.isEmpty())
        return reading;
    QList<item_reader::Warning> merged;
    merged.reserve(reading.warnings.size() + names.size());
    std::merge(reading.warnings.cbegin(), reading.warnings.cend(), names.cbegin(), names.cend(),
               std::back_inserter(merged),
               [](const item_reader::Warning &a, const item_reader::Warning &b) { return a.line < b.line; });
    reading.warnings = std::move(merged);
    return reading;
}

} // namespace game
