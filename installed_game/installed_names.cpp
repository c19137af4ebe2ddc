/*
 * Reads one language's item, block and enchantment names out of an installed game. It picks the
 * version that stands for the asked release from the folder's installed versions. It takes en_us
 * from that version's jar, and any other language from the asset object its index names, checked
 * by SHA-1. When a step fails, the names stay null and the note says what was missing and that the
 * built-in English names are used. Once a version is found, its jar path is returned even when the
 * names fail.
 */
#include "installed_game/installed_names.h"

#include "game/game_tables.h"
#include "installed_game/game_folder.h"
#include "installed_game/language_file.h"
#include "installed_game/zip_archive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace installed_game {

namespace {

// Gives tr() the InstalledGame context, so the notes written here are translated with that class's
// texts.
class Words
{
    Q_DECLARE_TR_FUNCTIONS(InstalledGame)
};

// Files above 64 MiB are refused unread, which bounds the memory that an index or a language
// object can take.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// Nothing when the file cannot be opened, is larger than kLargestFile, or yields fewer bytes than
// its size.
std::optional<QByteArray> ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kLargestFile)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.size() != file.size())
        return std::nullopt;
    return bytes;
}

// The language file's object under assets/objects, checked against its SHA-1 as the
// launcher checks it; nothing, with the reason, when the index or the object is missing
// or damaged.
std::optional<QByteArray> ReadLanguageObject(const QString &folder, const InstalledVersion &version,
                                             const QString &language, QString *why)
{
    const QString indexPath = folder + u"/assets/indexes/"_s + version.assetIndex + u".json"_s;
    // An empty asset index id skips the read, so it ends in the same missing-or-damaged note as an
    // unreadable index.
    const std::optional<QByteArray> index = version.assetIndex.isEmpty() ? std::nullopt : ReadFile(indexPath);
    const QJsonDocument document = index ? QJsonDocument::fromJson(*index) : QJsonDocument();
    if (!document.isObject()) {
        *why = Words::tr("资源索引 %1 缺失或已损坏").arg(QDir::toNativeSeparators(indexPath));
        return std::nullopt;
    }
    // A key missing at any level yields an empty string. Since all_of is true on an empty range,
    // only the length check below rejects it.
    const QString hash = document.object()
                             .value("objects"_L1)
                             .toObject()
                             .value(u"minecraft/lang/"_s + language + u".json"_s)
                             .toObject()
                             .value("hash"_L1)
                             .toString()
                             .toLower();
    const bool hex = std::all_of(hash.cbegin(), hash.cend(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
    if (hash.size() != 40 || !hex) {
        *why = Words::tr("资源索引 %1 里没有 %2 的语言文件").arg(QDir::toNativeSeparators(indexPath), language);
        return std::nullopt;
    }
    // Objects are kept under the hash's first two digits: a hash starting ab lives at
    // assets/objects/ab/<hash>.
    const QString objectPath = folder + u"/assets/objects/"_s + hash.left(2) + u'/' + hash;
    std::optional<QByteArray> object = ReadFile(objectPath);
    // Both sides are lowercase hex: the index hash was lowered above, and toHex() writes
    // lowercase.
    if (!object || QCryptographicHash::hash(*object, QCryptographicHash::Sha1).toHex() != hash.toLatin1()) {
        *why = Words::tr("语言文件 %1 缺失或已损坏").arg(QDir::toNativeSeparators(objectPath));
        return std::nullopt;
    }
    return object;
}

// An unopenable jar and a jar without the entry give the same note.
std::optional<QByteArray> ReadLanguageInJar(const QString &jar, const QString &language, QString *why)
{
    QString error;
    const std::unique_ptr<ZipArchive> archive = ZipArchive::open(jar, &error);
    std::optional<QByteArray> file =
        archive ? archive->read(u"assets/minecraft/lang/"_s + language + u".json"_s) : std::nullopt;
    if (!file)
        *why = Words::tr("游戏文件 %1 缺失或已损坏").arg(QDir::toNativeSeparators(jar));
    return file;
}

} // namespace

NamesReading ReadInstalledNames(const QString &folder, int release, const QString &language, std::stop_token stop)
{
    NamesReading reading;
    const QString shownFolder = QDir::toNativeSeparators(folder);
    const QString builtIn = Words::tr("用的是程序自带的英文名称。");
    // A missing folder gives no jar, so the caller gets no pictures either.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        reading.note = Words::tr("没有找到游戏文件夹 %1，").arg(shownFolder) + builtIn;
        return reading;
    }
    const std::optional<InstalledVersion> version = VersionFor(InstalledVersions(folder), release);
    if (!version) {
        reading.note = Words::tr("游戏文件夹 %1 里没有安装正式版的游戏，").arg(shownFolder) + builtIn;
        return reading;
    }
    // The jar is set before the language is read, so pictures stay available even when the
    // language file fails below.
    reading.jar = version->jar;
    // A stop asked for here returns the jar with null names and an empty note.
    if (stop.stop_requested())
        return reading;
    QString why;
    // English is in the jar itself; every other language is an asset of its own.
    const std::optional<QByteArray> file = language == u"en_us"
        ? ReadLanguageInJar(version->jar, language, &why)
        : ReadLanguageObject(folder, *version, language, &why);
    std::optional<game::LocalNames> names = file ? ReadLanguageFile(*file) : std::nullopt;
    // A file that reads but does not parse as a language file gets a damaged-file note in place of
    // the reader's reason.
    if (file && !names)
        why = Words::tr("%1 的语言文件 %2 已损坏").arg(version->name, language);
    // The release's name, used only when a newer version stands in for it; value() gives an empty
    // string for an index out of range.
    const QString asked = game::GameTables::releases().value(release);
    // Which version speaks for the release: the release itself, or the newest installed.
    const QString which = version->release == release
        ? Words::tr("游戏文件夹 %1 里的 %2").arg(shownFolder, version->name)
        : Words::tr("游戏文件夹 %1 里没有 %2，已安装的最新版本 %3").arg(shownFolder, asked, version->name);
    if (!names) {
        reading.note = Words::tr("%1：%2，").arg(which, why) + builtIn;
        return reading;
    }
    names->language = language;
    names->version = version->name;
    reading.names = std::make_shared<const game::LocalNames>(std::move(*names));
    reading.note = Words::tr("%1：物品和附魔的名称取自它的 %2 语言文件。").arg(which, language);
    return reading;
}

} // namespace installed_game
