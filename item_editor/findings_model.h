#pragma once

#include "item_reader/findings.h"

#include <QAbstractListModel>

namespace item_editor {

// The findings of one reading as list entries: each shows and is read out as FindingText,
// with the icon of its kind.
class FindingsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setFindings(QList<item_reader::Finding> findings);
    const QList<item_reader::Finding> &findings() const { return m_findings; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<item_reader::Finding> m_findings;
};

} // namespace item_editor
