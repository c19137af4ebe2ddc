#include "installed_game/installed_game.h"

#include "installed_game/installed_names.h"
#include "installed_game/item_pictures.h"
#include "installed_game/zip_archive.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrentRun>
#include <mutex>

namespace installed_game {

// The version's jar, opened once on the reading thread at the first picture asked for.
struct InstalledGame::Jar {
    explicit Jar(QString path)
        : path(std::move(path))
    {
    }
    QImage picture(const QString &id)
    {
        const std::lock_guard lock(mutex);
        if (!tried) {
            tried = true;
            archive = ZipArchive::open(path);
        }
        return archive ? ItemPicture(*archive, id) : QImage();
    }
    const QString path;
    std::mutex mutex;
    bool tried = false;
    std::unique_ptr<ZipArchive> archive;
};

InstalledGame::InstalledGame(const QString &language, const QString &folder, int release, QObject *parent)
    : QObject(parent)
    , m_language(language)
    , m_folder(folder)
    , m_release(release)
{
}

QThreadPool *InstalledGame::pool()
{
    if (!m_pool) {
        m_pool = std::make_unique<QThreadPool>();
        m_pool->setMaxThreadCount(1);
    }
    return m_pool.get();
}

// The pool's thread finishes what it is doing before the rest goes.
InstalledGame::~InstalledGame()
{
    if (m_pool) {
        m_pool->clear();
        m_pool->waitForDone();
    }
}

void InstalledGame::setFolder(const QString &folder)
{
    if (folder == m_folder)
        return;
    m_folder = folder;
    forget();
}

void InstalledGame::setRelease(int release)
{
    if (release == m_release)
        return;
    m_release = release;
    forget();
}

// Drops what was read for the former folder or release; whoever asked before is told
// again once the new names are read.
void InstalledGame::forget()
{
    ++m_generation;
    if (m_pool)
        m_pool->clear();
    m_reading = false;
    m_names.reset();
    m_note.clear();
    m_jar.reset();
    m_pictures.clear();
    m_picturesAsked.clear();
    if (m_asked) {
        m_asked = false;
        read();
    }
}

game::SharedLocalNames InstalledGame::names()
{
    read();
    return m_names;
}

void InstalledGame::read()
{
    if (m_asked)
        return;
    m_asked = true;
    m_reading = true;
    const quint64 generation = m_generation;
    QtConcurrent::run(pool(), ReadInstalledNames, m_folder, m_release, m_language, std::stop_token())
        .then(this, [this, generation](const NamesReading &reading) {
            if (generation != m_generation)
                return;
            m_reading = false;
            m_names = reading.names;
            m_note = reading.note;
            m_jar = reading.jar.isEmpty() ? nullptr : std::make_shared<Jar>(reading.jar);
            Q_EMIT namesRead();
            // Pictures asked for while the names were read.
            const QSet<QString> asked = std::exchange(m_picturesAsked, {});
            for (const QString &id : asked)
                picture(id);
        });
}

QImage InstalledGame::picture(const QString &id)
{
    if (const auto it = m_pictures.constFind(id); it != m_pictures.cend())
        return *it;
    if (m_picturesAsked.contains(id))
        return {};
    m_picturesAsked.insert(id);
    if (!m_jar) {
        // Read with the names: the jar is the version's.
        read();
        return {};
    }
    const quint64 generation = m_generation;
    QtConcurrent::run(pool(), [jar = m_jar, id] { return jar->picture(id); })
        .then(this, [this, generation, id](const QImage &picture) {
            if (generation != m_generation)
                return;
            m_pictures.insert(id, picture);
            if (!picture.isNull())
                Q_EMIT pictureRead(id);
        });
    return {};
}

} // namespace installed_game
