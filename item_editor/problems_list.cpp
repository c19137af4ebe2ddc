#include "item_editor/problems_list.h"

#include "item_editor/finding_texts.h"
#include "item_editor/go_to_mark.h"
#include "item_editor/output_check.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

namespace item_editor {

namespace {

constexpr int kHeight = 220; // px: about ten entries

// Entries one line high and as wide as the list (a list entry is made at least that wide),
// so that a message longer than the list ends in an ellipsis at its edge.
class OneLineEntries : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {1, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

} // namespace

ProblemsList::ProblemsList(const OutputCheck &check, QPlainTextEdit *box, QWidget *owner)
    : QWidget(owner, Qt::Tool)
    , m_box(box)
    , m_summary(new QLabel(this))
    , m_list(new QListView(this))
{
    setObjectName(QStringLiteral("problemsWindow"));
    setWindowTitle(QCoreApplication::translate("ProblemsList", "问题和提醒"));
    m_summary->setObjectName(QStringLiteral("problemsSummary"));
    m_list->setObjectName(QStringLiteral("problemsList"));
    m_list->setAccessibleName(QCoreApplication::translate("ProblemsList", "问题和提醒列表"));
    m_list->setModel(&m_model);
    // One line an entry, all of one height: the view measures one entry, not each of tens of
    // thousands (a wrapped entry is measured by laying out its text). A long message ends in
    // an ellipsis at the list's edge; its tooltip has it whole.
    m_list->setItemDelegate(new OneLineEntries(m_list));
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(false);
    m_list->setTextElideMode(Qt::ElideRight);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summary->setBuddy(m_list);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_list);

    connect(m_list, &QAbstractItemView::activated, this, &ProblemsList::choose);
    connect(&check, &OutputCheck::checked, this, &ProblemsList::showReading);
    showReading(check.latest());
}

void ProblemsList::open()
{
    if (!m_placed) {
        m_placed = true;
        const QPoint boxTop = m_box->mapToGlobal(QPoint(0, 0));
        resize(m_box->width(), std::min(kHeight, m_box->height()));
        move(boxTop.x(), boxTop.y() + m_box->height() - height());
    }
    show();
    raise();
    activateWindow();
    if (!m_list->currentIndex().isValid() && m_model.rowCount() > 0)
        m_list->setCurrentIndex(m_model.index(0));
    m_list->setFocus(Qt::OtherFocusReason);
}

// The main window's shortcuts stay on over its tool window; its Esc, which would close
// the program, is taken here.
bool ProblemsList::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void ProblemsList::keyPressEvent(QKeyEvent *event)
{
    if (!event->matches(QKeySequence::Cancel))
        return QWidget::keyPressEvent(event);
    close();
    parentWidget()->activateWindow();
}

void ProblemsList::showReading(const std::shared_ptr<const CheckedText> &checked)
{
    m_shown = checked;
    const int row = m_list->currentIndex().row();
    // The findings were listed on the check's thread; the model shares them.
    m_model.setFindings(checked ? checked->findings : QList<item_reader::Finding>());
    const QString summary = FindingsSummary(m_model.findings());
    m_summary->setText(summary);
    m_list->setAccessibleDescription(summary);
    // The entry chosen last stays chosen, or the one now in its row.
    if (row >= 0 && m_model.rowCount() > 0)
        m_list->setCurrentIndex(m_model.index(std::min(row, m_model.rowCount() - 1)));
}

void ProblemsList::choose(const QModelIndex &entry)
{
    if (!entry.isValid() || !m_shown)
        return;
    GoToMark(m_box, *m_shown, m_model.findings()[entry.row()].mark);
}

} // namespace item_editor
