#include "shell/text_snapshot.h"

#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace shell {

TextSnapshot::TextSnapshot(QTextDocument *document, QObject *parent)
    : QObject(parent)
    , m_document(document)
{
    m_copyTimer.setSingleShot(true);
    m_copyTimer.setInterval(0);
    connect(&m_copyTimer, &QTimer::timeout, this, &TextSnapshot::copy);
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
    m_copyTimer.start();
}

void TextSnapshot::abort()
{
    m_copyTimer.stop();
    m_copying = false;
    ++m_ticket; // a conversion under way no longer counts
}

void TextSnapshot::documentChanged()
{
    if (!m_copying)
        return;
    abort();
    Q_EMIT aborted();
}

// The document's buffer in one plain copy: reading it a stretch at a time through
// cursors or blocks costs ten times more, each stretch looking up its place anew.
void TextSnapshot::copy()
{
    if (!m_copying || !m_document)
        return;
    m_convertingTicket = m_ticket;
    m_conversion.setFuture(QtConcurrent::run(&TextSnapshot::fromRawText, m_document->toRawText()));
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

// Each paragraph separator and each line separator inside a paragraph becomes CR LF.
TextSnapshot::Lines TextSnapshot::fromRawText(QString raw)
{
    qsizetype breaks = 0;
    for (const QChar c : std::as_const(raw))
        breaks += c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
    Lines lines;
    lines.lineStarts.reserve(breaks + 1);
    lines.lineStarts.append(0);
    lines.text.resize(raw.size() + breaks);
    QChar *out = lines.text.data();
    const QChar *const begin = out;
    for (const QChar c : std::as_const(raw)) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            *out++ = u'\r';
            *out++ = u'\n';
            lines.lineStarts.append(out - begin);
        } else {
            *out++ = c;
        }
    }
    return lines;
}

} // namespace shell
