#pragma once
// Files read out of a zip archive (the game's jar) with libzip. The archive is read
// through QFile, so a path in any script opens on every platform alike; libzip itself is
// reached through zip_functions.h.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct zip;

namespace installed_game {

class ZipArchive
{
public:
    // Null, with the reason in `error`, when the file cannot be opened or is no zip.
    static std::unique_ptr<ZipArchive> open(const QString &path, QString *error = nullptr);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // The bytes of the entry `name` ("assets/minecraft/lang/en_us.json"); nothing when the
    // archive has no such entry, it is damaged, or it is larger than `limit` bytes.
    std::optional<QByteArray> read(const QString &name, qint64 limit = 16 * 1024 * 1024) const;

private:
    explicit ZipArchive(struct zip *archive);
    struct zip *m_archive;
};

} // namespace installed_game
