#pragma once
// Finding and replacing text in a document, as an editor's find and replace does: matches
// go round the text's end, and replacing them all is one undo step.

#include <QString>
#include <QTextCursor>

class QTextDocument;

namespace document {

struct SearchTerms {
    QString text;
    bool matchCase = false;
    bool wholeWords = false;
};

struct Match {
    QTextCursor cursor; // the match selected; null when there is none
    bool wrapped = false; // found only after going round the text's end (or start)
};

// The next match after `from`'s selection (or its position), or before it when backward;
// past the text's end the search goes on from its start (backward: from its end), once.
Match FindMatch(const QTextDocument *document, const QTextCursor &from, const SearchTerms &terms, bool backward);
// Whether the selection is a match of the terms, as FindMatch would select it.
bool IsMatch(const QTextCursor &selection, const SearchTerms &terms);
// Replaces every match, from the text's start, as one undo step; returns how many.
int ReplaceAll(QTextDocument *document, const SearchTerms &terms, const QString &with);

} // namespace document
