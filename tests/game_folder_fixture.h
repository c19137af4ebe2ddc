#pragma once
// A small installed game made by a test, laid out as the launcher lays it out: a version's
// description and jar, an asset index and the Chinese language file it names. No file of
// the game itself: a few names and two tiny pictures.

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace test {

// The zip of these entries (name, bytes), compressed as a jar is.
QByteArray ZipOf(const QList<QPair<QString, QByteArray>> &entries);

// A PNG of `width` × `height` pixels of one colour.
QByteArray PngOf(int width, int height, QColor colour);

// The names the game folder's language files hold: Chinese in the asset object, English
// in the jar.
QByteArray ChineseLanguageFile();
QByteArray EnglishLanguageFile();

// Writes the game `version` into `folder`: versions/<version>/<version>.json (asset index
// "test-<version>"), its jar (en_us.json; the pictures of diamond_sword, 16 × 16 aqua, and
// clock, a strip of two 16 × 16 frames, red over blue), assets/indexes/test-<version>.json
// naming zh_cn.json, and that file as its object. A second call adds another version.
void MakeGameFolder(const QString &folder, const QString &version = QStringLiteral("1.21.4"));

// The paths of what MakeGameFolder wrote, for damaging them.
QString JarPath(const QString &folder, const QString &version);
QString IndexPath(const QString &folder, const QString &version);
QString ChineseObjectPath(const QString &folder);

} // namespace test
