/*
 * Gives the window its problems-list and go-to-item actions, and creates each dialog on first use
 * from the live check's check() and the box. The list opens either from its action's key or from
 * the check's findingsListRequested signal; both paths call the same lambda.
 */
#include "item_editor/whole_file_check.h"

#include "item_editor/go_to_item.h"
#include "item_editor/live_check.h"
#include "item_editor/problems_list.h"

#include "item_editor/window_action.h"

#include <QAction>
#include <QCoreApplication>

namespace item_editor {

WholeFileCheck::WholeFileCheck(LiveCheck *check, QPlainTextEdit *box, QWidget *window)
    : QObject(window)
    , m_check(check)
    , m_box(box)
    , m_window(window)
{
    const auto openList = [this] { problemsList()->open(); };
    m_openList = WindowAction(window, QCoreApplication::translate("WholeFileCheck", "问题和提醒列表"), "problemsList",
                              kProblemsListKey);
    connect(m_openList, &QAction::triggered, this, openList);
    connect(check, &LiveCheck::findingsListRequested, this, openList);
    m_openGoTo = WindowAction(window, QCoreApplication::translate("WholeFileCheck", "转到物品…"), "goToItem", kGoToItemKey);
    connect(m_openGoTo, &QAction::triggered, this, [this] { goToItem()->open(); });
}

ProblemsList *WholeFileCheck::problemsList()
{
    // The list is created once and reused on every later open.
    if (!m_problems)
        m_problems = new ProblemsList(m_check->check(), m_box, m_window);
    return m_problems;
}

GoToItem *WholeFileCheck::goToItem()
{
    // Go to item is likewise created once, on its first open.
    if (!m_goTo)
        m_goTo = new GoToItem(m_check->check(), m_box);
    return m_goTo;
}

} // namespace item_editor
