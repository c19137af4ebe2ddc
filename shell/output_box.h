#pragma once
// The operations that change the output box or copy it. Whoever holds the box (the main
// window, or a window handed the box through a signal) passes it in.

#include <QString>

class QPlainTextEdit;

namespace shell {

// Adds text after the box's last character: any selection is dropped, the caret ends
// after the text, the end is scrolled into view, and the insertion cannot be undone.
void AppendOutput(QPlainTextEdit *box, const QString &text);
// Replaces the box's whole text and shows it from its beginning.
void SetOutput(QPlainTextEdit *box, const QString &text);
// Empties the box and repaints it before returning.
void ClearOutput(QPlainTextEdit *box);
// Puts the box's whole text, line breaks as CR LF, on the clipboard as plain text.
void CopyOutput(const QPlainTextEdit *box);

} // namespace shell
