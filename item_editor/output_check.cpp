#include "item_editor/output_check.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

namespace item_editor {

namespace {

constexpr int kSettleMs = 150; // typing on: wait for a pause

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
    , m_snapshot(box->document())
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, &m_snapshot, &shell::TextSnapshot::start);
    connect(&m_snapshot, &shell::TextSnapshot::finished, this, &OutputCheck::readOnWorker);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &OutputCheck::readingDone);
    // The snapshot stops by itself when the box changes; a new one starts after a pause.
    connect(box->document(), &QTextDocument::contentsChange, this, &OutputCheck::changed);
    // Text the box holds at the start is checked at once; an empty box needs no reader
    // (and the program starts no thread for it).
    if (!box->document()->isEmpty())
        m_snapshot.start();
}

void OutputCheck::changed()
{
    ++m_generation;
    m_settle.start();
}

void OutputCheck::readOnWorker(const QString &text, const QList<qsizetype> &lineStarts)
{
    m_readingGeneration = m_generation;
    auto copy = std::make_shared<CheckedText>();
    copy->text = text;
    copy->lineStarts = lineStarts;
    m_watcher.setFuture(QtConcurrent::run([copy] {
        copy->reading = item_reader::ReadItems(copy->text);
        return copy;
    }));
}

void OutputCheck::readingDone()
{
    if (m_watcher.future().isCanceled() || m_readingGeneration != m_generation)
        return; // the box changed meanwhile: a newer check is on its way
    std::shared_ptr<const CheckedText> previous = std::exchange(m_latest, m_watcher.result());
    Q_EMIT checked(m_latest);
    // Freeing a large reading (the text and every item) takes tens of milliseconds: the
    // last owner lets it go on a worker thread, not on the window's.
    if (previous.use_count() == 1)
        (void)QtConcurrent::run([old = std::move(previous)] {});
}

} // namespace item_editor
