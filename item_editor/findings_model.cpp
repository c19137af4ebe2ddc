/*
 * Presents a reading's findings as a flat list model. setFindings swaps in a new list and tells
 * the view exactly which rows were added, removed or changed, while data builds each row's text
 * and icon only on request. The icons are fetched from the application style on first use and
 * cached in mutable members, so the const data path can fill the cache.
 */
#include "item_editor/findings_model.h"

#include "item_editor/finding_texts.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>

namespace item_editor {

using item_reader::Finding;

void FindingsModel::setFindings(QList<Finding> findings)
{
    const int before = int(m_findings.size());
    const int after = int(findings.size());
    // Only the rows beyond the shorter length are announced, and the list is swapped between the
    // begin and end calls so the view sees the row count change at the right moment. For example,
    // going from 5 rows to 3 removes rows 3 to 4.
    if (after < before) {
        beginRemoveRows({}, after, before - 1);
        m_findings = std::move(findings);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows({}, before, after - 1);
        m_findings = std::move(findings);
        endInsertRows();
    } else {
        m_findings = std::move(findings);
    }
    // The rows both lists share may now hold different findings, so they are reported as changed;
    // going from 5 rows to 3 marks rows 0 to 2.
    if (const int kept = std::min(before, after); kept > 0)
        Q_EMIT dataChanged(index(0), index(kept - 1));
}

int FindingsModel::rowCount(const QModelIndex &parent) const
{
    // In a flat list only the invisible root has children.
    return parent.isValid() ? 0 : int(m_findings.size());
}

QVariant FindingsModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model or with an out-of-range row are rejected before m_findings is
    // indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Finding &finding = m_findings[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: // a long message is cut off at the list's edge
    case Qt::AccessibleTextRole:
        return FindingText(finding);
    case Qt::DecorationRole:
        return iconOf(finding);
    default:
        return {};
    }
}

const QIcon &FindingsModel::iconOf(const Finding &finding) const
{
    switch (finding.severity) {
    case Finding::Severity::Error:
        return iconOf(m_errorIcon, QStyle::SP_MessageBoxCritical);
    case Finding::Severity::Warning:
        return iconOf(m_warningIcon, QStyle::SP_MessageBoxWarning);
    case Finding::Severity::Note:
        // Note falls through to the shared return below, which also covers any value outside the
        // three cases.
        break;
    }
    return iconOf(m_noteIcon, QStyle::SP_MessageBoxInformation);
}

const QIcon &FindingsModel::iconOf(QIcon &icon, QStyle::StandardPixmap standard) const
{
    // A null icon means its cache slot has not been filled yet.
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(standard);
    return icon;
}

} // namespace item_editor
