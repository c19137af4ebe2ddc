#include "item_editor/findings_model.h"

#include "item_editor/finding_texts.h"

#include <QApplication>
#include <QStyle>

namespace item_editor {

using item_reader::Finding;

void FindingsModel::setFindings(QList<Finding> findings)
{
    beginResetModel();
    m_findings = std::move(findings);
    endResetModel();
}

int FindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_findings.size());
}

QVariant FindingsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Finding &finding = m_findings[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a long message is cut off at the list's edge
    case Qt::AccessibleTextRole:
        return FindingText(finding);
    case Qt::DecorationRole:
        return QApplication::style()->standardIcon(finding.severity == Finding::Severity::Error
                                                       ? QStyle::SP_MessageBoxCritical
                                                       : QStyle::SP_MessageBoxWarning);
    default:
        return {};
    }
}

} // namespace item_editor
