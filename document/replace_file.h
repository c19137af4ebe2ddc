#pragma once
// Putting a complete new file in the place of a file, so that the file stays what it was
// beyond its bytes: owner, group, mode, extended attributes and ACLs, its one name.
// Each system does it its own way: replace_file_posix.cpp gives the new file what the old
// one has and renames it over; replace_file_windows.cpp leaves that to ReplaceFileW.

#include "document/native_file.h"

#include <QString>

namespace document {

// Whether a new file put in the place of old (open) can have all that old has: not where
// old has other names (hard links, which would keep the old bytes), nor where the user
// may not give a file old's owner.
bool ReplacementCanKeepIdentity(const NativeFile &old);

// Gives replacement (open for writing) what the file at oldPath has beyond its bytes;
// false where any of it cannot be given, as when the user is no member of its group.
bool GiveIdentity(const QString &oldPath, NativeFile &replacement);

// Puts the complete, closed file at replacement in the place of the file at target, in
// one step. False when the system refused (error says why): target is then as it was,
// unless earlierKeptAt names where its bytes were moved and could not be moved back from.
bool ReplaceWithNewFile(const QString &replacement, const QString &target, SystemError *error, QString *earlierKeptAt);

// Names the complete, closed file at made path, where nothing was.
bool MoveNewFile(const QString &made, const QString &path, SystemError *error);

} // namespace document
