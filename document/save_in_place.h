#pragma once
// Writing a file's new bytes into the file itself, for a file that a new one put in its
// place would not be: another user's, one with several names (hard links), one whose
// folder takes no new files. The earlier bytes are kept in a backup meanwhile and put back
// if the write fails.

#include "document/write_failure.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace document {

// Writes bytes over the file at path (it exists): nothing when done, else why not. The
// backup is beside the file, or in the user's cache folder where the file's folder takes
// none; it goes once the file holds the new bytes, or the earlier ones again. Only when
// neither is written does it stay, named by the failure.
std::optional<WriteFailure> WriteInPlace(const QString &path, const QByteArray &bytes);

} // namespace document
