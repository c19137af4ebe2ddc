/*
 * Reads text files for the editor and keeps what they held on disk. OpenTextFile decodes through
 * ReadFileText and keeps the raw bytes only when several encodings fit, so that ReadAgainAs can
 * decode them again in the user's choice. MarkSaved updates the OpenFile after a save.
 * DigestOnDisk reads the file again so its digest can be compared with the one stored.
 */
#include "document/open_file.h"

#include "document/regular_file.h"

#include <QFile>
#include <QFileInfo>

namespace document {

std::optional<QByteArray> DigestOnDisk(const QString &path)
{
    QFile file(path);
    // A folder or a special file gives nullopt, the same as a file that cannot be read.
    if (QFileInfo(path).isDir() || OpenRegularFile(path, file) != OpenOutcome::Opened)
        return std::nullopt;
    // Reading one byte past kMaxFileBytes makes a file longer than the limit give different bytes
    // from one cut off at the limit.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return FileDigest(bytes);
}

OpenedText OpenTextFile(const QString &path)
{
    FileText read = ReadFileText(path);
    OpenedText opened;
    if (!read.refusal.isEmpty()) {
        opened.refusal = std::move(read.refusal);
        return opened;
    }
    opened.file.path = QFileInfo(path).absoluteFilePath();
    opened.file.format = read.format;
    opened.file.digest = std::move(read.digest);
    opened.file.size = read.byteCount;
    opened.text = std::move(read.text);
    // With only one fitting encoding, the bytes are dropped, since there is nothing else to read
    // them as.
    if (read.encodings.size() > 1) {
        opened.encodings = std::move(read.encodings);
        opened.bytes = std::move(read.bytes);
    }
    return opened;
}

void ReadAgainAs(OpenedText &opened, Encoding encoding)
{
    FileText read = DecodeFileTextAs(opened.bytes, encoding);
    if (!read.refusal.isEmpty()) {
        opened.refusal = std::move(read.refusal);
        return;
    }
    opened.file.format = read.format;
    opened.text = std::move(read.text);
    // Clearing these means the encoding is no longer offered as a choice.
    opened.encodings.clear();
    opened.bytes.clear();
}

void MarkSaved(OpenFile &file, const QByteArray &bytes)
{
    file.digest = FileDigest(bytes);
    file.size = bytes.size();
    file.format.encoding = Encoding::Utf8;
    file.format.encodingGuessed = false;
    file.format.firstForeignLine = file.format.firstForeignColumn = 0;
    // The next save keeps the breaks of the lines as this one wrote them.
    if (file.format.lineEnds) {
        QByteArrayView text(bytes);
        // The encoding is now UTF-8, whose byte order mark is three bytes long.
        if (file.format.byteOrderMark)
            text = text.sliced(3);
        ReadLineBreaks(QString::fromUtf8(text), file.format);
    }
}

} // namespace document
