// The installed game read as the window reads it: the version standing for the chosen
// release, the names in a language from its assets or its jar, the items' pictures, and
// every missing or damaged part giving no names and a note, never a crash.

#include "game/game_tables.h"
#include "game_folder_fixture.h"
#include "installed_game/game_folder.h"
#include "installed_game/installed_game.h"
#include "installed_game/installed_names.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using installed_game::ReadInstalledNames;

namespace {

// Turns a release name such as "1.21.4" into the index GameTables gives it, the form in which
// ReadInstalledNames, VersionFor and InstalledGame take a release.
int Release(const QString &name)
{
    return game::GameTables::releaseIndex(name);
}

// Makes the parent folders first, because QFile does not create missing directories; a failed open
// returns from this helper only, so the test records the failure but goes on.
void WriteJson(const QString &path, const QJsonObject &object)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(object).toJson());
}

// Truncate drops the old bytes entirely, so a shorter replacement leaves nothing of the earlier
// file behind its end.
void Overwrite(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

} // namespace

// Each slot builds its own game folder in a QTemporaryDir through the fixture, so no test depends
// on another's files or on a real installation.
class InstalledGameTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheNamesOfALanguage_data();
    void readsTheNamesOfALanguage();
    void choosesTheVersionOfTheRelease_data();
    void choosesTheVersionOfTheRelease();
    void missingOrDamagedPartsGiveANote_data();
    void missingOrDamagedPartsGiveANote();
    void readsInTheBackgroundWhenFirstAsked();
    void readsThePicturesShown();
};

// Chinese is read from the asset objects, English from the jar; the English row expects an empty
// QString for wheat, which is what items.value() returns when the key is absent.
void InstalledGameTest::readsTheNamesOfALanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sword");
    QTest::addColumn<QString>("wheat");
    QTest::addColumn<QString>("stone");
    QTest::addColumn<QString>("sharpness");
    QTest::newRow("Chinese, from the asset objects") << u"zh_cn"_s << u"钻石剑"_s << u"小麦"_s << u"石头"_s << u"锋利"_s;
    QTest::newRow("English, from the jar") << u"en_us"_s << u"Diamond Sword"_s << QString() << u"Stone"_s
                                           << u"Sharpness"_s;
}

void InstalledGameTest::readsTheNamesOfALanguage()
{
    QFETCH(QString, language);
    QTemporaryDir folder;
    test::MakeGameFolder(folder.path());
    // MakeGameFolder with no version argument builds the folder the 1.21.4 checks below expect.
    const installed_game::NamesReading reading = ReadInstalledNames(folder.path(), Release(u"1.21.4"_s), language);
    // On failure the note is printed as the message, so the reason names are missing shows in the
    // test log.
    QVERIFY2(reading.names, qPrintable(reading.note));
    QCOMPARE(reading.names->version, u"1.21.4"_s);
    QCOMPARE(reading.names->language, language);
    QTEST(reading.names->items.value(u"diamond_sword"_s), "sword");
    // An item's own name before its block's; a block's for a block's item.
    QTEST(reading.names->items.value(u"wheat"_s), "wheat");
    QTEST(reading.names->items.value(u"stone"_s), "stone");
    QTEST(reading.names->enchantments.value(u"sharpness"_s), "sharpness");
    // Keys with more after the id are no item's name.
    QVERIFY(!reading.names->items.contains(u"potion"_s));
    QVERIFY(!reading.names->items.contains(u"potion.effect.water"_s));
    QVERIFY(reading.note.contains(u"1.21.4"_s));
    // The jar of the version actually chosen is reported back alongside the names.
    QCOMPARE(reading.jar, test::JarPath(folder.path(), u"1.21.4"_s));
}

// Several versions installed: a vanilla release, a mod loader's version inheriting
// another release's assets and jar, a snapshot, and a folder without a description.
void InstalledGameTest::choosesTheVersionOfTheRelease_data()
{
    QTest::addColumn<QStringList>("installed"); // plain releases made with MakeGameFolder
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("assetIndex");
    QTest::addColumn<QString>("jarOf");

    // Row three installs only 1.20.1 besides the loader's version that inherits it, and expects
    // the plain release; row four leaves the inherited release out, so the loader's version cannot
    // be used and the newest plain release is taken.
    QTest::newRow("the release asked for") << QStringList{u"1.20.1"_s, u"1.21.4"_s} << u"1.20.1"_s << u"1.20.1"_s
                                           << u"test-1.20.1"_s << u"1.20.1"_s;
    QTest::newRow("not installed: the newest") << QStringList{u"1.20.1"_s, u"1.21.4"_s} << u"1.19"_s << u"1.21.4"_s
                                               << u"test-1.21.4"_s << u"1.21.4"_s;
    QTest::newRow("a mod loader's version of the release, after the release itself")
        << QStringList{u"1.20.1"_s} << u"1.20.1"_s << u"1.20.1"_s << u"test-1.20.1"_s << u"1.20.1"_s;
    QTest::newRow("a mod loader's version whose release is not installed: the newest")
        << QStringList{u"1.21.4"_s} << u"1.20.1"_s << u"1.21.4"_s << u"test-1.21.4"_s << u"1.21.4"_s;
}

void InstalledGameTest::choosesTheVersionOfTheRelease()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, asked);
    QTemporaryDir folder;
    // std::as_const keeps the range-for from detaching the implicitly shared QStringList.
    for (const QString &version : std::as_const(installed))
        test::MakeGameFolder(folder.path(), version);
    // A mod loader's version, inheriting 1.20.1; a snapshot; a folder with no description.
    WriteJson(folder.filePath(u"versions/1.20.1-forge-47.2.0/1.20.1-forge-47.2.0.json"_s),
              {{u"id"_s, u"1.20.1-forge-47.2.0"_s}, {u"inheritsFrom"_s, u"1.20.1"_s}});
    // A snapshot with its own asset index but no release it inherits from; the check at the end
    // expects it left out of the list.
    WriteJson(folder.filePath(u"versions/24w10a/24w10a.json"_s),
              {{u"id"_s, u"24w10a"_s}, {u"assetIndex"_s, QJsonObject{{u"id"_s, u"17"_s}}}});
    // A version folder with no JSON description at all, which must be skipped rather than break
    // the listing.
    QDir().mkpath(folder.filePath(u"versions/broken"_s));

    const QList<installed_game::InstalledVersion> versions = installed_game::InstalledVersions(folder.path());
    const std::optional<installed_game::InstalledVersion> chosen = installed_game::VersionFor(versions, Release(asked));
    // Every row has some release installed, so a version is always expected here.
    QVERIFY(chosen);
    QTEST(chosen->name, "version");
    QTEST(chosen->assetIndex, "assetIndex");
    QFETCH(QString, jarOf);
    QCOMPARE(chosen->jar, test::JarPath(folder.path(), jarOf));

    const auto forge = std::find_if(versions.cbegin(), versions.cend(),
                                    [](const auto &v) { return v.name == u"1.20.1-forge-47.2.0"; });
    // The loader's version is listed exactly when the release it inherits is installed.
    QCOMPARE(forge != versions.cend(), installed.contains(u"1.20.1"_s));
    if (forge != versions.cend()) {
        // It takes the release, asset index and jar of the version it inherits from, having none
        // of its own.
        QCOMPARE(forge->release, Release(u"1.20.1"_s));
        QCOMPARE(forge->assetIndex, u"test-1.20.1"_s);
        QCOMPARE(forge->jar, test::JarPath(folder.path(), u"1.20.1"_s));
    }
    QVERIFY(std::none_of(versions.cbegin(), versions.cend(),
                         [](const auto &v) { return v.name == u"24w10a" || v.name == u"broken"; }));
}

// Each row names a kind of damage, the language asked for, and text the note must contain.
void InstalledGameTest::missingOrDamagedPartsGiveANote_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("noteHolds");
    QTest::newRow("no game folder") << u"no folder"_s << u"zh_cn"_s << u"没有找到游戏文件夹"_s;
    QTest::newRow("no version installed") << u"no versions"_s << u"zh_cn"_s << u"没有安装正式版"_s;
    QTest::newRow("the index missing") << u"index missing"_s << u"zh_cn"_s << u"资源索引"_s;
    QTest::newRow("the index no JSON") << u"index damaged"_s << u"zh_cn"_s << u"资源索引"_s;
    QTest::newRow("the index without the language") << u"index without zh_cn"_s << u"zh_cn"_s << u"里没有 zh_cn"_s;
    QTest::newRow("the language object missing") << u"object missing"_s << u"zh_cn"_s << u"语言文件"_s;
    QTest::newRow("the language object changed") << u"object changed"_s << u"zh_cn"_s << u"语言文件"_s;
    QTest::newRow("the jar missing (English)") << u"jar missing"_s << u"en_us"_s << u"游戏文件"_s;
    QTest::newRow("the jar no zip (English)") << u"jar damaged"_s << u"en_us"_s << u"游戏文件"_s;
    QTest::newRow("the jar cut short (English)") << u"jar cut"_s << u"en_us"_s << u"游戏文件"_s;
}

void InstalledGameTest::missingOrDamagedPartsGiveANote()
{
    QFETCH(QString, damage);
    QFETCH(QString, language);
    QTemporaryDir temporary;
    // For "no folder" the path lies inside the temporary directory but is never created.
    const QString folder = damage == u"no folder" ? temporary.filePath(u"nowhere"_s) : temporary.path();
    // "no versions" leaves the folder existing but empty; every other row starts from a complete
    // game folder.
    if (damage != u"no versions" && damage != u"no folder")
        test::MakeGameFolder(folder);
    // The jar path is computed once, before any damage, for the three jar rows.
    const QString jar = test::JarPath(folder, u"1.21.4"_s);
    if (damage == u"index missing")
        QVERIFY(QFile::remove(test::IndexPath(folder, u"1.21.4"_s)));
    if (damage == u"index damaged")
        Overwrite(test::IndexPath(folder, u"1.21.4"_s), "{\"objects\": {");
    if (damage == u"index without zh_cn")
        WriteJson(test::IndexPath(folder, u"1.21.4"_s), {{u"objects"_s, QJsonObject()}});
    if (damage == u"object missing")
        QVERIFY(QFile::remove(test::ChineseObjectPath(folder)));
    if (damage == u"object changed")
        Overwrite(test::ChineseObjectPath(folder), test::ChineseLanguageFile().replace("钻石剑", "钻石刀"));
    if (damage == u"jar missing")
        QVERIFY(QFile::remove(jar));
    if (damage == u"jar damaged")
        Overwrite(jar, QByteArray(4096, 'x'));
    // The first half of the real jar: it starts like a valid archive but its end is missing.
    if (damage == u"jar cut") {
        QFile file(jar);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.close();
        Overwrite(jar, bytes.left(bytes.size() / 2));
    }
    // English rows reach the jar and Chinese rows the asset objects, so each damage is set for the
    // language that reads that part.
    const installed_game::NamesReading reading = ReadInstalledNames(folder, Release(u"1.21.4"_s), language);
    QVERIFY(!reading.names);
    QFETCH(QString, noteHolds);
    QVERIFY2(reading.note.contains(noteHolds), qPrintable(reading.note));
    // Whatever failed, the note must also say the shipped English names are used instead.
    QVERIFY2(reading.note.contains(u"自带的英文名称"_s), qPrintable(reading.note));
}

// Nothing is read until asked; the names come later, on the window's thread; a new
// release drops them and reads again.
void InstalledGameTest::readsInTheBackgroundWhenFirstAsked()
{
    QTemporaryDir folder;
    test::MakeGameFolder(folder.path(), u"1.20.1"_s);
    test::MakeGameFolder(folder.path(), u"1.21.4"_s);
    installed_game::InstalledGame game(u"zh_cn"_s, folder.path(), Release(u"1.21.4"_s));
    QSignalSpy read(&game, &installed_game::InstalledGame::namesRead);
    // Right after construction nothing has been read yet: no note and no names.
    QVERIFY(game.note().isEmpty());
    QVERIFY(!game.names());
    // namesRead arrives through the event loop, which QSignalSpy::wait runs for up to ten seconds.
    QVERIFY(read.wait(10000));
    QVERIFY(game.names());
    QCOMPARE(game.names()->version, u"1.21.4"_s);

    // Changing the release drops the old names at once, before the new reading finishes.
    game.setRelease(Release(u"1.20.1"_s));
    QVERIFY(!game.names());
    QVERIFY(read.wait(10000));
    QCOMPARE(game.names()->version, u"1.20.1"_s);

    // A missing folder still ends in namesRead, carrying no names and a note.
    game.setFolder(folder.filePath(u"elsewhere"_s));
    QVERIFY(read.wait(10000));
    QVERIFY(!game.names());
    QVERIFY(game.note().contains(u"没有找到游戏文件夹"_s));
}

void InstalledGameTest::readsThePicturesShown()
{
    QTemporaryDir folder;
    test::MakeGameFolder(folder.path());
    installed_game::InstalledGame game(u"zh_cn"_s, folder.path(), Release(u"1.21.4"_s));
    // Each picture actually read emits pictureRead once; stone never does.
    QSignalSpy shown(&game, &installed_game::InstalledGame::pictureRead);
    // Asked before the names are read: read after them.
    QVERIFY(game.picture(u"diamond_sword"_s).isNull());
    QVERIFY(game.picture(u"clock"_s).isNull());
    QVERIFY(game.picture(u"stone"_s).isNull());
    // Two signals: the sword and the clock, the stone having no picture of its own.
    QTRY_COMPARE_WITH_TIMEOUT(shown.size(), 2, 10000);
    const QImage sword = game.picture(u"diamond_sword"_s);
    QCOMPARE(sword.size(), QSize(16, 16));
    // The colour at the centre pixel is the one the fixture painted into the sword's texture.
    QCOMPARE(sword.pixelColor(8, 8), QColor(0x55, 0xFF, 0xFF));
    // An animation's strip: its first frame.
    const QImage clock = game.picture(u"clock"_s);
    QCOMPARE(clock.size(), QSize(16, 16));
    QCOMPARE(clock.pixelColor(8, 8), QColor(Qt::red));
    // A block's item has no picture of its own: none, and asked once only.
    QVERIFY(game.picture(u"stone"_s).isNull());
    // Asking for stone again must not start another read, so after 200 ms the count is still two.
    QTest::qWait(200);
    QCOMPARE(shown.size(), 2);

    // A damaged jar: no pictures, no crash.
    Overwrite(test::JarPath(folder.path(), u"1.21.4"_s), QByteArray(100, 'x'));
    installed_game::InstalledGame damaged(u"zh_cn"_s, folder.path(), Release(u"1.21.4"_s));
    QSignalSpy read(&damaged, &installed_game::InstalledGame::namesRead);
    QVERIFY(damaged.picture(u"diamond_sword"_s).isNull());
    QVERIFY(read.wait(10000));
    QVERIFY(damaged.names()); // the Chinese names are assets of their own
    // Time for any picture reading from the damaged jar to finish before checking it gave nothing.
    QTest::qWait(300);
    QVERIFY(damaged.picture(u"diamond_sword"_s).isNull());
}

// Supplies main(), which creates the application object and runs each slot above in turn.
QTEST_MAIN(InstalledGameTest)
#include "installed_game_test.moc"
