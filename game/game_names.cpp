/*
 * Looks up item and enchantment names as they are written by reducing them to keys, each without a
 * leading "minecraft:" in any case. A lazily built index maps keys to the GameTables entries, and
 * an enchantment answers to its game name, its English name or a former constant. Candidate lists
 * are built once per release, or per release and style, under a mutex and cached in a std::map, so
 * the references handed out stay valid.
 */
#include "game_names.h"

#include <QHash>
#include <map>
#include <mutex>

using namespace Qt::StringLiterals;

namespace game {

namespace {

QStringView WithoutPrefix(QStringView written)
{
    constexpr QStringView prefix = u"minecraft:";
    // The prefix is matched ignoring case: "MINECRAFT:stone" gives "stone".
    return written.startsWith(prefix, Qt::CaseInsensitive) ? written.sliced(prefix.size()) : written;
}

// The tables' names by their keys; built once.
struct Index {
    QHash<QString, const GameName *> items;
    QHash<QString, const FormerName *> formerItems;
    QMultiHash<QString, const GameName *> enchantments; // by game name, English name and former constant

    Index()
    {
        const GameTables &tables = GameTables::instance();
        for (const GameName &item : tables.items())
            items.insert(ItemKey(item.name), &item);
        for (const FormerName &former : tables.formerItems())
            formerItems.insert(ItemKey(former.name), &former);
        QHash<QString, const GameName *> byName;
        for (const GameName &enchantment : tables.enchantments()) {
            byName.insert(enchantment.name, &enchantment);
            enchantments.insert(EnchantmentKey(enchantment.name), &enchantment);
            // The display key is added only when it differs: "fire_aspect" and "Fire Aspect" both
            // give "fireaspect", which is stored once.
            if (EnchantmentKey(enchantment.display) != EnchantmentKey(enchantment.name))
                enchantments.insert(EnchantmentKey(enchantment.display), &enchantment);
        }
        // A former constant is linked to each of its present names that is a known enchantment;
        // the others are skipped.
        for (const FormerName &former : tables.formerEnchantments())
            for (const QString &present : former.present)
                if (const GameName *enchantment = byName.value(present))
                    enchantments.insert(EnchantmentKey(former.name), enchantment);
    }
};

const Index &TheIndex()
{
    // Built on the first call; C++ runs a function-local static's initialization once, even across
    // threads.
    static const Index index;
    return index;
}

} // namespace

QString ItemKey(QStringView written)
{
    // "minecraft:Diamond Sword" gives "DIAMOND_SWORD".
    QString key = WithoutPrefix(written).toString().toUpper();
    key.replace(u' ', u'_');
    return key;
}

QString EnchantmentKey(QStringView written)
{
    // "Fire_Aspect" and "fire aspect" both give "fireaspect".
    QString key = WithoutPrefix(written).toString().toLower();
    key.remove(u' ');
    key.remove(u'_');
    return key;
}

const GameName *FindItem(QStringView written)
{
    return TheIndex().items.value(ItemKey(written));
}

const FormerName *FindFormerItem(QStringView written)
{
    return TheIndex().formerItems.value(ItemKey(written));
}

const GameName *FindEnchantment(QStringView written, int release)
{
    const auto [first, last] = TheIndex().enchantments.equal_range(EnchantmentKey(written));
    const GameName *found = nullptr;
    // The first entry in the release wins; otherwise the last entry seen is returned, so a name
    // from another release is still found. An unknown key gives null.
    for (auto it = first; it != last; ++it) {
        if ((*it)->in(release))
            return *it;
        found = *it;
    }
    return found;
}

EnchantmentStyle StyleOf(QStringView written)
{
    const QStringView name = WithoutPrefix(written);
    bool lower = false, upper = false;
    for (QChar c : name) {
        lower = lower || c.isLower();
        upper = upper || c.isUpper();
    }
    // "FIRE_ASPECT" has upper-case letters and no lower-case ones, so it is a constant; "Fire
    // Aspect" is an English name; text with no letters counts as a game name.
    if (upper && !lower)
        return EnchantmentStyle::Constant;
    if (upper || name.contains(u' '))
        return EnchantmentStyle::EnglishName;
    return EnchantmentStyle::GameName;
}

const std::vector<Candidate> &ItemCandidates(int release)
{
    static std::mutex mutex;
    static std::map<int, std::vector<Candidate>> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find(release);
    if (it == cache.end()) {
        std::vector<Candidate> candidates;
        for (const GameName &item : GameTables::instance().items())
            if (item.in(release))
                candidates.push_back({ItemKey(item.name), item.name});
        it = cache.emplace(release, std::move(candidates)).first;
    }
    return it->second; // a map's elements stay where they are
}

const std::vector<Candidate> &EnchantmentCandidates(int release, EnchantmentStyle style)
{
    static std::mutex mutex;
    static std::map<std::pair<int, EnchantmentStyle>, std::vector<Candidate>> cache;
    const std::lock_guard lock(mutex);
    auto it = cache.find({release, style});
    if (it == cache.end()) {
        const GameTables &tables = GameTables::instance();
        std::vector<Candidate> candidates;
        if (style == EnchantmentStyle::Constant) {
            // Constants are offered only where their first present name is an enchantment of this
            // release.
            for (const FormerName &former : tables.formerEnchantments())
                if (const GameName *enchantment = FindEnchantment(former.present.value(0), release);
                    enchantment && enchantment->in(release))
                    candidates.push_back({EnchantmentKey(former.name), former.name});
        }
        for (const GameName &enchantment : tables.enchantments()) {
            if (!enchantment.in(release))
                continue;
            const QString &shown = style == EnchantmentStyle::EnglishName ? enchantment.display
                                 : style == EnchantmentStyle::Constant   ? enchantment.name.toUpper()
                                                                         : enchantment.name;
            // Each enchantment gives two candidates, keyed by its name and by its display, both
            // showing the style's spelling.
            candidates.push_back({EnchantmentKey(enchantment.name), shown});
            candidates.push_back({EnchantmentKey(enchantment.display), shown});
        }
        it = cache.emplace(std::pair(release, style), std::move(candidates)).first;
    }
    return it->second;
}

QStringList ItemNames(int release)
{
    QStringList names;
    for (const GameName &item : GameTables::instance().items())
        if (item.in(release))
            names.append(item.name);
    // QStringList::sort compares case-sensitively by default.
    names.sort();
    return names;
}

QStringList EnchantmentNames(int release)
{
    QStringList names;
    for (const GameName &enchantment : GameTables::instance().enchantments())
        if (enchantment.in(release) && !names.contains(enchantment.display))
            names.append(enchantment.display);
    names.sort();
    return names;
}

} // namespace game
