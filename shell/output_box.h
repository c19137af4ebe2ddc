#pragma once
// The operations that change the output box or copy it. Whoever holds the box (the main
// window, or a window handed the box through a signal) passes it in.

#include <QString>

class QPlainTextEdit;

namespace shell {

// Each change below is one step of the box's undo history (see UndoHistory for its bound).

// Adds text after the box's last character: any selection is dropped, the caret ends
// after the text, and the end is scrolled into view.
void AppendOutput(QPlainTextEdit *box, const QString &text);
// Puts whole lines in at the caret, never splitting a line (document::InsertLines: after
// the caret's line when the caret is inside one): any selection is dropped, the caret ends
// after them, and they are scrolled into view. 组合's skill line goes in this way.
void InsertOutput(QPlainTextEdit *box, const QString &lines);
// Replaces the box's whole text and shows it from its beginning.
void SetOutput(QPlainTextEdit *box, const QString &text);
// Empties the box and repaints it before returning.
void ClearOutput(QPlainTextEdit *box);
// Puts the box's whole text, line breaks as CR LF, on the clipboard as plain text.
void CopyOutput(const QPlainTextEdit *box);

} // namespace shell
