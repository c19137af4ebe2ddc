#pragma once
// Writing a file so that a failed write never damages the file it was meant to replace,
// and a saved file stays the file it was: its owner, group, mode, ACLs, extended
// attributes and hard links, and a symbolic link a link to it.

#include <QByteArray>
#include <QString>
#include <optional>

namespace document {

// Writes bytes to path (to the file its symbolic links lead to). Where a new file can have
// all that the old one has, it is written beside it and put in its place in one step;
// otherwise (another owner's file, hard links, a folder that takes no new files) the file
// is written in place, its earlier bytes kept in a backup until it holds the new ones.
// Either way, a failed write leaves a file already at path with its bytes. Returns nothing
// when saved, else why not, in plain words naming the file:
// 无法保存到「/path/items.yml」：磁盘已满。（No space left on device）
std::optional<QString> SaveFile(const QString &path, const QByteArray &bytes);

} // namespace document
