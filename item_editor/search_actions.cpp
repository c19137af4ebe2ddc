/*
 * Builds five window-wide actions for moving around the output box and connects each one's
 * trigger. Find, replace, next and previous go to a FindReplace window that findReplace() creates
 * on first use. Go to line goes to askForLine. The lambdas call findReplace() each time they fire
 * instead of holding a pointer, so any of the four actions can be pressed first.
 */
#include "item_editor/search_actions.h"

#include "item_editor/find_replace.h"
#include "item_editor/window_action.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QWidget>

namespace item_editor {

SearchActions::SearchActions(QPlainTextEdit *box, QWidget *window)
    : QObject(window)
    , m_box(box)
    , m_window(window)
    , m_find(WindowAction(window, QCoreApplication::translate("SearchActions", "查找…"), "find", QKeySequence(Qt::CTRL | Qt::Key_F)))
    , m_replace(WindowAction(window, QCoreApplication::translate("SearchActions", "替换…"), "replace",
                       QKeySequence(Qt::CTRL | Qt::Key_H)))
    , m_findNext(WindowAction(window, QCoreApplication::translate("SearchActions", "查找下一个"), "findNext", QKeySequence(Qt::Key_F3)))
    , m_findPrevious(WindowAction(window, QCoreApplication::translate("SearchActions", "查找上一个"), "findPrevious",
                            QKeySequence(Qt::SHIFT | Qt::Key_F3)))
    , m_goToLine(WindowAction(window, QCoreApplication::translate("SearchActions", "转到行…"), "goToLine",
                        QKeySequence(Qt::CTRL | Qt::Key_L)))
{
    // Pressing F3 before Ctrl+F still works: findReplace() creates the find window before the
    // search runs.
    connect(m_find, &QAction::triggered, this, [this] { findReplace()->openFind(); });
    connect(m_replace, &QAction::triggered, this, [this] { findReplace()->openReplace(); });
    connect(m_findNext, &QAction::triggered, this, [this] { findReplace()->findNext(); });
    connect(m_findPrevious, &QAction::triggered, this, [this] { findReplace()->findPrevious(); });
    // Going to a line needs no find window, so this action never creates one.
    connect(m_goToLine, &QAction::triggered, this, &SearchActions::askForLine);
}

FindReplace *SearchActions::findReplace()
{
    // The find window is created once; every later call returns the same object.
    if (!m_findReplace) {
        m_findReplace = new FindReplace(m_box, m_window);
        // F3 and Shift+F3 work in the find window too.
        m_findReplace->addAction(m_findNext);
        m_findReplace->addAction(m_findPrevious);
    }
    return m_findReplace;
}

// The box's lines as it shows them; the caret goes to the line's start.
void SearchActions::askForLine()
{
    QTextDocument *text = m_box->document();
    // A QTextDocument always has at least one block, so the dialog's range 1..lines is never
    // empty, even for an empty box.
    const int lines = text->blockCount();
    bool ok = false;
    // The dialog starts at the caret's line, counted from 1: a caret in block 4 offers 5.
    const int line = QInputDialog::getInt(m_window, QCoreApplication::translate("SearchActions", "转到行"),
                                          QCoreApplication::translate("SearchActions", "行号（1 - %1）：").arg(lines),
                                          m_box->textCursor().blockNumber() + 1, 1, lines, 1, &ok);
    // Cancelling leaves the caret and the view as they were.
    if (!ok)
        return;
    // The dialog keeps line within 1..lines, so line - 1 always names an existing block. A cursor
    // built from a block sits at that block's start.
    QTextCursor caret(text->findBlockByNumber(line - 1));
    m_box->setTextCursor(caret);
    m_box->centerCursor();
    // Focus goes back to the box, so typing continues there once the dialog closes.
    m_box->setFocus(Qt::ShortcutFocusReason);
}

} // namespace item_editor
