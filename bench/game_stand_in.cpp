/*
 * Builds an installed-game folder for release 1.21.4 and times how long its Chinese names take to
 * read. The folder is laid out by the fixture helpers. Then a seeded, randomly filled zh_cn
 * language file is stored as a hashed asset object and recorded in the version's asset index. A
 * jar with one 16-pixel picture per item is written too. Fixed seeds make every run write the same
 * bytes, so sizes and hashes match between runs.
 */
#include "bench/game_stand_in.h"

#include "game/game_tables.h"
#include "game_folder_fixture.h"
#include "installed_game/installed_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

// The total number of keys the language file is padded to, also reported as language_keys.
constexpr int kKeys = 7500;

// Creates any missing parent folders; a failed open or a short write ends the whole process with
// exit code 1.
void Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

// Common Chinese characters, as a language file's texts are made of.
QString ChineseText(QRandomGenerator &random, int length)
{
    // bounded(0x5000) gives 0 to 0x4FFF, so every character lies between U+4E00 and U+9DFF.
    QString text;
    for (int i = 0; i < length; ++i)
        text.append(QChar(char16_t(0x4E00 + random.bounded(0x5000))));
    return text;
}

QByteArray LanguageFile()
{
    // The fixed seed gives the same file, and so the same hash and size, on every run.
    QRandomGenerator random(31);
    QJsonObject keys;
    const game::GameTables &tables = game::GameTables::instance();
    for (const game::GameName &item : tables.items()) {
        const QString id = item.name.toLower();
        // Item names get 2 to 5 characters, because bounded(4) is 0 to 3; about half of the items
        // also get a block key.
        keys.insert(u"item.minecraft."_s + id, ChineseText(random, 2 + int(random.bounded(4))));
        if (random.bounded(2))
            keys.insert(u"block.minecraft."_s + id, ChineseText(random, 2 + int(random.bounded(4))));
    }
    // Inserted after the random texts and so replacing them, giving the completion benchmark a
    // known Chinese name to type.
    keys.insert(u"item.minecraft.diamond_sword"_s, u"钻石剑"_s);
    keys.insert(u"item.minecraft.golden_sword"_s, u"金剑"_s);
    for (const game::GameName &enchantment : tables.enchantments())
        keys.insert(u"enchantment.minecraft."_s + enchantment.name, ChineseText(random, 2 + int(random.bounded(3))));
    // Advancements, options, subtitles, death messages: most of a language file.
    for (int i = 0; keys.size() < kKeys; ++i)
        keys.insert(u"advancements.story.text_%1.description"_s.arg(i), ChineseText(random, 8 + int(random.bounded(40))));
    return QJsonDocument(keys).toJson(QJsonDocument::Indented);
}

} // namespace

qsizetype MakeGameStandIn(const QString &folder)
{
    const QString version = u"1.21.4"_s;
    // The index and jar written by the fixture are replaced further down, because Write truncates
    // the file.
    test::MakeGameFolder(folder, version); // the version's description and a small jar and index
    const QByteArray language = LanguageFile();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(language, QCryptographicHash::Sha1).toHex());
    // Stored under the first two hex characters of its SHA-1, e.g. hash ab12… goes to
    // assets/objects/ab/ab12….
    Write(folder + u"/assets/objects/"_s + hash.left(2) + u'/' + hash, language);
    // The index maps the language path to that hash and byte size, which the reader can check the
    // object against.
    Write(test::IndexPath(folder, version),
          QJsonDocument(QJsonObject{{u"objects"_s,
                                     QJsonObject{{u"minecraft/lang/zh_cn.json"_s,
                                                  QJsonObject{{u"hash"_s, hash}, {u"size"_s, language.size()}}}}}})
              .toJson());
    // A picture of every item, 16 pixels square, as the game's are.
    QList<QPair<QString, QByteArray>> pictures;
    // A second fixed seed, so the pictures' colours are also the same on every run.
    QRandomGenerator random(7);
    for (const game::GameName &item : game::GameTables::instance().items())
        pictures.append({u"assets/minecraft/textures/item/"_s + item.name.toLower() + u".png"_s,
                         test::PngOf(16, 16, QColor::fromRgb(random.generate()))});
    Write(test::JarPath(folder, version), test::ZipOf(pictures));
    return language.size();
}

QJsonObject MeasureGameNamesLoad(const QString &folder, int rounds)
{
    const int release = game::GameTables::releaseIndex(u"1.21.4"_s);
    std::vector<double> times;
    qsizetype keys = 0;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Each round repeats the whole reading from the folder, so every sample includes finding
        // the version, reading the index and reading the language file.
        const installed_game::NamesReading reading = installed_game::ReadInstalledNames(folder, release, u"zh_cn"_s);
        times.push_back(timer.nsecsElapsed() / 1e6);
        if (!reading.names) {
            std::fprintf(stderr, "the stand-in's names were not read: %s\n", qPrintable(reading.note));
            std::exit(1);
        }
        // Counts item and enchantment names only, so this differs from language_keys.
        keys = reading.names->items.size() + reading.names->enchantments.size();
    }
    QJsonArray all;
    for (double ms : times)
        all.append(ms);
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    // With 10 rounds the median is sorted[5], the upper of the two middle values.
    return {{"load_ms", all}, {"median_ms", sorted[sorted.size() / 2]}, {"longest_ms", sorted.back()},
            {"names", keys}, {"language_keys", kKeys}};
}

} // namespace bench
