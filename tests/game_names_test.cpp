// The game's names against what is written: Ids and enchantment names right, mistyped, in
// another case, with a prefix, from before 1.13, and too new or too old for the release
// chosen; each with the warning it gets. Also the tables' own consistency.

#include "game/game_names.h"
#include "game/game_tables.h"
#include "game/name_checks.h"
#include "item_editor/fragments.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An unknown version stops the run, so a mistyped version in a data row cannot quietly check
// release -1.
int Release(const QString &version)
{
    const int release = game::GameTables::instance().releaseIndex(version);
    if (release < 0)
        qFatal("no release %s in the tables", qPrintable(version));
    return release;
}

// The warnings one item with this Id and these enchantment lines gets.
QStringList WarningsFor(const QString &version, const QString &id, const QStringList &enchantments = {})
{
    // Lines end in CRLF, and the Enchantments key is written even when the list is empty.
    QString text = u"demo:\r\n  Id: "_s + id + u"\r\n  Enchantments:\r\n"_s;
    for (const QString &enchantment : enchantments)
        text += u"  - "_s + enchantment + u"\r\n"_s;
    // A text that does not load stops the test; otherwise only the warning messages are kept, in
    // the reading's order.
    const item_reader::Reading reading = game::ReadItemsForGame(text, Release(version));
    if (reading.problem)
        qFatal("the test's text does not load: %s", qPrintable(reading.problem->message));
    QStringList messages;
    for (const item_reader::Warning &warning : reading.warnings)
        messages.append(warning.message);
    return messages;
}

} // namespace

class GameNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releasesAreNamedAsTheServerIs()
    {
        const game::GameTables &tables = game::GameTables::instance();
        QCOMPARE(tables.releases().first(), u"1.13"_s);
        // "1.21.0" and "1.21" are one release, while versions before 1.13, near misses such as
        // "1.21.40" and the empty text give -1.
        QCOMPARE(tables.releaseIndex(u"1.21.4"), int(tables.releases().indexOf(u"1.21.4"_s)));
        QCOMPARE(tables.releaseIndex(u"1.21.0"), tables.releaseIndex(u"1.21"));
        QCOMPARE(tables.releaseIndex(u"1.12.2"), -1);
        QCOMPARE(tables.releaseIndex(u"1.21.40"), -1);
        QCOMPARE(tables.releaseIndex(u""), -1);
    }

    void formerNamesStandForNamesOfTheGame()
    {
        const game::GameTables &tables = game::GameTables::instance();
        // Each name a former name points to must exist; enchantments are checked in the newest
        // release.
        for (const game::FormerName &former : tables.formerItems())
            for (const QString &present : former.present)
                QVERIFY2(game::FindItem(present), qPrintable(former.name + u" → "_s + present));
        for (const game::FormerName &former : tables.formerEnchantments())
            for (const QString &present : former.present)
                QVERIFY2(game::FindEnchantment(present, tables.newestRelease()),
                         qPrintable(former.name + u" → "_s + present));
    }

    void ids_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("warning"); // empty: none

        QTest::newRow("right") << u"1.21.4"_s << u"DIAMOND_SWORD"_s << QString();
        QTest::newRow("other case") << u"1.21.4"_s << u"diamond_sword"_s << QString();
        QTest::newRow("prefix") << u"1.21.4"_s << u"minecraft:diamond_sword"_s << QString();
        QTest::newRow("prefix in capitals") << u"1.21.4"_s << u"MINECRAFT:DIAMOND_SWORD"_s << QString();
        // Quotes are dropped and spaces match underscores.
        QTest::newRow("spaces for underscores") << u"1.21.4"_s << u"'Diamond Sword'"_s << QString();
        QTest::newRow("quoted") << u"1.21.4"_s << u"\"GOLDEN_SWORD\""_s << QString();
        QTest::newRow("mistyped") << u"1.21.4"_s << u"DIAMOND_SWORDD"_s
                                  << u"DIAMOND_SWORDD 不是 1.21.4 的物品；是不是 DIAMOND_SWORD？"_s;
        QTest::newRow("mistyped, several near")
            << u"1.21.4"_s << u"IRON_AXES"_s << u"IRON_AXES 不是 1.21.4 的物品；是不是 IRON_AXE？"_s;
        QTest::newRow("renamed in 1.13") << u"1.21.4"_s << u"GOLD_SWORD"_s
                                         << u"GOLD_SWORD 不是 1.21.4 的物品；是不是 GOLDEN_SWORD？"_s;
        QTest::newRow("renamed in 1.13, far from the new name")
            << u"1.21.4"_s << u"WATCH"_s << u"WATCH 不是 1.21.4 的物品；是不是 CLOCK？"_s;
        // A name too new gives the first release that has it; one that is gone gives its last
        // release and its replacement.
        QTest::newRow("too new") << u"1.20.4"_s << u"MACE"_s << u"MACE 不是 1.20.4 的物品：1.20.5 起才有。"_s;
        QTest::newRow("new enough") << u"1.21.4"_s << u"MACE"_s << QString();
        QTest::newRow("gone") << u"1.21.4"_s << u"GRASS"_s
                              << u"GRASS 不是 1.21.4 的物品：只到 1.20.2 为止；是不是 SHORT_GRASS？"_s;
        QTest::newRow("not gone yet") << u"1.20.2"_s << u"GRASS"_s << QString();
        QTest::newRow("nothing near") << u"1.21.4"_s << u"QWERTYUIOP"_s
                                      << u"QWERTYUIOP 不是 1.21.4 的物品：游戏里没有这个名字。"_s;
        // Numeric ids from before 1.13 are not looked up and get the same warning as an unknown
        // name.
        QTest::newRow("a number") << u"1.21.4"_s << u"276"_s << u"276 不是 1.21.4 的物品：游戏里没有这个名字。"_s;
    }

    void ids()
    {
        QFETCH(QString, version);
        QFETCH(QString, id);
        QFETCH(QString, warning);
        // Each row expects at most one warning, so the whole list is compared.
        QCOMPARE(WarningsFor(version, id), warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    void enchantments_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("warning"); // empty: none

        const QString v = u"1.21.4"_s;
        QTest::newRow("English name") << v << u"Sharpness:5"_s << QString();
        QTest::newRow("game's name") << v << u"sharpness:5"_s << QString();
        QTest::newRow("capitals") << v << u"SHARPNESS:5"_s << QString();
        QTest::newRow("prefix") << v << u"minecraft:sharpness:5"_s << QString();
        QTest::newRow("English name of several words") << v << u"Bane of Arthropods:3"_s << QString();
        QTest::newRow("game's name of several words") << v << u"bane_of_arthropods:3"_s << QString();
        QTest::newRow("the list's own spelling") << v << u"AquaAffinity:1"_s << QString();
        QTest::newRow("former constant") << v << u"DAMAGE_ALL:5"_s << QString();
        QTest::newRow("former constant, other case") << v << u"loot_bonus_blocks:3"_s << QString();
        // The level is not compared with the enchantment's maximum, so 255 gives no warning.
        QTest::newRow("level above the maximum") << v << u"Sharpness:255"_s << QString();
        QTest::newRow("mistyped English name")
            << v << u"Sharpnes:5"_s << u"附魔「Sharpnes」不是 1.21.4 的附魔；是不是 Sharpness？"_s;
        QTest::newRow("mistyped game's name")
            << v << u"fire_aspct:2"_s << u"附魔「fire_aspct」不是 1.21.4 的附魔；是不是 fire_aspect？"_s;
        QTest::newRow("mistyped constant")
            << v << u"DAMAGE_AL:5"_s << u"附魔「DAMAGE_AL」不是 1.21.4 的附魔；是不是 DAMAGE_ALL？"_s;
        QTest::newRow("too new") << u"1.20.4"_s << u"wind_burst:1"_s
                                 << u"附魔「wind_burst」不是 1.20.4 的附魔：1.20.5 起才有。"_s;
        QTest::newRow("renamed by the game")
            << v << u"sweeping:3"_s << u"附魔「sweeping」不是 1.21.4 的附魔：只到 1.20.4 为止；是不是 sweeping_edge？"_s;
        QTest::newRow("not yet renamed") << u"1.20.4"_s << u"sweeping:3"_s << QString();
        // Far from every name of the game: another plugin's enchantment, no slip.
        QTest::newRow("another plugin's: nothing near") << v << u"Levitation:2"_s << QString();
        QTest::newRow("another plugin's, the form's example") << v << u"Sparkle:1"_s << QString();
        QTest::newRow("another plugin's, in Chinese") << v << u"雷霆之怒:5"_s << QString();
        // Without a level the reader's own warning speaks of the line.
        QTest::newRow("no level") << v << u"Sharpnes"_s << u"附魔「Sharpnes」没有等级：请写成 Sharpness:5 这样的「名字:等级」。"_s;
    }

    void enchantments()
    {
        QFETCH(QString, version);
        QFETCH(QString, line);
        QFETCH(QString, warning);
        // DIAMOND_SWORD is valid in every release tested, so any warning comes from the
        // enchantment line.
        QCOMPARE(WarningsFor(version, u"DIAMOND_SWORD"_s, {line}),
                 warning.isEmpty() ? QStringList() : QStringList{warning});
    }

    // Every key of the editor's enchantment list, and every former constant the server's API
    // had, in every release that has the enchantment.
    void theListsKeysAndTheFormerConstantsAreKnown()
    {
        const game::GameTables &tables = game::GameTables::instance();
        for (int release = 0; release <= tables.newestRelease(); ++release) {
            QStringList lines;
            // The editor's list has 27 positions, each turned into a line at level 1.
            for (int position = 0; position < 27; ++position)
                lines.append(item_editor::EnchantmentKey(position).toString() + u":1"_s);
            for (const game::FormerName &former : tables.formerEnchantments())
                if (game::FindEnchantment(former.name, release)->in(release))
                    lines.append(former.name + u":1"_s);
            // STONE is a valid id throughout, so an empty list means every key and constant was
            // accepted.
            QCOMPARE(WarningsFor(tables.releases()[release], u"STONE"_s, lines), QStringList());
        }
    }

    // The warnings sit at the values, among the reader's own by line, and the text still loads.
    void warningsSitAtTheValues()
    {
        const QString text = u"a: \r\n  Id: DIAMOND_SWORDD\r\n  Display: '&6A'\r\n"
                             u"  Enchantments:\r\n  - Sharpness:x\r\n  - Sharpnes:5\r\n"
                             u"b: \r\n  Id:   'gold sword'\r\n"_s;
        const item_reader::Reading reading = game::ReadItemsForGame(text, Release(u"1.21.4"_s));
        QVERIFY(!reading.problem);
        QCOMPARE(reading.itemCount, 2);
        QList<std::pair<int, int>> places;
        for (const item_reader::Warning &warning : reading.warnings)
            places.append({warning.line, warning.column});
        // Places are 1-based: "  Id: DIAMOND_SWORDD" has its value at column 7, "  - " puts list
        // values at column 5, and "  Id:   'gold sword'" puts the quote at column 9. The reader's
        // own warning for "Sharpness:x" falls in line order among the name warnings.
        QCOMPARE(places, (QList<std::pair<int, int>>{{2, 7}, {5, 5}, {6, 5}, {8, 9}}));
        // Item b's id loses its quotes, its space becomes an underscore, and the former name
        // GOLD_SWORD leads to GOLDEN_SWORD.
        QVERIFY(reading.warnings[3].message.startsWith(u"gold sword 不是 1.21.4 的物品；是不是 GOLDEN_SWORD"_s));
    }

    // The word-at-a-time distance against the plain table: empty and one-character texts,
    // keys of 63, 64 and 65 characters (65 is past a machine word), repeated, Chinese and
    // astral characters, and seeded random slips in the game's own names.
    void keyDistanceIsTheEditDistance()
    {
        QList<QPair<QString, QString>> pairs = {
            {u""_s, u"AXE"_s},
            {u"A"_s, u""_s},
            {u"A"_s, u"A"_s},
            {u"AB"_s, u"BA"_s},
            {u"kitten"_s, u"sitting"_s},
            {u"AAAAB"_s, u"BAAAA"_s},
            {u"雷霆之怒"_s, u"雷霆怒"_s},
            {u"😀_X"_s, u"X_😀"_s},
            {QString(63, u'A'), QString(62, u'A') + u'B'},
            {QString(64, u'A'), u'B' + QString(64, u'A')},
            {QString(64, u'A') + u'B', QString(65, u'A')},
        };
        const std::vector<game::Candidate> &names = game::ItemCandidates(Release(u"1.21.4"_s));
        const QString letters = u"ABEIORST_Z2雷"_s;
        // A fixed seed tests the same 400 names on every run, so a failure repeats.
        QRandomGenerator random(20261214);
        for (int n = 0; n < 400; ++n) {
            const QString name = names[random.bounded(int(names.size()))].key;
            QString slipped = name;
            // From zero to three slips; zero leaves the name as it is.
            for (int slips = random.bounded(4); slips > 0; --slips) {
                // The position may be the end of the name, so an insert can append.
                const int at = random.bounded(int(slipped.size()) + 1);
                const QChar letter = letters[random.bounded(int(letters.size()))];
                switch (random.bounded(3)) {
                case 0:
                    slipped.insert(at, letter);
                    break;
                case 1:
                    slipped.remove(at, 1);
                    break;
                default:
                    slipped.replace(at, 1, letter);
                }
            }
            // Each slipped key is paired with its own name and with a random one, giving both near
            // and far pairs.
            pairs.append({slipped, name});
            pairs.append({slipped, names[random.bounded(int(names.size()))].key});
        }
        for (const auto &[key, name] : pairs) {
            const game::KeyDistance fromKey(key);
            // Bound 0 allows only an exact match; 1000 exceeds every length here, so it tests the
            // distance without a bound.
            for (int bound : {0, 1, 2, 5, 1000}) {
                QVERIFY2(fromKey.to(name, bound) == game::EditDistance(key, name, bound),
                         qPrintable(u"%1 → %2 within %3: %4, the table %5"_s.arg(key, name)
                                        .arg(bound)
                                        .arg(fromKey.to(name, bound))
                                        .arg(game::EditDistance(key, name, bound))));
                // The nearest start of the name: the table's distance to each start, the least.
                int nearestStart = bound + 1;
                // Length 0 covers the empty start, whose distance is the key's length; for
                // "DIAMND" and "DIAMOND_SWORD" the start "DIAMOND" gives 1.
                for (qsizetype length = 0; length <= name.size(); ++length)
                    nearestStart = std::min(nearestStart, game::EditDistance(key, QStringView(name).first(length), bound));
                QVERIFY2(fromKey.toStartOf(name, bound) == nearestStart,
                         qPrintable(u"%1 → the start of %2 within %3: %4, the table %5"_s.arg(key, name)
                                        .arg(bound)
                                        .arg(fromKey.toStartOf(name, bound))
                                        .arg(nearestStart)));
            }
        }
    }

    void aTextThatDoesNotLoadGetsNoNameWarnings()
    {
        // Release 0 is 1.13; the unclosed "[" stops loading, so NOPE_NOPE gets no warning either.
        const item_reader::Reading reading = game::ReadItemsForGame(u"a:\r\n  Id: NOPE_NOPE\r\n b: [\r\n"_s, 0);
        QVERIFY(reading.problem);
        QVERIFY(reading.warnings.isEmpty());
    }
};

// The tests use no widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(GameNamesTest)
#include "game_names_test.moc"
