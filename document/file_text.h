#pragma once
// A text file as the editor opens and saves it: its bytes turned into text and back, so
// that a file opened and saved unchanged gets the very bytes it had.
//
// UTF-8, with or without a byte order mark, is read as it is. Bytes that are not UTF-8
// are read as GB18030, what Chinese Windows editors save as "ANSI". The kind of line
// break the file uses (LF or CR LF; in a file with both, the kind of its first break) and
// its byte order mark are kept for writing it back.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace document {

// Larger files are refused: the box holds a text of that size only with difficulty.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

enum class Encoding { Utf8, Gb18030 };
enum class LineBreak { Lf, CrLf };

struct FileFormat {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;           // UTF-8 only
    LineBreak lineBreak = LineBreak::CrLf; // a file without a break: CR LF, as the clipboard gets it
    bool mixedBreaks = false;             // the file had breaks of another kind too (or a lone CR)
    // Gb18030: where the first character that is not UTF-8 stands in the text (1-based
    // line and column in characters); 0 otherwise.
    int firstForeignLine = 0;
    int firstForeignColumn = 0;

    friend bool operator==(const FileFormat &, const FileFormat &) = default;
};

struct FileText {
    QString text;    // every line break as LF; no byte order mark
    FileFormat format;
    QString refusal; // not empty: the bytes were not read, and why, in plain words
    QByteArray digest; // ReadFileText: FileDigest of the bytes read
};

// What tells one content of a file from another: a hash of its bytes.
QByteArray FileDigest(QByteArrayView bytes);

// The bytes as text: refused when they hold a NUL byte (not a text file), or are neither
// UTF-8 nor GB18030.
FileText DecodeFileText(const QByteArray &bytes);

// Reads the file at path whole and decodes it; refused, naming the file, when it is a
// folder, cannot be read, or is larger than kMaxFileBytes.
FileText ReadFileText(const QString &path);

// The bytes of text in format: every line break in it (CR LF, a lone CR or LF, U+2028,
// U+2029) written as format's kind, UTF-8 with the byte order mark when format has one.
// Text is always written as UTF-8: a Gb18030 format writes UTF-8 too (the server reads
// nothing else).
QByteArray EncodeFileText(QStringView text, const FileFormat &format);

} // namespace document

namespace document {

// What is said of a file read as GB18030 (at format's firstForeignLine and
// firstForeignColumn): the server reads UTF-8 only.
QString ForeignEncodingWarning();

} // namespace document
