#pragma once
// The rows of a list of names offered while typing: each name, the player's name for it
// beside (DIAMOND_SWORD　钻石剑), and, for items, its picture. The player's names and the
// pictures are asked for only for the rows the list draws: a list of hundreds of names
// reads a dozen pictures.

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QStringList>
#include <functional>

namespace item_editor {

class OfferedNames : public QAbstractListModel
{
    Q_OBJECT
public:
    using LocalName = std::function<QString(const QString &name)>;
    // Null while the picture is read, and for a name that has none.
    using Picture = std::function<QImage(const QString &name)>;

    static constexpr int kNameRole = Qt::UserRole; // the name as written into the box
    static constexpr int kPictureSide = 32;

    explicit OfferedNames(QObject *parent = nullptr);

    // The rows; either function may be empty (no installed game, or not items).
    void setNames(const QStringList &names, LocalName localName, Picture picture);
    bool hasPictures() const { return bool(m_picture); }
    // A picture has been read: rows still without theirs ask again.
    void pictureRead();
    // Pictures of another game or release from now on.
    void forgetPictures() { m_icons.clear(); }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    QStringList m_names;
    LocalName m_localName;
    Picture m_picture;
    mutable QHash<QString, QIcon> m_icons; // pictures shown, drawn at the list's size
};

} // namespace item_editor
