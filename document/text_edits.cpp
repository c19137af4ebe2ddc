#include "document/text_edits.h"

#include "document/line_breaks.h"
#include "document/lines_place.h"
#include "document/undo_history.h"

#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace document {

namespace {

// Qt merges a typed character into an insertion just before it (unless a line break
// ended that one); it merges nothing into a step made while the document counted as
// unmodified. So the program's step stays a step of its own.
void endUndoStep(QTextDocument *document)
{
    document->setModified(false);
}

} // namespace

QTextCursor AppendText(QTextDocument *document, const QString &text)
{
    // The end position comes from the document directly: the whole text is never read.
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!text.isEmpty()) {
        // One undo step of its own, never merged with the user's typing around it.
        cursor.beginEditBlock();
        cursor.insertText(text);
        cursor.endEditBlock();
        endUndoStep(document);
    }
    return cursor;
}

QTextCursor InsertLines(QTextDocument *document, int caret, const QString &lines)
{
    const int end = document->characterCount() - 1;
    caret = std::clamp(caret, 0, end);
    QTextCursor cursor(document);
    cursor.setPosition(caret);
    if (lines.isEmpty())
        return cursor;
    const QTextBlock line = document->findBlock(caret);
    const bool endsWithBreak =
        lines.endsWith(u'\n') || lines.endsWith(u'\r') || lines.endsWith(QChar::ParagraphSeparator);
    const LinesPlace place = PlaceLines(caret, line.position(), line.position() + line.length() - 1, end, endsWithBreak);
    cursor.setPosition(int(place.position));
    // One undo step of its own, never merged with the user's typing around it.
    cursor.beginEditBlock();
    cursor.insertText(place.breakBefore ? u"\r\n"_s + lines : lines);
    const int after = cursor.position();
    if (place.breakAfter)
        cursor.insertText(u"\r\n"_s);
    cursor.endEditBlock();
    endUndoStep(document);
    cursor.setPosition(after);
    return cursor;
}

QTextCursor ReplaceText(QTextDocument *document, const QString &text)
{
    UndoHistory::of(document)->makeRoomFor(document->characterCount() - 1);
    // Replaced as one undo step (Qt's setPlainText would drop the whole history).
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    endUndoStep(document);
    cursor.movePosition(QTextCursor::Start);
    return cursor;
}

QTextCursor StartText(QTextDocument *document, const QString &text)
{
    // With undo off the replaced text is not kept for a history, and turning it back on
    // starts an empty one.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    document->setUndoRedoEnabled(true);
    endUndoStep(document);
    cursor.movePosition(QTextCursor::Start);
    return cursor;
}

QString DocumentText(const QTextDocument *document)
{
    // toRawText keeps every character as stored (toPlainText would turn a no-break
    // space into a plain space); only the separators need mapping, done in the raw
    // text's own buffer so that a large text is not copied a second time.
    QString text = WithCrLfBreaks(document->toRawText());
    return text.isEmpty() ? QString() : text;
}

} // namespace document
