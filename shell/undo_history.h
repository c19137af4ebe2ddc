#pragma once
// The output box's undo history, bounded: it keeps at most kMaxKeptCharacters of text that
// has left the box (removed, replaced, or undone and kept for redo). Qt's text document
// keeps every such character for its history and cannot forget only its oldest steps, so
// a change that would keep more first forgets every step before it.

#include <QObject>

class QTextDocument;

namespace shell {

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

private:
    explicit UndoHistory(QTextDocument *document);
    void changed(int position, int removed, int added);
    void forget();

    QTextDocument *m_document;
    qsizetype m_kept = 0;
    bool m_forgetQueued = false;
};

} // namespace shell
