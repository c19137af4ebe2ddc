#include "document/undo_history.h"

#include <QTextDocument>
#include <algorithm>

namespace document {

UndoHistory *UndoHistory::of(QTextDocument *document)
{
    if (auto *history = document->findChild<UndoHistory *>(QString(), Qt::FindDirectChildrenOnly))
        return history;
    return new UndoHistory(document);
}

UndoHistory::UndoHistory(QTextDocument *document)
    : QObject(document)
    , m_document(document)
    , m_undoSteps(document->availableUndoSteps())
{
    connect(document, &QTextDocument::undoCommandAdded, this, [this] { m_newStep = true; });
    connect(document, &QTextDocument::contentsChange, this, &UndoHistory::changed);
}

void UndoHistory::makeRoomFor(qsizetype removing)
{
    if (m_kept + removing > m_bound)
        forget();
}

void UndoHistory::changed(int, int removed, int added)
{
    // An undo or redo moves through the steps; a new change adds one (announced before
    // its change) or grows the last.
    const int undoSteps = m_document->availableUndoSteps();
    const bool undoOrRedo = !m_newStep && undoSteps != m_undoSteps;
    m_newStep = false;
    m_undoSteps = undoSteps;

    // A new change keeps what it removes. An undo or redo moves text between the box and
    // the history: what leaves the box is kept, what comes back no longer is. (Text a new
    // change drops from the redo steps stays in the document's memory until the history
    // is forgotten, so it stays counted.)
    const qsizetype before = m_kept;
    if (!m_document->isUndoAvailable() && !m_document->isRedoAvailable())
        m_kept = 0; // a history cleared by the document itself
    else
        m_kept = std::max<qsizetype>(0, m_kept + removed - (undoOrRedo ? added : 0));
    // Not while the document is still telling of its change; and never for a step that
    // is all the history holds, which forgetting would take too.
    if (m_kept > m_bound && m_kept > before && before > 0 && !m_forgetQueued) {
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
    m_undoSteps = 0;
    m_newStep = false;
    Q_EMIT forgotten();
}

} // namespace document
