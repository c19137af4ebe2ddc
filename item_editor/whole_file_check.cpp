#include "item_editor/whole_file_check.h"

#include "item_editor/go_to_item.h"
#include "item_editor/live_check.h"
#include "item_editor/problems_list.h"

#include <QShortcut>

namespace item_editor {

WholeFileCheck::WholeFileCheck(LiveCheck *check, QPlainTextEdit *box, QWidget *window)
    : QObject(window)
    , m_check(check)
    , m_box(box)
    , m_window(window)
{
    const auto openList = [this] { problemsList()->open(); };
    connect(new QShortcut(kProblemsListKey, window), &QShortcut::activated, this, openList);
    connect(check, &LiveCheck::findingsListRequested, this, openList);
    connect(new QShortcut(kGoToItemKey, window), &QShortcut::activated, this, [this] { goToItem()->open(); });
}

ProblemsList *WholeFileCheck::problemsList()
{
    if (!m_problems)
        m_problems = new ProblemsList(m_check->check(), m_box, m_window);
    return m_problems;
}

GoToItem *WholeFileCheck::goToItem()
{
    if (!m_goTo)
        m_goTo = new GoToItem(m_check->check(), m_box);
    return m_goTo;
}

} // namespace item_editor
