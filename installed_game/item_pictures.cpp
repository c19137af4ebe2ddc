#include "installed_game/item_pictures.h"

using namespace Qt::StringLiterals;

namespace installed_game {

QImage ItemPicture(const ZipArchive &jar, const QString &id)
{
    // A picture of the game is 16 or 32 pixels square; its strips a few hundred kilobytes.
    const std::optional<QByteArray> png = jar.read(u"assets/minecraft/textures/item/"_s + id + u".png"_s, 4 * 1024 * 1024);
    if (!png)
        return {};
    QImage picture = QImage::fromData(*png, "PNG");
    if (picture.isNull() || picture.width() > 512)
        return {};
    // An animated picture is its frames one under another: the first is the picture.
    if (picture.height() > picture.width())
        picture = picture.copy(0, 0, picture.width(), picture.width());
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace installed_game
