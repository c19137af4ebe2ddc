/*
 * Finds the game versions a launcher folder holds. StandardGameFolder gives each platform's usual
 * folder. InstalledVersions reads every versions/<name>/<name>.json, keeps the versions whose
 * release the tables know and whose asset index can be found, and fills gaps from the version each
 * one inherits from. VersionFor then picks one of them for a release. All descriptions are read in
 * a first pass, so a version can find its parent whatever their order in the folder.
 */
#include "installed_game/game_folder.h"

#include "game/game_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace installed_game {

QString StandardGameFolder()
{
#if defined(Q_OS_WIN)
    // Without APPDATA there is no standard folder, and the result is empty.
    const QString roaming = qEnvironmentVariable("APPDATA");
    return roaming.isEmpty() ? QString() : QDir::fromNativeSeparators(roaming) + u"/.minecraft"_s;
#elif defined(Q_OS_MACOS)
    return QDir::homePath() + u"/Library/Application Support/minecraft"_s;
#else
    return QDir::homePath() + u"/.minecraft"_s;
#endif
}

namespace {

// What a version's description says of it, before what it inherits is filled in.
struct Description {
    QString name, inheritsFrom, assetIndex, jarName, clientVersion;
};

std::optional<Description> ReadDescription(const QString &versions, const QString &name)
{
    QFile file(versions + u'/' + name + u'/' + name + u".json"_s);
    // A description is a few tens of kilobytes; anything far larger is not one.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 8 * 1024 * 1024)
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Invalid JSON, or JSON whose top is not an object, is not a description.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    // A missing key reads as an empty string.
    return Description{name, object.value("inheritsFrom"_L1).toString(),
                       object.value("assetIndex"_L1).toObject().value("id"_L1).toString(),
                       object.value("jar"_L1).toString(), object.value("clientVersion"_L1).toString()};
}

} // namespace

QList<InstalledVersion> InstalledVersions(const QString &folder)
{
    const QString versions = folder + u"/versions"_s;
    QHash<QString, Description> described;
    // QDir::Name sorts the folders, so the versions found keep name order.
    QStringList names = QDir(versions).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : std::as_const(names))
        if (std::optional<Description> description = ReadDescription(versions, name))
            described.insert(name, std::move(*description));

    const auto jarOf = [&versions](const QString &name) { return versions + u'/' + name + u'/' + name + u".jar"_s; };
    QList<InstalledVersion> found;
    for (const QString &name : std::as_const(names)) {
        if (!described.contains(name))
            continue;
        const Description &own = described[name];
        // value() gives an empty Description when there is no parent or it was not read.
        const Description parent = described.value(own.inheritsFrom);
        InstalledVersion version{name, -1, own.assetIndex, jarOf(name)};
        // The first candidate naming a known release wins: a folder named my-pack that inherits
        // from "1.21.4" gets 1.21.4's index.
        for (const QString &candidate : {own.name, own.inheritsFrom, own.jarName, own.clientVersion})
            if (version.release < 0 && !candidate.isEmpty())
                version.release = game::GameTables::releaseIndex(candidate);
        if (version.release < 0)
            continue;
        // Only the direct parent is looked at, not its own parent.
        if (version.assetIndex.isEmpty())
            version.assetIndex = parent.assetIndex;
        // Inheriting a release that is not installed: the launcher could not start it either.
        if (version.assetIndex.isEmpty())
            continue;
        // Without its own jar, a version uses the one its "jar" field names, or else its parent's.
        if (!QFileInfo::exists(version.jar)) {
            const QString named = own.jarName.isEmpty() ? own.inheritsFrom : own.jarName;
            if (!named.isEmpty())
                version.jar = jarOf(named);
        }
        found.append(version);
    }
    return found;
}

std::optional<InstalledVersion> VersionFor(const QList<InstalledVersion> &versions, int release)
{
    // min_element takes its comparator as "less", so the version this calls less is the better
    // one, and the minimum is the best.
    const auto better = [release](const InstalledVersion &a, const InstalledVersion &b) {
        // Of the release asked for first, then the newest; of one release, the one named as it.
        const bool aAsked = a.release == release, bAsked = b.release == release;
        if (aAsked != bAsked)
            return aAsked;
        if (a.release != b.release)
            return a.release > b.release;
        const auto plain = [](const InstalledVersion &v) {
            // Example: for release 1.21.4, a folder named "1.21.4" beats one named
            // "1.21.4-modded".
            return v.name == game::GameTables::releases().value(v.release);
        };
        return plain(a) && !plain(b);
    };
    // Without a version of the release asked for, the newest installed one is chosen; an empty
    // list gives nullopt.
    const auto best = std::min_element(versions.cbegin(), versions.cend(), better);
    if (best == versions.cend())
        return std::nullopt;
    return *best;
}

} // namespace installed_game
