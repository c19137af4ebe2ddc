#pragma once
// The program's own changes of a text document, each one undo step of its own, and the
// document's whole text as the clipboard and saved files get it.

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace document {

// Adds text after the document's last character as one undo step (none for an empty
// text); returns a cursor at the new end.
QTextCursor AppendText(QTextDocument *document, const QString &text);
// Puts whole lines in at the caret as one undo step (none for an empty text), as
// PlaceLines places them; returns a cursor just after them. Ends the text with no break
// where the lines have none and nothing follows them.
QTextCursor InsertLines(QTextDocument *document, int caret, const QString &lines);
// Replaces the whole text as one undo step (the history is kept, within its bound);
// returns a cursor at the start.
QTextCursor ReplaceText(QTextDocument *document, const QString &text);

// Replaces the whole text and starts the history afresh (no undo step reaches the text
// before); returns a cursor at the start. For a file opened into the document.
QTextCursor StartText(QTextDocument *document, const QString &text);

// The whole text with every line break as CR LF; the absent text when it is empty.
QString DocumentText(const QTextDocument *document);

} // namespace document
