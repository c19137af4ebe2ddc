#pragma once
// The output box's document layout: Qt's own plain-text layout, wrapping at word
// boundaries and breaking anywhere a word that does not fit on a line, but in time linear
// in a paragraph's length.
//
// Qt (6.4) lays out each line of a long unbroken run (a long code, base64) twice: first at
// word boundaries, which measures the whole rest of the run up to its next break
// opportunity, then, since that does not fit, anywhere. A run of n characters thus costs
// time quadratic in n: 100,000 characters about 1 s in a 360 px box, 1 MB minutes.
// A paragraph holding such a run is laid out here line by line: a line that starts at
// least kLongRun characters before the run's end is laid out anywhere straight away, and
// laid out again at word boundaries only when the rest of the run fits on it. The lines
// are the same as Qt's; the text is never touched.

#include <QPlainTextDocumentLayout>

namespace document {

class LongRunLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT
public:
    // Runs shorter than this cost Qt's own layout little and are left to it.
    static constexpr int kLongRun = 512;

    explicit LongRunLayout(QTextDocument *document);

    QRectF blockBoundingRect(const QTextBlock &block) const override;

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    bool layOutLongRuns(const QTextBlock &block);

    // The block count Qt's layout last saw: it lays a single changed paragraph out at once
    // only while the count stays the same.
    int m_blockCount = 1;
};

} // namespace document
