#pragma once
// The output box's text kept on disk while the editor runs, so that a crash, a kill or a
// lost session costs at most the last two seconds of work, and an ordinary end nothing;
// and the offer, at the next start, to put the text of an earlier run back.
//
// Where: QStandardPaths::AppDataLocation + "/kept" (on Linux usually
// ~/.local/share/ostravane-editor/kept), one file per running editor,
// "<start time>-<pid>-<n>.kept", guarded by "<same name>.lock" (QLockFile) for as long as
// the editor runs. A file is written whole or not at all (QSaveFile):
//
//     ostravane-kept 1 <byte count> <sha-256 of the text, hex> <sha-256 of the text last copied or saved, hex, or -> [<file> [<digest> <size>]]\n
//     <the text: UTF-8, every line break CR LF, exactly <byte count> bytes>
//
// <file>, when present, is the file the text was opened from or saved to (its absolute
// path, UTF-8, percent-encoded); <digest> (hex) and <size>, that file's FileDigest and byte
// count as the editor last read or wrote it, so that a restore tells whether another
// program changed the file since. A file is read only when its size, hash and UTF-8 all
// hold; anything else is unreadable and is never loaded in part.
//
// When: a pause after the first change not yet kept, then a copy of the text in slices
// between events (TextSnapshot), then the hash and the write on a worker thread; changes
// that never pause get the text copied in one go instead. keepNow() writes at once.
//
// Earlier runs' files: at construction every kept file not locked by a running editor is
// claimed (its lock taken; a killed editor's lock is stale and QLockFile takes it over) and
// read. Each one whose text is not empty nor the one last copied or saved in its run is
// offered, newest (last written) first; those two kinds were handed back already and are
// removed at once. An offer stays until the user restores it or discards it: nothing the
// box does withdraws it. A restored file is removed once this run's file holds the box's
// text as it stood right after the restore; a discarded one at once. A file that cannot be
// read whole is offered as unreadable and never removed nor rewritten unless the user
// discards it. What this run neither restored nor discarded is let go when it ends (its
// lock released) and offered again at the next start; should this run crash first, its
// locks are stale and the next start claims the files all the same. Of two editors started
// together each offers the files whose locks it took, the other none of them. Where no lock
// can be made at all (a read-only folder) the files are offered unclaimed: nobody can
// remove them there. A run whose box never changes writes nothing of its own.
//
// A write that fails is reported (keepFailed, failure()) and tried again every
// kRetryMs until one succeeds, whether or not the box changes meanwhile.

#include <QDateTime>
#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class QTextDocument;

namespace document {

class TextSnapshot;

// The file a kept text belongs to, as the editor last read or wrote it.
struct KeptSource {
    QString path;      // absolute; empty: the text belongs to no file
    QByteArray digest; // FileDigest of the file's bytes then; empty: not known
    qint64 size = -1;  // their count; -1: not known

    friend bool operator==(const KeptSource &, const KeptSource &) = default;
};

// What an earlier run left to put back.
struct KeptOffer {
    enum class Kind {
        None,       // nothing to offer
        Restorable, // restore() puts the text back
        Unreadable, // a kept file that cannot be read whole; it stays where it is
    };
    Kind kind = Kind::None;
    qsizetype lineCount = 0; // Restorable: the kept text's lines
    QString path;            // Restorable and Unreadable: the kept file
    QDateTime keptAt;        // Restorable and Unreadable: when the file was last written
    QByteArray hash;         // Restorable: of the text offered, which restore() reads again
    KeptSource source;       // Restorable: the file the text was opened from or saved to, if any
};

// One kept file read whole, or why not.
struct KeptText {
    bool readable = false;
    QString text;            // line breaks CR LF
    QByteArray hash;         // sha-256 of the text's UTF-8, hex
    QByteArray copiedHash;   // the same of the text last copied or saved in that run; empty: none
    KeptSource source;       // the file the text was opened from or saved to
};

class KeptWork : public QObject
{
    Q_OBJECT
public:
    // Keeps box's text from now on (text it holds already counts as a change) and looks
    // for an earlier run's text to offer. Reads the newest earlier file at once.
    explicit KeptWork(QTextDocument *box, QObject *parent = nullptr);
    // Waits for a write under way; writes nothing more (call keepNow() first) and gives up
    // the locks. This run's file stays for the next start to find.
    ~KeptWork() override;

    // The folder that holds the kept files.
    static QString folder();
    // Reads a kept file whole, checking its size, hash and UTF-8.
    static KeptText read(const QString &path);

    // This run's kept file (it exists once the box has changed and its text was written).
    QString path() const { return m_path; }

    // Every earlier run's text on offer, newest first.
    const QList<KeptOffer> &offers() const { return m_offers; }
    // The newest of them, or a None offer.
    KeptOffer offer() const { return m_offers.isEmpty() ? KeptOffer() : m_offers.first(); }
    // Puts the text of the offer of that file (the newest when none is named) into the
    // box, after what it holds, as one undo step; false when it is not restorable (also
    // when its file no longer reads whole: it is then offered as unreadable). The offer is
    // gone afterwards.
    bool restore(const QString &path = {});
    // Removes the file of that offer and the offer; false when there is none or the file
    // stays.
    bool discard(const QString &path);

    // Why the last write failed, in plain words; empty once a write has succeeded.
    QString failure() const { return m_failure; }
    // How long after a failed write the next one is tried.
    static constexpr int kRetryMs = 5000;

    // Writes the box's text now, on this thread, unless the file already holds it; for
    // every ordinary end. False when the file could not be written.
    bool keepNow();
    // The box's text, as it stands now, was copied or saved: an earlier run's file whose
    // text is the one last copied or saved is not offered.
    void markCopied();
    // The file the box's text was opened from or saved to (an empty path: none), kept with
    // it so that a restored text can go on with its file.
    void setSource(const KeptSource &source);

Q_SIGNALS:
    // offers() changed: one was restored or discarded, or turned out unreadable.
    void offerChanged();
    // A text was put back at the box's end (after offerChanged); source: the file it was
    // opened from or saved to, if any.
    void restored(const document::KeptSource &source);
    // This run's file holds the box's text as it stood at some moment (written).
    void kept();
    // A write failed (the folder is not writable, the disk is full), said in plain words;
    // it is tried again in kRetryMs.
    void keepFailed(const QString &reason);

private:
    struct Write;
    struct Written;
    // Writes a kept file whole (on any thread).
    static std::shared_ptr<Written> writeFile(Write write);

    void changed();
    void advance();
    void startWrite(QString text, bool rawBreaks, quint64 generation);
    Write makeWrite(QString text, bool rawBreaks, quint64 generation);
    void writeDone();
    void takeFinishedWrite();
    void applyWritten(const Written &written);
    bool holdOwnFile();
    QString ownFileFailure() const;
    void failed(const QString &reason);
    void retry();
    void claimEarlierFiles();
    void settleRestored(quint64 keptGeneration);
    void releaseClaim(const QString &path);
    qsizetype offerIndex(const QString &path) const;

    QPointer<QTextDocument> m_box;
    TextSnapshot *m_snapshot;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock; // ours, held while this run lasts

    // Earlier runs' files this run holds the locks of.
    struct Claim {
        QString path;
        std::unique_ptr<QLockFile> lock;
    };
    std::vector<Claim> m_claims;
    QList<KeptOffer> m_offers;
    // Restored files, each removed once a write holds the box as of its restore or later.
    struct Restored {
        QString path;
        quint64 generation;
    };
    std::vector<Restored> m_restored;

    // The box's changes are counted; a file holds the text of one count.
    quint64 m_generation = 0;
    quint64 m_keptGeneration = 0;     // in the file (0: the box's start, never written)
    quint64 m_copiedGeneration = 0;   // at the last markCopied()
    quint64 m_copyRevision = 0;       // counts markCopied()
    bool m_copyKept = true;           // the file's header tells of the last markCopied()
    KeptSource m_source;              // setSource()'s
    quint64 m_sourceRevision = 0;     // counts setSource()
    bool m_sourceKept = true;         // the file's header tells of the last setSource()
    QByteArray m_keptHash;            // of the file's text
    QByteArray m_copiedHash;          // of the text last copied or saved; empty: unknown

    QString m_failure;                // why the last write failed; empty: it did not
    QTimer m_retry;                   // from a failed write to the next try
    QTimer m_pause;                   // from the first change not yet kept to the snapshot
    QElapsedTimer m_sinceUnkept;      // since the first sliced copy of a text not yet kept
    bool m_due = false;               // a write is wanted as soon as possible
    std::optional<QString> m_captured; // raw text taken by markCopied(), not yet handed to a write
    quint64 m_capturedGeneration = 0;
    bool m_advanceQueued = false;
    quint64 m_writeSequence = 0;      // counts the writes started
    quint64 m_appliedSequence = 0;    // the last write whose outcome was taken in
    QFutureWatcher<std::shared_ptr<Written>> m_writer;
};

} // namespace document
