#pragma once
// The game's names as the tables in resources/game/ hold them (compiled in): the releases
// from 1.13 on, oldest first, and every item and enchantment with the releases that have
// it. Read once, on first use, from any thread.

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace game {

// An item or an enchantment of the game.
struct GameName {
    QString name;       // the game's: DIAMOND_SWORD (items), sharpness (enchantments)
    QString display;    // its English name in the game: Diamond Sword, Sharpness
    int maximum = 0;    // an item's durability (0: none), an enchantment's highest level
    quint64 releases = 0; // bit i: versions()[i] has it
    bool in(int release) const { return release >= 0 && release < 64 && (releases >> release & 1); }
};

// A name the server's API used before (GOLD_SWORD, DAMAGE_ALL) and the game's name(s) it
// stands for now, the likeliest first.
struct FormerName {
    QString name;
    QStringList present;
};

class GameTables
{
public:
    // The names, read on first use: a few milliseconds, which the window leaves to the
    // check's own thread and to the first keystroke in a box that offers names.
    static const GameTables &instance();

    // The releases alone, read apart from the names: release names, oldest first: "1.13",
    // …, "1.21.4", ….
    static const QStringList &releases();
    static int newestRelease() { return int(releases().size()) - 1; }
    // The release a version names ("1.21.4"; "1.21.0" is "1.21"), or -1.
    static int releaseIndex(QStringView version);
    // The first and last release of the releases bits, as "1.20.5" and "26.1".
    static QString firstRelease(quint64 releases);
    static QString lastRelease(quint64 releases);

    const std::vector<GameName> &items() const { return m_items; }
    const std::vector<GameName> &enchantments() const { return m_enchantments; }
    const std::vector<FormerName> &formerItems() const { return m_formerItems; }
    const std::vector<FormerName> &formerEnchantments() const { return m_formerEnchantments; }

private:
    GameTables();
    static quint64 releasesOf(QStringView ranges);
    static std::vector<GameName> readNames(const QString &file);
    static std::vector<FormerName> readFormerNames(const QString &file);

    std::vector<GameName> m_items, m_enchantments;
    std::vector<FormerName> m_formerItems, m_formerEnchantments;
};

} // namespace game
