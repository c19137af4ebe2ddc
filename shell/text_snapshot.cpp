#include "shell/text_snapshot.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace shell {

namespace {

constexpr int kSliceMs = 8; // the window stays responsive between slices
constexpr int kCharactersPerStretch = 64 * 1024; // about a millisecond's copying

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
    m_position = 0;
    m_end = -1;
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

// Copies the document's raw text a stretch at a time for a few milliseconds; each
// paragraph or line separator becomes CR LF, as the clipboard gets them. A cursor's
// selected text is read straight from the document's fragments, one buffer for the
// whole stretch; reading block by block made one string per line and cost several
// times more on texts of many short lines.
void TextSnapshot::copySlice()
{
    QElapsedTimer clock;
    clock.start();
    if (m_end < 0) { // the first slice
        m_end = m_document->characterCount() - 1; // the last paragraph's end is no text
        m_position = 0;
        // One more character for each break, which becomes CR LF.
        m_text.reserve(m_document->characterCount() + m_document->blockCount());
        m_lineStarts.append(0);
    }
    QTextCursor cursor(m_document);
    while (m_position < m_end) {
        const int to = std::min(m_end, m_position + kCharactersPerStretch);
        cursor.setPosition(m_position);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        appendWithCrLfBreaks(cursor.selectedText());
        m_position = to;
        if (clock.elapsed() >= kSliceMs && m_position < m_end)
            return;
    }
    // Handed over whole: the receivers hold the only references once this returns.
    const QString text = std::exchange(m_text, QString());
    const QList<qsizetype> lineStarts = std::exchange(m_lineStarts, QList<qsizetype>());
    abort();
    Q_EMIT finished(text, lineStarts);
}

void TextSnapshot::appendWithCrLfBreaks(QStringView stretch)
{
    qsizetype from = 0;
    for (qsizetype at = 0; at < stretch.size(); ++at) {
        const QChar c = stretch[at];
        if (c != QChar::ParagraphSeparator && c != QChar::LineSeparator)
            continue;
        m_text += stretch.sliced(from, at - from);
        m_text += kBreak;
        m_lineStarts.append(m_text.size());
        from = at + 1;
    }
    m_text += stretch.sliced(from);
}

} // namespace shell
