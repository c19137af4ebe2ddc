#pragma once
// The game the user has installed, as the window uses it: the names in the window's
// language and the items' pictures, read in the background when first asked for, never at
// start. Until they are read, and when they cannot be, the names are null and the window
// uses the English names it ships.

#include "game/local_names.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QSet>
#include <memory>

class QThreadPool;

namespace installed_game {

class ZipArchive;

class InstalledGame : public QObject
{
    Q_OBJECT
public:
    // `language` as the game names it (zh_cn, en_us); `folder` the game folder.
    InstalledGame(const QString &language, const QString &folder, int release, QObject *parent = nullptr);
    ~InstalledGame() override;

    QString folder() const { return m_folder; }
    // A new folder or release: what was read is read again when next asked for.
    void setFolder(const QString &folder);
    void setRelease(int release);

    // The names; null until read (the first call starts the reading; namesRead() follows)
    // or when there are none.
    game::SharedLocalNames names();
    // What was read, or what was missing: empty until the names were read.
    QString note() const { return m_note; }
    // Starts the reading when it has not been done for this folder and release.
    void read();
    bool isReading() const { return m_reading; }

    // The picture of the item `id` (diamond_sword) at the game's own size; null until read
    // (the first call starts reading it; pictureRead(id) follows) or when it has none.
    QImage picture(const QString &id);
    // Whether the names' reading found a version's jar to take pictures from.
    bool hasPictures() const { return m_jar != nullptr; }
    // How many pictures have been asked for since the names were read.
    qsizetype picturesAskedFor() const { return m_picturesAsked.size() + m_pictures.size(); }

Q_SIGNALS:
    void namesRead();
    void pictureRead(const QString &id);

private:
    void forget();

    struct Jar; // the open jar, shared with the reading thread
    QString m_language, m_folder;
    int m_release;
    quint64 m_generation = 0; // what is read for a folder and release no longer asked for is dropped
    bool m_asked = false, m_reading = false;
    game::SharedLocalNames m_names;
    QString m_note;
    std::shared_ptr<Jar> m_jar;
    QHash<QString, QImage> m_pictures;
    QSet<QString> m_picturesAsked;
    // One thread: names first, then pictures in the order asked. Made at the first reading:
    // nothing of the game at start.
    std::unique_ptr<QThreadPool> m_pool;
    QThreadPool *pool();
};

} // namespace installed_game
