#pragma once
// The output box's undo history, bounded: it keeps at most kMaxKeptCharacters of text that
// is not in the box (removed or replaced, and kept for undo; or undone, and kept for
// redo). Qt's text document keeps every such character for its history and cannot forget
// only its oldest steps, so a change that would keep more first forgets every step before
// it. A single step larger than the bound is still kept: only the steps before it go.

#include <QObject>

class QTextDocument;

namespace document {

inline constexpr qsizetype kMaxKeptCharacters = 32 * 1024 * 1024; // 64 MiB of UTF-16

class UndoHistory : public QObject
{
    Q_OBJECT
public:
    // The document's history keeper, made on first use.
    static UndoHistory *of(QTextDocument *document);

    // Before a change of the program's own that removes this many characters: forgets the
    // history first when keeping both would pass the bound.
    void makeRoomFor(qsizetype removing);
    // Characters the history holds that are not in the box.
    qsizetype kept() const { return m_kept; }
    // kMaxKeptCharacters unless set (tests reach a small bound quickly).
    qsizetype bound() const { return m_bound; }
    void setBound(qsizetype characters) { m_bound = characters; }

Q_SIGNALS:
    // Every step was dropped (but one just made by makeRoomFor's caller).
    void forgotten();

private:
    explicit UndoHistory(QTextDocument *document);
    void changed(int position, int removed, int added);
    void forget();

    QTextDocument *m_document;
    qsizetype m_bound = kMaxKeptCharacters;
    qsizetype m_kept = 0;
    // The document's undo steps at the last change, and whether a new step was announced
    // since (undoCommandAdded comes before its change).
    int m_undoSteps = 0;
    bool m_newStep = false;
    bool m_forgetQueued = false;
};

} // namespace document
