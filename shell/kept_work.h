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
//     ostravane-kept 1 <byte count> <sha-256 of the text, hex> <sha-256 of the text last copied or saved, hex, or ->\n
//     <the text: UTF-8, every line break CR LF, exactly <byte count> bytes>
//
// A file is read only when its size, hash and UTF-8 all hold; anything else is unreadable
// and is never loaded in part.
//
// When: a pause after the first change not yet kept, then a copy of the text in slices
// between events (TextSnapshot), then the hash and the write on a worker thread; changes
// that never pause get the text copied in one go instead. keepNow() writes at once.
//
// Earlier runs' files: at construction every kept file not locked by a running editor is
// claimed (its lock taken; a killed editor's lock is stale and QLockFile takes it over);
// the newest (last written) is the one looked at, and offered unless its text is the one
// last copied or saved in its run. The offer lasts until restore() or the box's first
// change. Once this run has written its own file the offer is settled either way, and
// every claimed file that still reads whole is removed: a restored text lives on in this
// run's file; a passed-over one would never be offered again (the next start looks at the
// newest file only, which is this run's), so keeping it would only fill the disk. A file
// that cannot be read is never removed nor rewritten; it stays for the user to look at.
// A run whose box never changes writes nothing and removes nothing.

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

class QPlainTextEdit;

namespace shell {

class TextSnapshot;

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
};

// One kept file read whole, or why not.
struct KeptText {
    bool readable = false;
    QString text;            // line breaks CR LF
    QByteArray hash;         // sha-256 of the text's UTF-8, hex
    QByteArray copiedHash;   // the same of the text last copied or saved in that run; empty: none
};

class KeptWork : public QObject
{
    Q_OBJECT
public:
    // Keeps box's text from now on (text it holds already counts as a change) and looks
    // for an earlier run's text to offer. Reads the newest earlier file at once.
    explicit KeptWork(QPlainTextEdit *box, QObject *parent = nullptr);
    // Waits for a write under way; writes nothing more (call keepNow() first) and gives up
    // the locks. This run's file stays for the next start to find.
    ~KeptWork() override;

    // The folder that holds the kept files.
    static QString folder();
    // Reads a kept file whole, checking its size, hash and UTF-8.
    static KeptText read(const QString &path);

    // This run's kept file (it exists once the box has changed and its text was written).
    QString path() const { return m_path; }

    KeptOffer offer() const { return m_offer; }
    // Puts the offered text into the box as one undo step; false when nothing is
    // restorable. The offer is gone afterwards.
    bool restore();

    // Writes the box's text now, on this thread, unless the file already holds it; for
    // every ordinary end. False when the file could not be written.
    bool keepNow();
    // The box's text, as it stands now, was copied or saved: an earlier run's file whose
    // text is the one last copied or saved is not offered.
    void markCopied();

Q_SIGNALS:
    // offer() changed: restored, or gone because the box changed.
    void offerChanged();
    // This run's file holds the box's text as it stood at some moment (written).
    void kept();
    // A write failed (the folder is not writable, the disk is full); the next change tries again.
    void keepFailed(const QString &reason);

private:
    struct Write;
    struct Written;
    // Writes a kept file whole (on any thread), then, once, removes the settled earlier files.
    static std::shared_ptr<Written> writeFile(Write write);

    void changed();
    void advance();
    void startWrite(QString text, bool rawBreaks, quint64 generation);
    void writeDone();
    void takeFinishedWrite();
    void applyWritten(const Written &written);
    void claimEarlierFiles();
    void releaseClaims();
    void dropOffer();

    QPointer<QPlainTextEdit> m_box;
    TextSnapshot *m_snapshot;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock; // ours, held while this run lasts

    // Earlier runs' files this run holds the locks of.
    struct Claim {
        QString path;
        std::unique_ptr<QLockFile> lock;
        bool unreadable = false;
    };
    std::vector<Claim> m_claims;
    bool m_claimsSettled = false;

    KeptOffer m_offer;
    QString m_offeredText;

    // The box's changes are counted; a file holds the text of one count.
    quint64 m_generation = 0;
    quint64 m_keptGeneration = 0;     // in the file (0: the box's start, never written)
    quint64 m_copiedGeneration = 0;   // at the last markCopied()
    quint64 m_copyRevision = 0;       // counts markCopied()
    bool m_copyKept = true;           // the file's header tells of the last markCopied()
    QByteArray m_keptHash;            // of the file's text
    QByteArray m_copiedHash;          // of the text last copied or saved; empty: unknown

    QTimer m_pause;                   // from the first change not yet kept to the snapshot
    QElapsedTimer m_sinceUnkept;      // since that change
    bool m_due = false;               // a write is wanted as soon as possible
    std::optional<QString> m_captured; // raw text taken by markCopied(), not yet handed to a write
    quint64 m_capturedGeneration = 0;
    bool m_advanceQueued = false;
    quint64 m_writeSequence = 0;      // counts the writes started
    quint64 m_appliedSequence = 0;    // the last write whose outcome was taken in
    QFutureWatcher<std::shared_ptr<Written>> m_writer;
};

} // namespace shell
