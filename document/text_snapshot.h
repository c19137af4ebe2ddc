#pragma once
// A copy of a text document's whole text for work on another thread, taken so that even
// a text of many megabytes never holds the window still for long: the document's pieces
// copied as they lie in its buffer, a few milliseconds' worth per pass of the event loop,
// then every line break turned into CR LF, as the clipboard gets it, and the lines'
// starts found on a worker.

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QTextDocument;
class QThreadPool;

namespace document {

class TextSnapshot : public QObject
{
    Q_OBJECT
public:
    // Copies from document, which must outlive the snapshot. The line breaks are turned on
    // the given pool's threads (Qt's shared pool when none is given).
    explicit TextSnapshot(QTextDocument *document, QObject *parent = nullptr, QThreadPool *pool = nullptr);
    ~TextSnapshot() override;

    // Starts copying the text as it stands now; a copy under way starts over. The first
    // slice is taken on the next pass of the event loop, never inside this call.
    void start();
    // Drops the copy under way, if any.
    void abort();
    bool isCopying() const { return m_copying; }

    // The text with every line break as CR LF, and where each line starts (line n, from 1,
    // at text[lineStarts[n - 1]]).
    struct Lines {
        QString text;
        QList<qsizetype> lineStarts;
    };
    // Any thread.
    static Lines fromRawText(QString raw);

Q_SIGNALS:
    // The whole text, line breaks as CR LF; line n (from 1) starts at text[lineStarts[n - 1]].
    // The text is the document's as it stood at start(): any change meanwhile aborts the copy.
    void finished(const QString &text, const QList<qsizetype> &lineStarts);
    // A change of the document stopped a copy under way.
    void aborted();

private:
    void copySlice();
    void converted();
    void documentChanged();

    struct Pieces; // where the copy stands in the document's pieces
    QTextDocument *m_document;
    QThreadPool *m_pool;
    QTimer m_sliceTimer; // one slice of copying per pass of the event loop
    bool m_copying = false;
    std::unique_ptr<Pieces> m_pieces; // null before the first slice
    QString m_raw;                    // the copy so far, separators as the document keeps them
    qsizetype m_copied = 0;
    quint64 m_ticket = 0; // which start() the conversion under way belongs to
    quint64 m_convertingTicket = 0;
    QFutureWatcher<Lines> m_conversion;
};

} // namespace document
