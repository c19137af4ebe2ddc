#include "shell/undo_history.h"

#include <QTextDocument>

namespace shell {

UndoHistory *UndoHistory::of(QTextDocument *document)
{
    if (auto *history = document->findChild<UndoHistory *>(QString(), Qt::FindDirectChildrenOnly))
        return history;
    return new UndoHistory(document);
}

UndoHistory::UndoHistory(QTextDocument *document)
    : QObject(document)
    , m_document(document)
{
    connect(document, &QTextDocument::contentsChange, this, &UndoHistory::changed);
}

void UndoHistory::makeRoomFor(qsizetype removing)
{
    if (m_kept + removing > kMaxKeptCharacters)
        forget();
}

void UndoHistory::changed(int, int removed, int)
{
    m_kept += removed;
    // Not while the document is still telling of its change.
    if (m_kept > kMaxKeptCharacters && !m_forgetQueued) {
        m_forgetQueued = true;
        QMetaObject::invokeMethod(this, &UndoHistory::forget, Qt::QueuedConnection);
    }
}

// Turning undo off drops the history and lets the document free the text it kept for it.
void UndoHistory::forget()
{
    m_forgetQueued = false;
    m_kept = 0;
    m_document->setUndoRedoEnabled(false);
    m_document->setUndoRedoEnabled(true);
}

} // namespace shell
