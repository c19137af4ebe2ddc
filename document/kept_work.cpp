#include "document/kept_work.h"

#include "document/line_breaks.h"
#include "document/text_edits.h"
#include "document/text_snapshot.h"
#include "document/write_failure.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>
#include <new>

namespace document {

namespace {

// Kept texts are the user's alone, whatever the file they came from allowed: the folder
// and its files are for the owner only (on Windows the user's profile already is).
void KeepFolderPrivate(const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
#else
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
#endif
}

// A file being written (a QSaveFile's temporary file, renamed into place when whole).
void KeepFilePrivate(QFileDevice &file)
{
#ifdef Q_OS_WIN
    Q_UNUSED(file);
#else
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#endif
}

// The header's fields that tell of the text's file, each after a space: none without one.
QByteArray sourceFields(const KeptSource &source)
{
    if (source.path.isEmpty())
        return {};
    QByteArray fields = ' ' + source.path.toUtf8().toPercentEncoding();
    if (!source.digest.isEmpty() && source.size >= 0)
        fields += ' ' + source.digest.toHex() + ' ' + QByteArray::number(source.size);
    return fields;
}

// The first change not yet kept is kept after this pause (further changes do not stretch
// it), so that typing does not write at every key. The copy, the hash and the write of
// 10 MB take some 500 ms more on a busy machine: the text is on disk within 2 s.
constexpr int kPauseMs = 600;
// When changes keep stopping the sliced copy this long after it first started, the text
// is taken in one go (some 30 to 100 ms at 10 MB). Counted from the copy's start, not from
// the change: a window busy for a while after a change (a large text taken in) has not
// stopped any copy, and is spared the copy in one go.
constexpr int kInOneGoAfterMs = 500;

constexpr QByteArrayView kMagic = "ostravane-kept";
constexpr QByteArrayView kVersion = "1";
constexpr QByteArrayView kNoHash = "-";
constexpr qsizetype kLongestHeader = 200 + 3 * 4096; // with the longest source file, percent-encoded

QByteArray sha256Hex(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

bool isSha256Hex(QByteArrayView field)
{
    return field.size() == 64
           && std::all_of(field.begin(), field.end(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Locks that tell a running editor (which never lets go) from a killed one (whose pid is
// gone): no age makes a lock stale.
std::unique_ptr<QLockFile> lockFor(const QString &keptPath)
{
    auto lock = std::make_unique<QLockFile>(keptPath + QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    return lock;
}

// Lines as a person counts them: a break at the very end starts no further line.
qsizetype lineCount(const QString &crLfText)
{
    return crLfText.count(u"\r\n") + (crLfText.endsWith(u"\r\n") ? 0 : 1);
}

// A name no other editor, nor another keeper in this one, can be using.
QString newKeptName()
{
    static std::atomic<int> made{0};
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
           + u'-' + QString::number(QCoreApplication::applicationPid())
           + u'-' + QString::number(++made) + QStringLiteral(".kept");
}

} // namespace

// What the worker is handed: everything by value, nothing of the keeper.
struct KeptWork::Write {
    QString path;
    QString text;
    bool rawBreaks = false;    // text is toRawText()'s, separators still to become CR LF
    bool isCopied = false;     // text is the one last copied or saved
    QByteArray copiedHash;     // otherwise: the hash of that one, if known
    KeptSource source;
    quint64 sourceRevision = 0;
    quint64 generation = 0;
    quint64 sequence = 0;
    quint64 copyRevision = 0;
};

struct KeptWork::Written {
    bool ok = false;
    QString error;
    QByteArray hash;
    bool isCopied = false;
    quint64 generation = 0;
    quint64 sequence = 0;
    quint64 copyRevision = 0;
    quint64 sourceRevision = 0;
};

KeptWork::KeptWork(QTextDocument *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_snapshot(new TextSnapshot(box, this))
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &KeptWork::retry);
    m_pause.setSingleShot(true);
    m_pause.setInterval(kPauseMs);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        m_due = true;
        advance();
    });
    connect(m_snapshot, &TextSnapshot::finished, this,
            [this](const QString &text) { startWrite(text, false, m_generation); });
    connect(&m_writer, &QFutureWatcherBase::finished, this, &KeptWork::writeDone);
    connect(box, &QTextDocument::contentsChange, this, &KeptWork::changed);

    holdOwnFile();
    claimEarlierFiles();
    // Made while the box already holds text (a change before its keeper was made, or
    // made by that very change): that text is kept too.
    if (!box->isEmpty())
        changed();
}

KeptWork::~KeptWork()
{
    m_snapshot->abort();
    m_writer.waitForFinished();
}

QString KeptWork::folder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/kept");
}

KeptText KeptWork::read(const QString &path)
{
    KeptText kept;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    const QByteArray all = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return kept;
    const qsizetype headerEnd = all.indexOf('\n');
    if (headerEnd < 0 || headerEnd > kLongestHeader)
        return kept;
    const QList<QByteArray> fields = all.first(headerEnd).split(' ');
    if ((fields.size() != 5 && fields.size() != 6 && fields.size() != 8) || fields[0] != kMagic || fields[1] != kVersion)
        return kept;
    bool isNumber = false;
    const qint64 byteCount = fields[2].toLongLong(&isNumber);
    const QByteArrayView body = QByteArrayView(all).sliced(headerEnd + 1);
    if (!isNumber || byteCount != body.size() || !isSha256Hex(fields[3])
        || (fields[4] != kNoHash && !isSha256Hex(fields[4])))
        return kept;
    if (sha256Hex(body) != fields[3])
        return kept;
    // A byte-order mark the user typed is part of the text.
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder(body);
    if (decoder.hasError())
        return kept;
    kept.readable = true;
    kept.text = std::move(text);
    kept.hash = fields[3];
    if (fields[4] != kNoHash)
        kept.copiedHash = fields[4];
    if (fields.size() >= 6)
        kept.source.path = QString::fromUtf8(QByteArray::fromPercentEncoding(fields[5]));
    if (fields.size() == 8) {
        bool isSize = false;
        const qint64 size = fields[7].toLongLong(&isSize);
        if (isSize && size >= 0) {
            kept.source.digest = QByteArray::fromHex(fields[6]);
            kept.source.size = size;
        }
    }
    return kept;
}

// This run's own file: named and locked once, tried again after a failure. False while
// the folder cannot be made or written.
bool KeptWork::holdOwnFile()
{
    if (m_lock && m_lock->isLocked())
        return true;
    const QString dir = folder();
    if (dir.isEmpty() || !QDir().mkpath(dir))
        return false;
    KeepFolderPrivate(dir);
    if (!m_lock) {
        m_path = dir + u'/' + newKeptName();
        m_lock = lockFor(m_path);
    }
    return m_lock->tryLock(0);
}

// Why this run's file cannot be had: what a write in its place runs into.
QString KeptWork::ownFileFailure() const
{
    const QString dir = folder();
    if (dir.isEmpty())
        return QCoreApplication::translate("KeptWork", "找不到存放数据的文件夹");
    const QString path = m_path.isEmpty() ? dir + QStringLiteral("/probe.kept") : m_path;
    QSaveFile probe(path); // removed again, uncommitted, as it goes
    if (!probe.open(QIODevice::WriteOnly))
        return WriteFailureReason(path, probe.error(), probe.errorString());
    return WriteFailureReason(path + QStringLiteral(".lock"), QFileDevice::OpenError, QString());
}

void KeptWork::failed(const QString &reason)
{
    m_failure = reason;
    if (!m_retry.isActive())
        m_retry.start();
    Q_EMIT keepFailed(reason);
}

void KeptWork::retry()
{
    m_due = true;
    advance();
}

// Takes the lock of every earlier run's file that no running editor holds, offers each
// that can be restored or cannot be read, and removes those handed back already.
void KeptWork::claimEarlierFiles()
{
    // Whatever stands under a kept name is looked at, so that what cannot be read is
    // reported rather than passed over.
    QFileInfoList entries = QDir(folder()).entryInfoList(
        {QStringLiteral("*.kept")}, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Newest first; of two written in the same millisecond, the later started (by name).
    std::sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime ta = a.lastModified();
        const QDateTime tb = b.lastModified();
        return ta != tb ? ta > tb : a.fileName() > b.fileName();
    });
    const QString own = QFileInfo(m_path).absoluteFilePath();
    for (const QFileInfo &entry : std::as_const(entries)) {
        const QString path = entry.absoluteFilePath();
        if (!m_path.isEmpty() && path == own)
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (!lock->tryLock(0)) {
            // A running editor's, unless no lock can be made here at all (a read-only
            // folder): then nobody can remove it either, and it is offered unclaimed.
            if (lock->error() != QLockFile::PermissionError)
                continue;
            lock.reset();
        }
        if (!QFileInfo::exists(path))
            continue; // settled by the editor that held it until just now
        const KeptText kept = read(path);
        if (kept.readable && (kept.text.isEmpty() || kept.hash == kept.copiedHash)) {
            if (lock)
                QFile::remove(path); // nothing to hand back, or handed back by its run's copy or save
            continue;                // the lock goes with it
        }
        if (lock)
            m_claims.push_back({path, std::move(lock)});
        if (kept.readable)
            m_offers.append({KeptOffer::Kind::Restorable, lineCount(kept.text), path, entry.lastModified(), kept.hash,
                             kept.source});
        else
            m_offers.append({KeptOffer::Kind::Unreadable, 0, path, entry.lastModified(), {}, {}});
    }
}

qsizetype KeptWork::offerIndex(const QString &path) const
{
    if (path.isEmpty())
        return m_offers.isEmpty() ? -1 : 0;
    for (qsizetype i = 0; i < m_offers.size(); ++i)
        if (m_offers[i].path == path)
            return i;
    return -1;
}

void KeptWork::releaseClaim(const QString &path)
{
    // The lock is let go, its lock file removed.
    std::erase_if(m_claims, [&path](const Claim &claim) { return claim.path == path; });
}

// Restored files whose text this run's file now holds (as of their restore or later) go.
void KeptWork::settleRestored(quint64 keptGeneration)
{
    std::erase_if(m_restored, [this, keptGeneration](const Restored &restored) {
        if (restored.generation > keptGeneration)
            return false;
        QFile::remove(restored.path);
        releaseClaim(restored.path);
        return true;
    });
}

bool KeptWork::restore(const QString &path)
{
    const qsizetype index = offerIndex(path);
    if (index < 0 || !m_box || m_offers[index].kind != KeptOffer::Kind::Restorable)
        return false;
    KeptOffer &offer = m_offers[index];
    KeptText kept = read(offer.path);
    if (!kept.readable || kept.hash != offer.hash) {
        offer = {KeptOffer::Kind::Unreadable, 0, offer.path, offer.keptAt, {}, {}};
        Q_EMIT offerChanged();
        return false;
    }
    const QString restoredPath = offer.path;
    const KeptSource source = kept.source;
    m_offers.removeAt(index);
    // On lines of its own after whatever the box holds: nothing there is replaced. A break
    // in the document is a block's end, a line separator or one of Qt's frame marks.
    QTextDocument *document = m_box;
    const QChar last = document->characterAt(document->characterCount() - 2);
    if (!document->isEmpty() && last != QChar::ParagraphSeparator && last != QChar::LineSeparator
        && last != QChar(0xFDD0) && last != QChar(0xFDD1))
        kept.text.prepend(u"\r\n");
    AppendText(document, kept.text);
    // The restored file goes once this run's file holds the box as it stands now: taken
    // now and written next, so that an undo right after cannot come first.
    m_restored.push_back({restoredPath, m_generation});
    if (!m_captured) {
        m_snapshot->abort();
        m_captured = document->toRawText();
        m_capturedGeneration = m_generation;
        advance();
    }
    Q_EMIT offerChanged();
    Q_EMIT restored(source);
    return true;
}

bool KeptWork::discard(const QString &path)
{
    const qsizetype index = path.isEmpty() ? -1 : offerIndex(path);
    if (index < 0 || (!QFile::remove(path) && QFileInfo::exists(path)))
        return false;
    m_offers.removeAt(index);
    releaseClaim(path);
    Q_EMIT offerChanged();
    return true;
}

void KeptWork::changed()
{
    ++m_generation;
    if (m_due) {
        // The copy under way has stopped at this change: start again, once the change is over.
        if (!m_advanceQueued) {
            m_advanceQueued = true;
            QMetaObject::invokeMethod(this, [this] {
                m_advanceQueued = false;
                advance();
            }, Qt::QueuedConnection);
        }
    } else if (!m_pause.isActive()) {
        m_pause.start();
    }
}

void KeptWork::markCopied()
{
    if (m_generation == 0)
        return; // the box never changed: nothing is kept
    ++m_copyRevision;
    m_copiedGeneration = m_generation;
    m_copyKept = false;
    if (m_keptGeneration == m_generation && !m_keptHash.isEmpty()) {
        // The file holds this very text: its hash is known, only the header is to be
        // written again, from a sliced copy like any other write.
        m_copiedHash = m_keptHash;
        m_pause.stop();
        m_due = true;
    } else {
        // The copied text is taken now, whatever the box does next, so that its hash is
        // known exactly: one plain copy of the document's buffer (some 30 ms at 10 MB, less
        // than the copy to the clipboard itself), separators turned and hash taken on the
        // worker.
        m_snapshot->abort();
        m_captured = m_box->toRawText();
        m_capturedGeneration = m_generation;
    }
    advance();
}

void KeptWork::setSource(const KeptSource &source)
{
    if (source == m_source)
        return;
    m_source = source;
    ++m_sourceRevision;
    m_sourceKept = false;
    if (m_generation == 0)
        return; // the box never changed: nothing is kept
    // Only the header is to be written again, unless the text is due anyway.
    m_pause.stop();
    m_due = true;
    advance();
}

// Starts the next write when one is wanted and none is under way.
void KeptWork::advance()
{
    if (m_writer.isRunning() || !m_box)
        return;
    takeFinishedWrite(); // before its signal arrives, which a new write would cancel
    if (m_captured) {
        startWrite(*std::exchange(m_captured, std::nullopt), true, m_capturedGeneration);
        return;
    }
    if (!m_due || m_snapshot->isCopying())
        return;
    if (m_generation == m_keptGeneration && m_copyKept && m_sourceKept) {
        m_due = false;
        m_sinceUnkept.invalidate();
        return;
    }
    if (m_sinceUnkept.isValid() && m_sinceUnkept.elapsed() >= kInOneGoAfterMs) {
        // Changes keep stopping the sliced copy: one plain copy of the document's buffer,
        // separators turned on the worker.
        startWrite(m_box->toRawText(), true, m_generation);
        return;
    }
    if (!m_sinceUnkept.isValid())
        m_sinceUnkept.start();
    m_snapshot->start();
}

void KeptWork::startWrite(QString text, bool rawBreaks, quint64 generation)
{
    if (generation == m_generation) { // every change so far is in this text
        m_due = false;
        m_sinceUnkept.invalidate();
        m_pause.stop();
    }
    Write write = makeWrite(std::move(text), rawBreaks, generation);
    if (!holdOwnFile()) {
        failed(ownFileFailure());
        return;
    }
    write.path = m_path;
    m_writer.setFuture(QtConcurrent::run(&KeptWork::writeFile, std::move(write)));
}

void KeptWork::writeDone()
{
    takeFinishedWrite();
    advance(); // the box may have changed meanwhile
}

void KeptWork::takeFinishedWrite()
{
    const QFuture<std::shared_ptr<Written>> future = m_writer.future();
    if (future.isFinished() && future.resultCount() > 0)
        applyWritten(*future.result());
}

void KeptWork::applyWritten(const Written &written)
{
    if (written.sequence <= m_appliedSequence)
        return; // keepNow() has taken it already
    m_appliedSequence = written.sequence;
    if (!written.ok) {
        failed(written.error);
        return;
    }
    m_failure.clear();
    m_retry.stop();
    m_keptGeneration = written.generation;
    m_keptHash = written.hash;
    if (written.isCopied)
        m_copiedHash = written.hash;
    if (written.copyRevision == m_copyRevision)
        m_copyKept = true;
    if (written.sourceRevision == m_sourceRevision)
        m_sourceKept = true;
    settleRestored(written.generation);
    Q_EMIT kept();
}

bool KeptWork::keepNow()
{
    m_writer.waitForFinished();
    takeFinishedWrite();
    m_pause.stop();
    m_snapshot->abort();
    m_due = false;
    m_sinceUnkept.invalidate();
    const std::optional<QString> captured = std::exchange(m_captured, std::nullopt);
    if (captured && m_capturedGeneration == m_copiedGeneration && m_copiedGeneration != m_generation) {
        // The box changed after the copy: only the copied text's hash is still wanted.
        m_copiedHash = sha256Hex(WithCrLfBreaks(*captured).toUtf8());
    }
    if (m_generation == m_keptGeneration && m_copyKept && m_sourceKept)
        return true;
    if (!m_box)
        return false;
    if (!holdOwnFile()) {
        failed(ownFileFailure());
        return false;
    }
    const std::shared_ptr<Written> written = writeFile(makeWrite(DocumentText(m_box), false, m_generation));
    applyWritten(*written);
    return written->ok;
}

// A write of text, the box's at generation, with what the file's header is to tell now.
KeptWork::Write KeptWork::makeWrite(QString text, bool rawBreaks, quint64 generation)
{
    Write write;
    write.path = m_path;
    write.text = std::move(text);
    write.rawBreaks = rawBreaks;
    write.isCopied = m_copyRevision > 0 && m_copiedGeneration == generation;
    write.copiedHash = m_copiedHash;
    write.source = m_source;
    write.sourceRevision = m_sourceRevision;
    write.generation = generation;
    write.sequence = ++m_writeSequence;
    write.copyRevision = m_copyRevision;
    return write;
}

std::shared_ptr<KeptWork::Written> KeptWork::writeFile(Write write)
{
    auto written = std::make_shared<Written>();
    written->generation = write.generation;
    written->sequence = write.sequence;
    written->copyRevision = write.copyRevision;
    written->sourceRevision = write.sourceRevision;
    written->isCopied = write.isCopied;
    try {
        QByteArray bytes = (write.rawBreaks ? WithCrLfBreaks(std::move(write.text)) : write.text).toUtf8();
        write.text = QString();
        written->hash = sha256Hex(bytes);
        const QByteArray copied = write.isCopied ? written->hash : write.copiedHash;
        const QByteArray header = kMagic.toByteArray() + ' ' + kVersion.toByteArray() + ' '
                                  + QByteArray::number(bytes.size()) + ' ' + written->hash + ' '
                                  + (copied.isEmpty() ? kNoHash.toByteArray() : copied)
                                  + sourceFields(write.source)
                                  + '\n';
        // Flushed before the commit: Qt 6.4's commit may put in place a file whose last
        // bytes never reached the disk (when it is full), and the file kept before is lost.
        QSaveFile file(write.path);
        const bool opened = file.open(QIODevice::WriteOnly);
        if (opened)
            KeepFilePrivate(file); // a file system without owners (FAT) keeps the text all the same
        if (!opened || file.write(header) != header.size()
            || file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
            written->error = WriteFailureReason(write.path, file.error(), file.errorString());
            return written;
        }
    } catch (const std::bad_alloc &) {
        written->error = QCoreApplication::translate("KeptWork", "内存不足");
        return written;
    }
    written->ok = true;
    return written;
}

} // namespace document
