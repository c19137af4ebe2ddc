#pragma once

#include <QKeySequence>
#include <QObject>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace item_editor {

class GoToItem;
class LiveCheck;
class ProblemsList;

// Ctrl+Shift+M, and a click on the verdict line when there is more than one finding,
// open the problems list; Ctrl+G opens "go to item". Both are made when first asked for.
class WholeFileCheck : public QObject
{
    Q_OBJECT
public:
    static inline const QKeySequence kProblemsListKey{Qt::CTRL | Qt::SHIFT | Qt::Key_M};
    static inline const QKeySequence kGoToItemKey{Qt::CTRL | Qt::Key_G};

    WholeFileCheck(LiveCheck *check, QPlainTextEdit *box, QWidget *window);

    ProblemsList *problemsList();
    GoToItem *goToItem();
    QAction *openProblemsList() const { return m_openList; }
    QAction *openGoToItem() const { return m_openGoTo; }

private:
    LiveCheck *m_check;
    QPlainTextEdit *m_box;
    QWidget *m_window;
    ProblemsList *m_problems = nullptr;
    GoToItem *m_goTo = nullptr;
    QAction *m_openList = nullptr;
    QAction *m_openGoTo = nullptr;
};

} // namespace item_editor
