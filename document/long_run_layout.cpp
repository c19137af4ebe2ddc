#include "document/long_run_layout.h"

#include <QFontMetrics>
#include <QList>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace document {

namespace {

// Characters [start, end) of a paragraph's text.
struct Run
{
    int start;
    int end;
};

// A quick look before the full search: kLongRun characters in a row, none white space.
bool hasLongStretch(const QString &text)
{
    int stretch = 0;
    for (const QChar c : text) {
        stretch = c.isSpace() ? 0 : stretch + 1;
        if (stretch >= LongRunLayout::kLongRun)
            return true;
    }
    return false;
}

// Qt's layout keeps Korean words whole, as it does Latin ones: Hangul is broken like
// letters (UAX #14, LB27 tailored for Korean). Qt's boundary finder breaks between any
// two syllables; given letters in their place it finds the layout's opportunities.
bool isHangul(char16_t c)
{
    return (c >= 0xAC00 && c <= 0xD7A3) // syllables
        || (c >= 0x1100 && c <= 0x11FF) // jamo
        || (c >= 0xA960 && c <= 0xA97C) || (c >= 0xD7B0 && c <= 0xD7C6) || (c >= 0xD7CB && c <= 0xD7FB)
        || (c >= 0x3131 && c <= 0x318E); // compatibility jamo
}

QString withHangulAsLetters(const QString &text)
{
    QString letters = text;
    for (QChar &c : letters) {
        if (isHangul(c.unicode()))
            c = u'a';
    }
    return letters;
}

// The runs of at least kLongRun characters holding neither white space nor a line-break
// opportunity, in order. Qt measures a word up to the next white space or opportunity; a
// run here ends no later (at a no-break space too), so a line that Qt keeps at word
// boundaries is never taken for one that it breaks anywhere.
QList<Run> longRuns(const QString &text)
{
    QList<Run> runs;
    if (!hasLongStretch(text))
        return runs;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, withHangulAsLetters(text));
    const int length = static_cast<int>(text.size());
    int from = 0;
    while (from < length) {
        const qsizetype boundary = breaks.toNextBoundary();
        const int next = boundary < 0 ? length : static_cast<int>(boundary);
        int start = from;
        for (int i = from; i <= next; ++i) {
            if (i == next || text.at(i).isSpace()) {
                if (i - start >= LongRunLayout::kLongRun)
                    runs.append({start, i});
                start = i + 1;
            }
        }
        from = next;
    }
    return runs;
}

} // namespace

LongRunLayout::LongRunLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document)
{
}

QRectF LongRunLayout::blockBoundingRect(const QTextBlock &block) const
{
    // Qt lays a paragraph out here on first use, after a resize or a change of many.
    if (block.isValid() && block.layout()->lineCount() == 0)
        const_cast<LongRunLayout *>(this)->layOutLongRuns(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void LongRunLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument *doc = document();
    const int changed = charsRemoved + charsAdded;
    const QTextBlock block = doc->findBlock(from);
    // A change inside one paragraph: Qt lays it out again at once, in its own way. Done
    // here when it holds a long run, with the updates Qt sends.
    if (doc->blockCount() == m_blockCount && block.isValid() && block.length() > 0
        && block == doc->findBlock(qMax(0, from + changed - 1))) {
        const bool wasLaidOut = block.layout()->lineCount() > 0;
        const qreal heightBefore = wasLaidOut ? QPlainTextDocumentLayout::blockBoundingRect(block).height() : 0;
        if (layOutLongRuns(block)) {
            if (!wasLaidOut || QPlainTextDocumentLayout::blockBoundingRect(block).height() == heightBefore)
                Q_EMIT updateBlock(block);
            else
                Q_EMIT update(QRectF(0., -doc->documentMargin(), 1000000000., 1000000000.));
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
    m_blockCount = doc->blockCount();
}

// Lays the block out as Qt's plain-text layout does when it holds a long run; otherwise
// leaves it to Qt and returns false.
bool LongRunLayout::layOutLongRuns(const QTextBlock &block)
{
    QTextDocument *doc = document();
    const QTextOption option = doc->defaultTextOption();
    if (option.wrapMode() != QTextOption::WrapAtWordBoundaryOrAnywhere || block.length() < kLongRun)
        return false;
    // The width Qt lays paragraphs out in, the view's: the frame is wider only once a line
    // came out wider than the view.
    const qreal width = frameBoundingRect(nullptr).width();
    if (width <= 0)
        return false; // no width yet: Qt lays out one unwrapped line, in linear time
    QTextLayout *layout = block.layout();
    QString text = block.text();
    if (!layout->preeditAreaText().isEmpty())
        text.insert(layout->preeditAreaPosition(), layout->preeditAreaText());
    const QList<Run> runs = longRuns(text);
    if (runs.isEmpty())
        return false;

    const qreal margin = doc->documentMargin();
    qreal extraMargin = 0;
    if (option.flags() & QTextOption::AddSpaceForLineAndParagraphSeparators)
        extraMargin = QFontMetrics(block.charFormat().font()).horizontalAdvance(QChar(0x21B5));
    const qreal available = width - 2 * margin - extraMargin;
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);

    layout->setTextOption(option);
    layout->beginLayout();
    qreal height = 0;
    auto run = runs.cbegin();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        const int start = line.textStart();
        while (run != runs.cend() && run->end <= start)
            ++run;
        if (run != runs.cend() && run->start <= start && run->end - start >= kLongRun) {
            // What Qt ends up with once the rest of the run does not fit on the line.
            layout->setTextOption(anywhere);
            line.setLineWidth(available);
            layout->setTextOption(option);
            // It does fit: Qt keeps the line broken at word boundaries.
            if (line.textStart() + line.textLength() >= run->end)
                line.setLineWidth(available);
        } else {
            line.setLineWidth(available);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += qCeil(line.leading());
    }
    layout->endLayout();

    // Qt also notes the widest line, for a horizontal scroll bar; a wrapped line is never
    // wider than the view.
    const int linesBefore = doc->lineCount();
    const_cast<QTextBlock &>(block).setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (doc->lineCount() != linesBefore)
        Q_EMIT documentSizeChanged(documentSize());
    return true;
}

} // namespace document
