#include "item_editor/output_check.h"

#include <QCoreApplication>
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

OutputCheck::Reader OutputCheck::defaultReader()
{
    return [](const QString &text, std::stop_token stop) { return item_reader::ReadItems(text, std::move(stop)); };
}

OutputCheck::OutputCheck(QPlainTextEdit *box, QObject *parent, Reader reader)
    : QObject(parent)
    , m_reader(std::move(reader))
    , m_snapshot(box->document(), nullptr, &m_thread)
{
    m_thread.setObjectName(QStringLiteral("output check"));
    m_thread.setMaxThreadCount(1);
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &OutputCheck::settled);
    connect(&m_snapshot, &document::TextSnapshot::finished, this, &OutputCheck::read);
    connect(&m_watcher, &QFutureWatcherBase::finished, this, &OutputCheck::readingDone);
    // The snapshot stops by itself when the box changes; a new one starts after a pause.
    connect(box->document(), &QTextDocument::contentsChange, this, &OutputCheck::changed);
    // The program may end without this check being destroyed first: a read never holds it.
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { m_stop.request_stop(); });
    // Text the box holds at the start is checked at once; an empty box needs no reader
    // (and the program starts no thread for it).
    if (!box->document()->isEmpty())
        m_snapshot.start();
}

// The read in flight is told to stop; the thread's end then waits only for it to notice.
OutputCheck::~OutputCheck()
{
    m_stop.request_stop();
}

void OutputCheck::changed()
{
    ++m_generation;
    if (std::exchange(m_readAhead, false) && m_reading && m_readingGeneration == m_generation)
        return; // the change whose text is being read already
    if (m_reading)
        m_stop.request_stop();
    m_settle.start();
}

void OutputCheck::readAhead(const QString &text)
{
    if (m_reading)
        return; // one read at a time: the change is read as any other
    m_readAhead = true;
    m_settle.stop(); // the read ahead covers every change before it too
    startRead(m_generation + 1, [text] { return document::TextSnapshot::fromRawText(text); });
}

void OutputCheck::setExtraWarnings(QList<item_reader::Warning> warnings)
{
    if (warnings.isEmpty() && m_extraWarnings.isEmpty())
        return;
    m_extraWarnings = std::move(warnings);
    changed();
}

void OutputCheck::setReader(Reader reader)
{
    m_reader = std::move(reader);
    changed();
}

void OutputCheck::settled()
{
    // A read in flight is stale and stopping: the next one starts when it has ended.
    if (!m_reading)
        m_snapshot.start();
}

void OutputCheck::read(const QString &text, const QList<qsizetype> &lineStarts)
{
    startRead(m_generation, [text, lineStarts] { return document::TextSnapshot::Lines{text, lineStarts}; });
}

void OutputCheck::startRead(quint64 generation, std::function<document::TextSnapshot::Lines()> lines)
{
    m_reading = true;
    m_readingGeneration = generation;
    m_stop = std::stop_source();
    m_watcher.setFuture(QtConcurrent::run(&m_thread, [lines = std::move(lines), reader = m_reader,
                                                      extra = m_extraWarnings, stop = m_stop.get_token()] {
        auto copy = std::make_shared<CheckedText>();
        document::TextSnapshot::Lines read = lines();
        copy->text = std::move(read.text);
        copy->lineStarts = std::move(read.lineStarts);
        copy->reading = reader(copy->text, stop);
        QList<item_reader::Warning> &warnings = copy->reading.warnings;
        for (const item_reader::Warning &warning : extra) {
            const auto at = std::upper_bound(warnings.begin(), warnings.end(), warning.line,
                                             [](int line, const item_reader::Warning &w) { return line < w.line; });
            warnings.insert(at, warning);
        }
        if (!stop.stop_requested())
            copy->findings = item_reader::Findings(copy->reading);
        return copy;
    }));
}

void OutputCheck::readingDone()
{
    if (!m_reading)
        return; // the finished empty future the watcher is left with
    m_reading = false;
    std::shared_ptr<CheckedText> result = m_watcher.result();
    m_watcher.setFuture(QFuture<std::shared_ptr<CheckedText>>()); // the watcher keeps no copy of the text
    if (m_readingGeneration != m_generation || m_stop.stop_requested()) {
        // The box changed meanwhile: once it has settled, a new read starts.
        if (m_readingGeneration != m_generation && !m_settle.isActive())
            m_snapshot.start();
        freeOnReadThread(std::move(result));
        return;
    }
    std::shared_ptr<const CheckedText> previous = std::exchange(m_latest, std::move(result));
    Q_EMIT checked(m_latest);
    freeOnReadThread(std::move(previous));
}

// Freeing a large reading (the text and every item) takes tens of milliseconds: the last
// owner lets it go on the reads' thread, not on the window's.
void OutputCheck::freeOnReadThread(std::shared_ptr<const CheckedText> reading)
{
    if (reading.use_count() == 1)
        (void)QtConcurrent::run(&m_thread, [old = std::move(reading)] {});
}

} // namespace item_editor
