#include "shell/output_box.h"

#include "shell/fatal.h"
#include "shell/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace shell {

void AppendOutput(QPlainTextEdit *box, const QString &text)
{
    // The end position comes from the document directly: the whole text is never read.
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    if (!text.isEmpty()) {
        QTextDocument *document = box->document();
        // Turning undo off drops the undo history, so Ctrl+Z can neither remove the
        // fragment nor replay an older edit over it.
        document->setUndoRedoEnabled(false);
        ObtainOrFail([&] { cursor.insertText(text); });
        document->setUndoRedoEnabled(true);
    }
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
}

void SetOutput(QPlainTextEdit *box, const QString &text)
{
    ObtainOrFail([&] { box->setPlainText(text); });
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
