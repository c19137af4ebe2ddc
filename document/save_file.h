#pragma once
// Writing a file so that a failed write never damages the file it was meant to replace.

#include <QByteArray>
#include <QString>
#include <optional>

namespace document {

// Writes bytes to path: the new bytes replace the file in one step once all of them are
// written; until then, and whenever the write fails, a file already at path keeps its
// bytes. Returns nothing when saved, else why not, in plain words naming the file:
// 无法保存到「/path/items.yml」：磁盘已满。（No space left on device）
std::optional<QString> SaveFile(const QString &path, const QByteArray &bytes);

} // namespace document
