/*
 * Builds a small game folder on disk for tests: a version description, a jar zipped in memory with
 * libzip, an asset index and the one object file it names by hash. The byte makers (zip, PNG,
 * language JSON) feed MakeGameFolder, which writes everything through WriteFile. The path helpers
 * compute the same paths MakeGameFolder writes to, so a test can damage those files afterwards.
 * The object's place and the index's hash both come from the SHA-1 of ChineseLanguageFile's bytes,
 * so they agree only as long as that function returns the same bytes on every call.
 */
#include "game_folder_fixture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace test {

namespace {

void WriteFile(const QString &path, const QByteArray &bytes)
{
    // The parent directories are made first, so a fresh folder needs no setup.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as a failure, and qFatal ends the run rather than leaving a half-built
    // folder.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QString Sha1(const QByteArray &bytes)
{
    // Lowercase hex, 40 characters: the form the index's "hash" field and the objects folder both
    // use.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

} // namespace

QByteArray ZipOf(const QList<QPair<QString, QByteArray>> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    // The extra reference keeps the buffer alive after zip_close, so the finished archive can
    // still be read from it; it is released by the free below.
    zip_source_keep(target);
    // ZIP_TRUNCATE starts from an empty archive in the empty buffer.
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    if (!archive)
        qFatal("zip_open_from_source: %s", zip_error_strerror(&error));
    for (const auto &[name, bytes] : entries) {
        zip_source_t *source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0)
            qFatal("zip_file_add: %s", zip_strerror(archive));
    }
    // The entries' bytes are read at the close, while `entries` still holds them.
    if (zip_close(archive) != 0)
        qFatal("zip_close failed");
    // After the close the buffer holds the whole archive; its size comes from the stat, and one
    // read copies it out.
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    // Left uninitialised because the read fills all of it.
    QByteArray zipped(qsizetype(stat.size), Qt::Uninitialized);
    zip_source_open(target);
    zip_source_read(target, zipped.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return zipped;
}

QByteArray PngOf(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// QJsonObject keeps its keys sorted, so each call returns the same bytes; the hash in the index
// depends on that.
QByteArray ChineseLanguageFile()
{
    return QJsonDocument(QJsonObject{
                             {u"item.minecraft.diamond_sword"_s, u"钻石剑"_s},
                             {u"item.minecraft.golden_sword"_s, u"金剑"_s},
                             {u"item.minecraft.wheat"_s, u"小麦"_s},
                             {u"block.minecraft.wheat"_s, u"小麦植株"_s},
                             {u"block.minecraft.stone"_s, u"石头"_s},
                             {u"item.minecraft.potion.effect.water"_s, u"水瓶"_s},
                             {u"enchantment.minecraft.sharpness"_s, u"锋利"_s},
                             {u"enchantment.minecraft.vanishing_curse"_s, u"消失诅咒"_s},
                             {u"enchantment.level.1"_s, u"I"_s},
                         })
        .toJson();
}

QByteArray EnglishLanguageFile()
{
    return QJsonDocument(QJsonObject{
                             {u"item.minecraft.diamond_sword"_s, u"Diamond Sword"_s},
                             {u"item.minecraft.golden_sword"_s, u"Golden Sword"_s},
                             {u"block.minecraft.stone"_s, u"Stone"_s},
                             {u"enchantment.minecraft.sharpness"_s, u"Sharpness"_s},
                         })
        .toJson();
}

QString JarPath(const QString &folder, const QString &version)
{
    // For example, folder "/tmp/g" and version "1.21.4" give "/tmp/g/versions/1.21.4/1.21.4.jar".
    return folder + u"/versions/"_s + version + u'/' + version + u".jar"_s;
}

QString IndexPath(const QString &folder, const QString &version)
{
    return folder + u"/assets/indexes/test-"_s + version + u".json"_s;
}

QString ChineseObjectPath(const QString &folder)
{
    const QString hash = Sha1(ChineseLanguageFile());
    // The first two hex digits of the hash name the subfolder, and the full hash names the file.
    return folder + u"/assets/objects/"_s + hash.left(2) + u'/' + hash;
}

void MakeGameFolder(const QString &folder, const QString &version)
{
    // The asset index id must match the name IndexPath builds, "test-" plus the version.
    const QString index = u"test-"_s + version;
    WriteFile(folder + u"/versions/"_s + version + u'/' + version + u".json"_s,
              QJsonDocument(QJsonObject{{u"id"_s, version},
                                        {u"type"_s, u"release"_s},
                                        {u"assetIndex"_s, QJsonObject{{u"id"_s, index}}}})
                  .toJson());
    // The clock starts as a 16 × 32 blue PNG; its top 16 × 16 square is then painted red, giving
    // two stacked frames.
    QByteArray clock = PngOf(16, 32, Qt::blue);
    {
        QImage strip = QImage::fromData(clock);
        QPainter painter(&strip);
        painter.fillRect(0, 0, 16, 16, Qt::red);
        // Painting is finished before the image is saved.
        painter.end();
        QBuffer buffer(&clock);
        // Truncate makes the new PNG replace the old bytes rather than overwrite only their start.
        buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
        strip.save(&buffer, "PNG");
    }
    WriteFile(JarPath(folder, version),
              ZipOf({{u"assets/minecraft/lang/en_us.json"_s, EnglishLanguageFile()},
                     {u"assets/minecraft/textures/item/diamond_sword.png"_s, PngOf(16, 16, QColor(0x55, 0xFF, 0xFF))},
                     {u"assets/minecraft/textures/item/clock.png"_s, clock}}));
    // Computed once, so the hash and size in the index describe exactly the bytes written below.
    const QByteArray chinese = ChineseLanguageFile();
    WriteFile(IndexPath(folder, version),
              QJsonDocument(QJsonObject{{u"objects"_s,
                                         QJsonObject{{u"minecraft/lang/zh_cn.json"_s,
                                                      QJsonObject{{u"hash"_s, Sha1(chinese)},
                                                                  {u"size"_s, chinese.size()}}}}}})
                  .toJson());
    WriteFile(ChineseObjectPath(folder), chinese);
}

} // namespace test
