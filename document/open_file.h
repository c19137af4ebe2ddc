#pragma once
// The file the box's text was opened from or last saved to: where it is, how its bytes
// are written, and what it held then, so that a change made to it by another program is
// noticed before it is overwritten.

#include "document/file_text.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace document {

struct OpenFile {
    QString path;       // absolute
    FileFormat format;  // how the box's text is written back
    QByteArray digest;  // FileDigest of the bytes read or last written
    qint64 size = -1;   // how many they were
    // The file was read in another encoding and the user agreed to its being saved as UTF-8.
    bool utf8Agreed = false;

    bool notUtf8() const { return format.encoding != Encoding::Utf8; }
};

// What the file at path holds now: its FileDigest, or nothing when it cannot be read (it
// was removed, renamed, or is no file).
std::optional<QByteArray> DigestOnDisk(const QString &path);

// The file at path, read as the editor opens files: its text (line breaks LF) and the
// OpenFile to save it back, or the refusal (FileText::refusal).
struct OpenedText {
    OpenFile file;
    QString text;
    QString refusal;
    // The encoding was a guess (FileText::encodings): those the bytes read in cleanly, and
    // the bytes, to read them again in another.
    QList<Encoding> encodings;
    QByteArray bytes;
};
OpenedText OpenTextFile(const QString &path);

// Reads opened's bytes again in encoding, one of its encodings, the user's choice: no
// longer a guess.
void ReadAgainAs(OpenedText &opened, Encoding encoding);

// After text was written to file as bytes: the file holds bytes in UTF-8 now.
void MarkSaved(OpenFile &file, const QByteArray &bytes);

} // namespace document
