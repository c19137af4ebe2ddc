#include "shell/output_box.h"

#include "document/text_edits.h"
#include "shell/fatal.h"
#include "shell/texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace shell {

namespace {

// The caret put where a change left it, and shown.
void ShowCaret(QPlainTextEdit *box, const QTextCursor &cursor)
{
    box->setTextCursor(cursor);
    box->ensureCursorVisible();
    // A caret on the last line may count as shown while that line is partly cut off at the
    // bottom (it depends on the font's line height): at the end, the box shows the end.
    if (cursor.atEnd())
        box->verticalScrollBar()->setValue(box->verticalScrollBar()->maximum());
}

} // namespace

void AppendOutput(QPlainTextEdit *box, const QString &text)
{
    ShowCaret(box, ObtainOrFail([&] { return document::AppendText(box->document(), text); }));
}

void InsertOutput(QPlainTextEdit *box, const QString &lines)
{
    const int caret = box->textCursor().position();
    ShowCaret(box, ObtainOrFail([&] { return document::InsertLines(box->document(), caret, lines); }));
}

void SetOutput(QPlainTextEdit *box, const QString &text)
{
    ShowCaret(box, ObtainOrFail([&] { return document::ReplaceText(box->document(), text); }));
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
