#include "item_editor/offered_names.h"

#include <QPainter>
#include <QPixmap>

namespace item_editor {

namespace {

// The game's picture at 32 pixels, each of its pixels a square block, as the game draws it;
// at twice that for a screen of twice the pixels, so that nothing smooths it there either.
QIcon GamePixels(const QImage &picture)
{
    QIcon icon;
    for (const int side : {OfferedNames::kPictureSide, 2 * OfferedNames::kPictureSide})
        icon.addPixmap(QPixmap::fromImage(picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
    return icon;
}

// Room for a picture not read yet, or none: every row as high, every name in line.
const QIcon &NoPicture()
{
    static const QIcon none = [] {
        QPixmap empty(OfferedNames::kPictureSide, OfferedNames::kPictureSide);
        empty.fill(Qt::transparent);
        return QIcon(empty);
    }();
    return none;
}

} // namespace

OfferedNames::OfferedNames(QObject *parent)
    : QAbstractListModel(parent)
{
}

void OfferedNames::setNames(const QStringList &names, LocalName localName, Picture picture)
{
    beginResetModel();
    m_names = names;
    m_localName = std::move(localName);
    m_picture = std::move(picture);
    endResetModel();
}

void OfferedNames::pictureRead()
{
    if (!m_picture || m_names.isEmpty())
        return;
    Q_EMIT dataChanged(index(0), index(int(m_names.size()) - 1), {Qt::DecorationRole});
}

int OfferedNames::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant OfferedNames::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    const QString &name = m_names[index.row()];
    switch (role) {
    case Qt::DisplayRole: {
        const QString own = m_localName ? m_localName(name) : QString();
        return own.isEmpty() ? name : name + u'\u3000' + own;
    }
    case Qt::EditRole:
    case kNameRole:
        return name;
    case Qt::DecorationRole: {
        if (!m_picture)
            return {};
        if (const auto it = m_icons.constFind(name); it != m_icons.cend())
            return *it;
        const QImage picture = m_picture(name);
        if (picture.isNull())
            return NoPicture();
        return *m_icons.insert(name, GamePixels(picture));
    }
    default:
        return {};
    }
}

} // namespace item_editor
