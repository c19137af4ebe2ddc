// Text without break opportunities (a long code, base64) in the output box and in an edit
// box: a megabyte of it shows and reads back whole, and the box's lines stay where Qt's
// own layout puts them: at word starts, a word too long for a line broken inside the box.

#include "shell/controls.h"
#include "shell/output_box.h"
#include "shell/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

using namespace shell;
using namespace Qt::StringLiterals;

namespace {

// Size in UTF-16 units of each long run in the megabyte tests: 1048576 units, no line breaks and
// no spaces.
constexpr qsizetype kMegabyte = 1024 * 1024;
// Width in pixels the output box is given in init; the megabyte test narrows it by 77 pixels to
// 283 so that every line has to be laid out again.
constexpr int kBoxWidth = 360;

// Letters and digits: no line-break opportunity anywhere.
QString code(qsizetype length, int seed = 0)
{
    static const QString symbols = u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s;
    // Every unit of the uninitialized string is written by the loop before it is returned, so none
    // is left unset.
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i)
        text[i] = symbols[(i * 7919 + i / 61 + seed) % symbols.size()];
    return text;
}

// Joins count words with single spaces. Stepping the index by 7 over the ten words gives "the lazy
// jumps" for words(3). A count of 0 gives an empty string.
QString words(int count)
{
    static const QStringList some = {u"the"_s, u"quick"_s, u"brown"_s, u"fox"_s, u"jumps"_s,
                                     u"over"_s, u"a"_s, u"lazy"_s, u"dog"_s, u"Sharpness"_s};
    QStringList picked;
    for (int i = 0; i < count; ++i)
        picked << some[(i * 7) % some.size()];
    return picked.join(u' ');
}

// Fails the run when the GUI thread is stuck for a minute, where a test would hang.
class Watchdog
{
public:
    // The thread is started in the member initializer list and waits on the condition variable for
    // up to a minute. If the minute runs out, qFatal ends the whole test process instead of
    // leaving it hanging.
    explicit Watchdog(const char *what)
        : m_what(what)
        , m_thread([this] {
            std::unique_lock lock(m_mutex);
            // The predicate is checked before waiting. A notify that comes before the thread
            // starts waiting is therefore not lost, and wait_for returns false only when the
            // minute passed with m_finished still false.
            if (!m_woken.wait_for(lock, std::chrono::minutes(1), [this] { return m_finished; }))
                qFatal("%s: not done after a minute", m_what);
        })
    {
    }
    // The destructor sets the flag under the lock, wakes the thread and joins it. The end of the
    // watchdog's scope therefore marks the end of the watched work.
    ~Watchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_finished = true;
        }
        m_woken.notify_one();
        m_thread.join();
    }

private:
    const char *m_what;
    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_finished = false;
    // Declared last so that the mutex, condition variable and flag the thread reads are built
    // before the thread starts.
    std::thread m_thread;
};

// Lets the box lay out, scroll and paint what changed.
void show(QPlainTextEdit *box)
{
    QCoreApplication::processEvents();
    // repaint paints at once rather than queueing a paint, so the cost of drawing the long line
    // falls inside the caller's watchdog.
    box->viewport()->repaint();
}

QList<QTextLine> linesOf(const QPlainTextEdit *box, const QTextBlock &block)
{
    // The returned rectangle is discarded. The call is made only so that the block has lines
    // before lineCount and lineAt are read.
    box->document()->documentLayout()->blockBoundingRect(block); // laid out on first use
    QList<QTextLine> lines;
    for (int i = 0; i < block.layout()->lineCount(); ++i)
        lines << block.layout()->lineAt(i);
    return lines;
}

// Gives one list per block of the block-relative start of each line. Comparing two results
// compares the number of blocks and every break position.
QList<QList<int>> lineStarts(const QPlainTextEdit *box)
{
    QList<QList<int>> starts;
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        QList<int> ofBlock;
        for (const QTextLine &line : linesOf(box, block))
            ofBlock << line.textStart();
        starts << ofBlock;
    }
    return starts;
}

// Every line of every block ends inside the box.
void verifyLinesInside(const QPlainTextEdit *box)
{
    // The viewport width leaves out the frame and scroll bar, which is the room the text actually
    // has.
    const int width = box->viewport()->width();
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        for (const QTextLine &line : linesOf(box, block)) {
            QVERIFY2(line.x() + line.naturalTextWidth() <= width,
                     qPrintable(u"line at %1 of block %2 is %3 px wide in a %4 px box"_s.arg(line.textStart())
                                    .arg(block.blockNumber())
                                    .arg(line.naturalTextWidth())
                                    .arg(width)));
        }
    }
}

} // namespace

// Each slot gets a new MultiLineEditBox from init, which cleanup deletes, so no text carries over
// from one slot to the next.
class LongLineTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void megabyteShowsInTheBoxAndReadsBackWhole_data();
    void megabyteShowsInTheBoxAndReadsBackWhole();
    void megabytePastedIntoAnEditBoxReadsBackWhole();
    void wordsWrapAtTheirStartsBesideALongWord();
    void linesAreWhereQtPutsThem_data();
    void linesAreWhereQtPutsThem();

private:
    QPlainTextEdit *m_box = nullptr;
};

void LongLineTest::init()
{
    m_box = new MultiLineEditBox;
    m_box->resize(kBoxWidth, 320);
    m_box->show();
    // Waiting for exposure makes the widget and viewport sizes real before any test measures them
    // or lays text out.
    QVERIFY(QTest::qWaitForWindowExposed(m_box));
}

void LongLineTest::cleanup()
{
    delete m_box;
    m_box = nullptr;
}

// The three ways the megabyte reaches the output box. Q_DECLARE_METATYPE lets a QTest data column
// hold the enum.
enum class Way { Paste, Append, Set };
Q_DECLARE_METATYPE(Way)

void LongLineTest::megabyteShowsInTheBoxAndReadsBackWhole_data()
{
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("before");
    QTest::newRow("pasted with Ctrl+V") << Way::Paste << QString();
    QTest::newRow("appended after a line") << Way::Append << u"  Lore:\r\n"_s;
    QTest::newRow("replacing the text, lines around it") << Way::Set << u"Display: x\r\n"_s;
}

void LongLineTest::megabyteShowsInTheBoxAndReadsBackWhole()
{
    QFETCH(Way, way);
    QFETCH(QString, before);
    const QString run = code(kMegabyte);
    // For the paste row, before is empty and this appends nothing.
    AppendOutput(m_box, before);
    {
        Watchdog watchdog("a megabyte without break opportunities into the output box");
        switch (way) {
        case Way::Paste:
            QGuiApplication::clipboard()->setText(run);
            m_box->setFocus();
            QTest::keyClick(m_box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::Append:
            AppendOutput(m_box, run);
            break;
        case Way::Set:
            // Replaces all the text, so before, already appended above, appears once in the
            // result. The trailer tests that text after the run survives.
            SetOutput(m_box, before + run + u"\r\n  Lore:"_s);
            break;
        }
        show(m_box);
    }
    // Paste and Append leave before followed by the run. Set also ends with the trailer: "Display:
    // x\r\n", the run, then "\r\n  Lore:". QVERIFY on == keeps a failure from printing
    // megabyte-sized strings, as QCOMPARE would.
    const QString expected = way == Way::Set ? before + run + u"\r\n  Lore:"_s : before + run;
    QVERIFY(ReadText(m_box) == expected);
    // Copying out of the box is checked as well as reading it, so both ways of getting the text
    // back must give the whole text.
    CopyOutput(m_box);
    QVERIFY(QGuiApplication::clipboard()->text() == expected);
    verifyLinesInside(m_box);

    // A narrower box lays every line out again.
    {
        Watchdog watchdog("the output box laid out again at a new width");
        m_box->resize(kBoxWidth - 77, 320);
        show(m_box);
    }
    verifyLinesInside(m_box);
    QVERIFY(ReadText(m_box) == expected);
}

void LongLineTest::megabytePastedIntoAnEditBoxReadsBackWhole()
{
    // A single-line edit box, given its minimum height and a narrow 200 px width, so that the
    // megabyte runs far past its edge.
    EditBox field;
    field.resize(200, field.minimumHeight());
    field.show();
    QVERIFY(QTest::qWaitForWindowExposed(&field));
    const QString run = code(kMegabyte);
    {
        Watchdog watchdog("a megabyte without break opportunities into an edit box");
        QGuiApplication::clipboard()->setText(run);
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        field.repaint();
    }
    QVERIFY(ReadText(&field) == run);
    // Clearing the clipboard first stops the comparison below from passing on the text put there
    // for the paste.
    QGuiApplication::clipboard()->clear();
    field.selectAll();
    field.copy();
    QVERIFY(QGuiApplication::clipboard()->text() == run);
}

// One paragraph: words, a word far too long for a line, words again.
void LongLineTest::wordsWrapAtTheirStartsBesideALongWord()
{
    // The head ends with a space, so the long word starts at a break opportunity and runStart is
    // the index of its first letter.
    const QString head = words(60) + u' ';
    const QString longWord = code(4000);
    const QString text = head + longWord + u' ' + words(60);
    SetOutput(m_box, text);
    show(m_box);

    const qsizetype runStart = head.size();
    const qsizetype runEnd = runStart + longWord.size();
    const QList<QTextLine> lines = linesOf(m_box, m_box->document()->firstBlock());
    // A 4000-unit word cannot fit on a few lines, so a low line count means the paragraph was not
    // wrapped at all.
    QVERIFY(lines.size() > 10);
    // The first line starts at index 0, where text.at(start - 1) would be out of range.
    for (const QTextLine &line : lines.mid(1)) {
        const int start = line.textStart();
        // The bounds are strict. A line starting at runStart, or at or after runEnd, must still
        // follow a space.
        if (start > runStart && start < runEnd)
            continue; // inside the long word: broken anywhere
        QVERIFY2(text.at(start - 1) == u' ',
                 qPrintable(u"line starts inside a word: ...%1|%2..."_s.arg(text.mid(start - 10, 10), text.mid(start, 10))));
    }
    verifyLinesInside(m_box);
}

void LongLineTest::linesAreWhereQtPutsThem_data()
{
    QTest::addColumn<QString>("text");
    // 3000 code points are built, each at most 11171 above 0xAC00, with no spaces between them.
    const QString hangul = [] {
        QString syllables;
        for (int i = 0; i < 3000; ++i)
            syllables += QChar(char16_t(0xAC00 + (i * 389) % 11172));
        return syllables;
    }();
    QString accented = code(3000, 5);
    // Every fourth unit from index 3 becomes a combining mark, so each mark follows a letter it
    // attaches to.
    for (qsizetype i = 3; i < accented.size(); i += 4)
        accented[i] = QChar(0x0301); // combining acute accent
    // The "\n" makes two blocks, so the comparison covers break positions in both.
    QTest::newRow("code among words")
        << words(50) + u' ' + code(3000) + u' ' + words(3) + u"\n"_s + code(700, 3) + u"  "_s + words(40);
    QTest::newRow("link with slashes and hyphens")
        << words(20) + u" https://example.org/"_s + code(1500, 1) + u"/x-y/"_s + code(1500, 2) + u"?a=1 end"_s;
    QTest::newRow("Korean without spaces") << words(9) + u' ' + hangul + u" 끝"_s;
    // A long run that fits on a line: Qt keeps the words after it whole.
    QTest::newRow("invisible word joiners first") << QString(700, QChar(0x2060)) + u"x "_s + words(60);
    QTest::newRow("accents and no-break spaces")
        << accented + u"\u00a0"_s + code(1000, 4) + u"\u00a0\u00a0x "_s + words(30);
}

// Beside Qt's own plain-text box, with the same font and width.
void LongLineTest::linesAreWhereQtPutsThem()
{
    QFETCH(QString, text);
    QPlainTextEdit stock;
    // Fixed scroll bar policies keep the stock box's viewport width the same however long its text
    // is. The check below confirms it equals the output box's before any text is set.
    stock.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stock.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stock.setFont(m_box->font());
    stock.resize(m_box->size());
    stock.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stock));
    QCOMPARE(stock.viewport()->width(), m_box->viewport()->width());

    stock.setPlainText(text);
    SetOutput(m_box, text);
    show(m_box);
    QCOMPARE(lineStarts(m_box), lineStarts(&stock));

    // Typed into: the changed paragraph is laid out again at once.
    QTextCursor typing = m_box->textCursor();
    // Both documents hold the same text, so the same position in each gets the "z" and their line
    // starts stay comparable.
    typing.setPosition(text.size() / 2);
    typing.insertText(u"z"_s);
    QTextCursor stockTyping(stock.document());
    stockTyping.setPosition(text.size() / 2);
    stockTyping.insertText(u"z"_s);
    show(m_box);
    QCOMPARE(lineStarts(m_box), lineStarts(&stock));
}

QTEST_MAIN(LongLineTest)
#include "long_line_test.moc"
