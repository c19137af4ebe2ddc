#include "document/text_snapshot.h"

#include "document/line_breaks.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstring>
#include <private/qtextdocument_p.h>
#include <utility>

namespace document {

namespace {

constexpr int kSliceMs = 8; // the window stays responsive between slices
// A piece is a few dozen characters, copied in well under a microsecond, but on a busy
// shared machine memory access now and then runs dozens of times slower: the clock is
// read often enough that a slice still ends within about a millisecond of its time.
constexpr int kPiecesPerClockCheck = 64;

} // namespace

// Qt's public ways to read a document's text either copy it whole at once (tens of
// milliseconds at 10 MB, more when the copy's memory is fresh) or look up each piece's
// place anew (ten times slower over a text of many short lines). The document's own
// piece list, walked in order, gives each piece in constant time.
struct TextSnapshot::Pieces {
    const QTextDocumentPrivate *document;
    QTextDocumentPrivate::FragmentIterator next;
};

TextSnapshot::TextSnapshot(QTextDocument *document, QObject *parent, QThreadPool *pool)
    : QObject(parent)
    , m_document(document)
    , m_pool(pool ? pool : QThreadPool::globalInstance())
{
    m_sliceTimer.setInterval(0);
    connect(&m_sliceTimer, &QTimer::timeout, this, &TextSnapshot::copySlice);
    connect(&m_conversion, &QFutureWatcherBase::finished, this, &TextSnapshot::converted);
    connect(document, &QTextDocument::contentsChange, this, &TextSnapshot::documentChanged);
    connect(document, &QObject::destroyed, this, [this] {
        abort();
        m_document = nullptr;
    });
}

// A conversion under way holds nothing of the snapshot's; it is left to end on its own.
TextSnapshot::~TextSnapshot() = default;

void TextSnapshot::start()
{
    if (!m_document)
        return;
    abort();
    m_copying = true;
    m_sliceTimer.start();
}

void TextSnapshot::abort()
{
    m_sliceTimer.stop();
    m_copying = false;
    m_pieces.reset();
    m_raw = QString();
    m_copied = 0;
    ++m_ticket; // a conversion under way no longer counts
}

void TextSnapshot::documentChanged()
{
    if (!m_copying)
        return;
    abort();
    Q_EMIT aborted();
}

// Copies pieces for a few milliseconds; any change of the document meanwhile has aborted
// the copy, so the pieces stay as they were at start().
void TextSnapshot::copySlice()
{
    if (!m_copying || !m_document)
        return;
    QElapsedTimer clock;
    clock.start();
    if (!m_pieces) { // the first slice
        const QTextDocumentPrivate *document = QTextDocumentPrivate::get(m_document);
        m_pieces = std::make_unique<Pieces>(Pieces{document, document->begin()});
        m_raw = QString(document->length(), Qt::Uninitialized);
        m_copied = 0;
    }
    const QString buffer = m_pieces->document->buffer(); // shared, not copied
    QChar *const out = m_raw.data();
    int sinceClockCheck = 0;
    for (auto &piece = m_pieces->next; !piece.atEnd(); ++piece) {
        const int length = piece->size_array[0];
        std::memcpy(out + m_copied, buffer.constData() + piece->stringPosition, length * sizeof(QChar));
        m_copied += length;
        if (++sinceClockCheck == kPiecesPerClockCheck) {
            sinceClockCheck = 0;
            if (clock.elapsed() >= kSliceMs) {
                ++piece;
                if (!piece.atEnd())
                    return;
                break;
            }
        }
    }
    m_sliceTimer.stop();
    m_pieces.reset();
    m_raw.truncate(m_copied - 1); // the last paragraph's end is no text
    m_copied = 0;
    m_convertingTicket = m_ticket;
    m_conversion.setFuture(QtConcurrent::run(m_pool, &TextSnapshot::fromRawText, std::exchange(m_raw, QString())));
}

void TextSnapshot::converted()
{
    if (!m_copying || m_convertingTicket != m_ticket)
        return; // aborted or started over meanwhile
    Lines lines = m_conversion.result();
    m_conversion.setFuture(QFuture<Lines>()); // the watcher keeps no copy of the text
    m_copying = false;
    Q_EMIT finished(lines.text, lines.lineStarts);
}

// The breaks turned by the one expansion the clipboard's text gets too; a document holds
// no CR or LF but as its breaks, so every CR LF afterwards ends a line.
TextSnapshot::Lines TextSnapshot::fromRawText(QString raw)
{
    Lines lines{WithCrLfBreaks(std::move(raw)), {0}};
    constexpr QStringView kBreak = u"\r\n";
    for (qsizetype at = lines.text.indexOf(kBreak); at >= 0; at = lines.text.indexOf(kBreak, at + 2))
        lines.lineStarts.append(at + 2);
    return lines;
}

} // namespace document
