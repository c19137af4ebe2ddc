#pragma once
// The output box's text read as the server reads it, a moment after each change, without
// stalling the window: the text is copied out of the box in slices between events
// (document::TextSnapshot) and read on a thread of the check's own, one read at a time.

#include "document/text_snapshot.h"
#include "item_reader/findings.h"
#include "item_reader/read_items.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QTimer>
#include <functional>
#include <memory>
#include <stop_token>

class QPlainTextEdit;

namespace item_editor {

// One reading of the box's text, with what it takes to find the reader's lines in the box.
struct CheckedText {
    item_reader::Reading reading;
    // The reading's problem and warnings by place, listed on the check's thread: a reading
    // can hold tens of thousands, which the window only shares.
    QList<item_reader::Finding> findings;
    QString text;                 // what the reader read: the box's text, breaks as CR LF
    QList<qsizetype> lineStarts;  // line n (from 1) starts at text[lineStarts[n - 1]]

    // The box position of a reader's mark (line and column from 1, the column in
    // characters); clamped to the line.
    int positionOf(item_reader::Mark mark) const;
    // The line (from 1) that holds a box position.
    int lineAt(int position) const;
};

// At most one read runs at a time. A change of the box during a read stops it (its result
// would be stale); the next read starts once it has ended and the box has settled. Ending
// the check (or the program) stops the read in flight and waits only for it to notice.
class OutputCheck : public QObject
{
    Q_OBJECT
public:
    // What reads the text: item_reader::ReadItems, or a stand-in in tests.
    using Reader = std::function<item_reader::Reading(const QString &text, std::stop_token stop)>;

    explicit OutputCheck(QPlainTextEdit *box, QObject *parent = nullptr, Reader reader = defaultReader());
    ~OutputCheck() override;

    static Reader defaultReader();

    // The newest reading that matches the box's text, or the last one before a change.
    std::shared_ptr<const CheckedText> latest() const { return m_latest; }

    // Warnings that come from outside the text (how its file was read), merged by line into
    // every reading from now on; the text is read again.
    void setExtraWarnings(QList<item_reader::Warning> warnings);

    // Reads with `reader` from now on; the text is read again.
    void setReader(Reader reader);

    // The box's next change makes its text this (line breaks LF or as the box stores
    // them): it is read from now on, beside the change, instead of copied out of the box
    // after it. Nothing is read ahead while a read is under way.
    void readAhead(const QString &text);

Q_SIGNALS:
    // A reading of the box's text as it stands now.
    void checked(const std::shared_ptr<const CheckedText> &result);

private:
    void changed();
    void settled();
    void read(const QString &text, const QList<qsizetype> &lineStarts);
    // Reads, on the check's thread, the lines lines() gives, as the text of generation.
    void startRead(quint64 generation, std::function<document::TextSnapshot::Lines()> lines);
    void readingDone();
    void freeOnReadThread(std::shared_ptr<const CheckedText> reading);

    Reader m_reader;
    QList<item_reader::Warning> m_extraWarnings;
    // The reads' own thread: a long read never holds up work on Qt's shared pool (the
    // keeping of the box's text among it). Its destructor waits for the read in flight.
    QThreadPool m_thread; // made first, ended last
    QTimer m_settle;      // the pause after the last change before a check starts
    document::TextSnapshot m_snapshot;
    quint64 m_generation = 0; // counts the box's changes, so a stale reading is dropped
    quint64 m_readingGeneration = 0;
    bool m_readAhead = false; // the read under way is of the next change's text
    bool m_reading = false;
    std::stop_source m_stop; // the read in flight's
    QFutureWatcher<std::shared_ptr<CheckedText>> m_watcher;
    std::shared_ptr<const CheckedText> m_latest;
};

} // namespace item_editor
