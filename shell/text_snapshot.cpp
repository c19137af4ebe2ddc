#include "shell/text_snapshot.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <utility>

namespace shell {

namespace {

constexpr int kSliceMs = 8; // the window stays responsive between slices
constexpr int kBlocksPerClockCheck = 256;

constexpr QStringView kBreak = u"\r\n";

} // namespace

TextSnapshot::TextSnapshot(QTextDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    m_sliceTimer.setInterval(0);
    connect(&m_sliceTimer, &QTimer::timeout, this, &TextSnapshot::copySlice);
    connect(document, &QTextDocument::contentsChange, this, &TextSnapshot::documentChanged);
    connect(document, &QObject::destroyed, this, [this] {
        abort();
        m_document = nullptr;
    });
}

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
    m_next = QTextBlock();
    m_text = QString();
    m_lineStarts = QList<qsizetype>();
}

void TextSnapshot::documentChanged()
{
    if (!m_copying)
        return;
    abort();
    Q_EMIT aborted();
}

// Copies blocks for a few milliseconds; each line separator inside a block and each
// block boundary becomes CR LF, as the clipboard gets them.
void TextSnapshot::copySlice()
{
    QElapsedTimer clock;
    clock.start();
    if (!m_next.isValid()) { // the first slice
        // One more character for each break, which becomes CR LF.
        m_text.reserve(m_document->characterCount() + m_document->blockCount());
        m_lineStarts.append(0);
        m_next = m_document->firstBlock();
    }
    const QTextBlock first = m_document->firstBlock();
    int sinceClockCheck = 0;
    while (m_next.isValid()) {
        if (m_next != first) {
            m_text += kBreak;
            m_lineStarts.append(m_text.size());
        }
        const QString block = m_next.text();
        qsizetype from = 0;
        for (qsizetype at = block.indexOf(QChar::LineSeparator); at >= 0;
             at = block.indexOf(QChar::LineSeparator, from)) {
            m_text += QStringView(block).sliced(from, at - from);
            m_text += kBreak;
            m_lineStarts.append(m_text.size());
            from = at + 1;
        }
        m_text += QStringView(block).sliced(from);
        m_next = m_next.next();
        if (++sinceClockCheck == kBlocksPerClockCheck) {
            sinceClockCheck = 0;
            if (clock.elapsed() >= kSliceMs && m_next.isValid())
                return;
        }
    }
    // Handed over whole: the receivers hold the only references once this returns.
    const QString text = std::exchange(m_text, QString());
    const QList<qsizetype> lineStarts = std::exchange(m_lineStarts, QList<qsizetype>());
    abort();
    Q_EMIT finished(text, lineStarts);
}

} // namespace shell
