#include "shell/output_box.h"

#include "shell/fatal.h"
#include "shell/texts.h"
#include "shell/undo_history.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace shell {

namespace {

// Qt merges a typed character into an insertion just before it (unless a line break
// ended that one); it merges nothing into a step made while the document counted as
// unmodified. So the program's step stays a step of its own.
void endUndoStep(QTextDocument *document)
{
    document->setModified(false);
}

} // namespace

void AppendOutput(QPlainTextEdit *box, const QString &text)
{
    // The end position comes from the document directly: the whole text is never read.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    if (!text.isEmpty()) {
        // One undo step of its own, never merged with the user's typing around it.
        cursor.beginEditBlock();
        ObtainOrFail([&] { cursor.insertText(text); });
        cursor.endEditBlock();
        endUndoStep(box->document());
    }
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

void SetOutput(QPlainTextEdit *box, const QString &text)
{
    QTextDocument *document = box->document();
    UndoHistory::of(document)->makeRoomFor(document->characterCount() - 1);
    // Replaced as one undo step (Qt's setPlainText would drop the whole history).
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    ObtainOrFail([&] { cursor.insertText(text); });
    cursor.endEditBlock();
    endUndoStep(document);
    cursor.movePosition(QTextCursor::Start);
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

void ClearOutput(QPlainTextEdit *box)
{
    SetOutput(box, QString());
    box->viewport()->repaint();
}

void CopyOutput(const QPlainTextEdit *box)
{
    const QString text = ReadText(box);
    auto *data = new QMimeData;
    // An empty box still replaces the clipboard's content with an empty plain text.
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

} // namespace shell
