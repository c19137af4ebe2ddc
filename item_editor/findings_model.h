#pragma once

#include "item_reader/findings.h"

#include <QAbstractListModel>
#include <QIcon>
#include <QStyle>

namespace item_editor {

// The findings of one reading as list entries: each shows and is read out as FindingText,
// with the icon of its kind. An entry's text is made only when the view asks for it, so a
// reading of tens of thousands of findings costs what the visible rows cost.
class FindingsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Takes the list (shared, not copied). Rows that stay are changed in place, not reset,
    // so the view keeps its scroll position and its current row.
    void setFindings(QList<item_reader::Finding> findings);
    const QList<item_reader::Finding> &findings() const { return m_findings; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    const QIcon &iconOf(const item_reader::Finding &finding) const;
    const QIcon &iconOf(QIcon &icon, QStyle::StandardPixmap standard) const;

    QList<item_reader::Finding> m_findings;
    mutable QIcon m_errorIcon, m_warningIcon, m_noteIcon; // made once: a fresh icon every time paints from its files
};

} // namespace item_editor
