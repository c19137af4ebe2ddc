#pragma once
// The game as a launcher installs it: the game folder (.minecraft) with its versions
// (versions/<name>/<name>.json and .jar) and its shared assets (assets/indexes/<id>.json
// naming the files kept as assets/objects/<first two hex digits>/<hash>).

#include <QList>
#include <QString>
#include <optional>

namespace installed_game {

// Where the official launcher keeps the game on this platform (the folder may not exist):
// %APPDATA%\.minecraft, ~/Library/Application Support/minecraft, ~/.minecraft.
QString StandardGameFolder();

struct InstalledVersion {
    QString name;       // the version's folder: 1.21.4, 1.20.1-forge-47.2.0
    int release = -1;   // the game release it is (an index of game::GameTables::releases()), or -1
    QString assetIndex; // the id of its asset index: 19
    QString jar;        // the game's jar it runs (its own, or the one it inherits)
};

// The versions installed in `folder` whose release is known, by name. A version a mod
// loader made (inheritsFrom) is the release it inherits, with that release's assets and
// jar unless it names its own; a version whose description cannot be read, or with no
// asset index of its own or inherited, is left out.
QList<InstalledVersion> InstalledVersions(const QString &folder);

// The version whose names stand for `release`: one of that release (the one named as the
// release first), else the newest release installed; nothing when none is.
std::optional<InstalledVersion> VersionFor(const QList<InstalledVersion> &versions, int release);

} // namespace installed_game
