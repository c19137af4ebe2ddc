/*
 * Finds and replaces through QTextDocument::find, with the terms' case and whole-word choices made
 * into find flags by one shared helper. FindMatch searches from the selection's edge and then once
 * more from the text's far edge; IsMatch checks a selection by running a forward find again;
 * ReplaceAll walks forward match by match. An empty search text finds nothing and replaces
 * nothing.
 */
#include "document/text_search.h"

#include <QTextDocument>

namespace document {

namespace {

QTextDocument::FindFlags FlagsOf(const SearchTerms &terms, bool backward)
{
    QTextDocument::FindFlags flags;
    if (terms.matchCase)
        flags |= QTextDocument::FindCaseSensitively;
    if (terms.wholeWords)
        flags |= QTextDocument::FindWholeWords;
    if (backward)
        flags |= QTextDocument::FindBackward;
    return flags;
}

} // namespace

Match FindMatch(const QTextDocument *document, const QTextCursor &from, const SearchTerms &terms, bool backward)
{
    if (terms.text.isEmpty())
        return {};
    const QTextDocument::FindFlags flags = FlagsOf(terms, backward);
    // Forward from the selection's end, backward from its start: a selected match is not
    // found again.
    QTextCursor start(const_cast<QTextDocument *>(document));
    start.setPosition(backward ? from.selectionStart() : from.selectionEnd());
    QTextCursor found = document->find(terms.text, start, flags);
    if (!found.isNull())
        return {found, false};
    // This second search starts from the opposite edge, so wrapped is true only when it finds
    // something, even if that is the match already selected.
    QTextCursor round(const_cast<QTextDocument *>(document));
    round.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    found = document->find(terms.text, round, flags);
    return {found, !found.isNull()};
}

bool IsMatch(const QTextCursor &selection, const SearchTerms &terms)
{
    if (!selection.hasSelection() || terms.text.isEmpty())
        return false;
    QTextCursor before(selection.document());
    before.setPosition(selection.selectionStart());
    const QTextCursor found = selection.document()->find(terms.text, before, FlagsOf(terms, false));
    // Both ends are compared, so a selection that only overlaps a match, or is longer or shorter
    // than one, does not count as a match.
    return found.selectionStart() == selection.selectionStart() && found.selectionEnd() == selection.selectionEnd();
}

int ReplaceAll(QTextDocument *document, const SearchTerms &terms, const QString &with)
{
    if (terms.text.isEmpty())
        return 0;
    const QTextDocument::FindFlags flags = FlagsOf(terms, false);
    QTextCursor step(document);
    int count = 0;
    QTextCursor at(document);
    for (QTextCursor found = document->find(terms.text, at, flags); !found.isNull();
         found = document->find(terms.text, found, flags)) {
        // The edit block opens only at the first match, so a search that finds nothing leaves no
        // empty undo step, and all replacements undo together.
        if (count++ == 0)
            step.beginEditBlock();
        found.insertText(with); // leaves the cursor after the new text: it is not searched again
    }
    if (count > 0)
        step.endEditBlock();
    return count;
}

} // namespace document
