#include "item_editor/output_check.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

namespace item_editor {

namespace {

constexpr int kSettleMs = 150;   // typing on: wait for a pause
constexpr int kSliceMs = 8;      // the window stays responsive between slices
constexpr int kBlocksPerClockCheck = 256;

constexpr QStringView kBreak = u"\r\n";

} // namespace

int CheckedText::positionOf(item_reader::Mark mark) const
{
    if (lineStarts.isEmpty())
        return 0;
    const qsizetype line = std::clamp<qsizetype>(mark.line, 1, lineStarts.size());
    const qsizetype start = lineStarts[line - 1];
    const qsizetype end = line < lineStarts.size() ? lineStarts[line] - kBreak.size() : text.size();
    // Columns count characters: a surrogate pair is one.
    qsizetype at = start;
    for (int column = 1; column < mark.column && at < end; ++column)
        at += text[at].isHighSurrogate() && at + 1 < end && text[at + 1].isLowSurrogate() ? 2 : 1;
    // Every break is CR LF here but one character in the box.
    return int(at - (line - 1));
}

int CheckedText::lineAt(int position) const
{
    // In box positions line n starts at lineStarts[n - 1] - (n - 1), which only grows.
    int low = 1;
    int high = int(lineStarts.size());
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (lineStarts[middle - 1] - (middle - 1) <= position)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

OutputCheck::OutputCheck(QPlainTextEdit *box, QObject *parent)
    : QObject(parent)
    , m_box(box)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    m_sliceTimer.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &OutputCheck::startCopying);
    connect(&m_sliceTimer, &QTimer::timeout, this, &OutputCheck::copySlice);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &OutputCheck::readingDone);
    connect(box->document(), &QTextDocument::contentsChange, this, &OutputCheck::changed);
    // Text the box holds at the start is checked at once; an empty box needs no reader
    // (and the program starts no thread for it).
    if (!box->document()->isEmpty())
        QMetaObject::invokeMethod(this, &OutputCheck::startCopying, Qt::QueuedConnection);
}

void OutputCheck::changed()
{
    ++m_generation;
    m_sliceTimer.stop();
    m_next = QTextBlock();
    m_settle.start();
}

void OutputCheck::startCopying()
{
    m_copy = std::make_shared<CheckedText>();
    QTextDocument *document = m_box->document();
    // One more character for each break, which becomes CR LF.
    m_copy->text.reserve(document->characterCount() + document->blockCount());
    m_copy->lineStarts.append(0);
    m_next = document->firstBlock();
    m_sliceTimer.start();
}

// Copies blocks for a few milliseconds; each line separator inside a block and each
// block boundary becomes CR LF, as the clipboard gets them.
void OutputCheck::copySlice()
{
    QElapsedTimer clock;
    clock.start();
    QString &text = m_copy->text;
    QList<qsizetype> &starts = m_copy->lineStarts;
    int sinceClockCheck = 0;
    while (m_next.isValid()) {
        if (m_next != m_box->document()->firstBlock()) {
            text += kBreak;
            starts.append(text.size());
        }
        const QString block = m_next.text();
        qsizetype from = 0;
        for (qsizetype at = block.indexOf(QChar::LineSeparator); at >= 0;
             at = block.indexOf(QChar::LineSeparator, from)) {
            text += QStringView(block).sliced(from, at - from);
            text += kBreak;
            starts.append(text.size());
            from = at + 1;
        }
        text += QStringView(block).sliced(from);
        m_next = m_next.next();
        if (++sinceClockCheck == kBlocksPerClockCheck) {
            sinceClockCheck = 0;
            if (clock.elapsed() >= kSliceMs)
                return;
        }
    }
    m_sliceTimer.stop();
    readOnWorker();
}

void OutputCheck::readOnWorker()
{
    m_readingGeneration = m_generation;
    std::shared_ptr<CheckedText> copy = std::move(m_copy);
    m_watcher.setFuture(QtConcurrent::run([copy] {
        copy->reading = item_reader::ReadItems(copy->text);
        return copy;
    }));
}

void OutputCheck::readingDone()
{
    if (m_watcher.future().isCanceled() || m_readingGeneration != m_generation)
        return; // the box changed meanwhile: a newer check is on its way
    m_latest = m_watcher.result();
    Q_EMIT checked(m_latest);
}

} // namespace item_editor
