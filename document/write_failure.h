#pragma once
// Why writing a file failed, in a few plain words, for whoever tells the user: a save, or
// the keeping of the box's text.

#include <QFileDevice>
#include <QString>

namespace document {

// Why writing to path failed ("磁盘已满", "所在位置是只读的"): what the file system looks
// like now answers first, as it does on every system; then the system's error text as Qt
// gave it (errorString); last, the step of the write that failed (error).
QString WriteFailureReason(const QString &path, QFileDevice::FileError error, const QString &errorString);

} // namespace document
