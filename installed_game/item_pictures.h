#pragma once
// The items' pictures in the game's jar: assets/minecraft/textures/item/<id>.png.

#include "installed_game/zip_archive.h"

#include <QImage>

namespace installed_game {

// The picture of the item `id` (diamond_sword), one frame of it when the file is an
// animation's strip of frames; null when the jar has none (a block's item is drawn from
// its block's faces, not from a picture) or it is no picture.
QImage ItemPicture(const ZipArchive &jar, const QString &id);

} // namespace installed_game
