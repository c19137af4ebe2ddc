#pragma once
// A text file as the editor opens and saves it: its bytes turned into text and back, so
// that a file opened and saved unchanged gets the very bytes it had.
//
// UTF-8, with or without a byte order mark, is read as it is. Bytes that are not UTF-8
// are read as GB18030, what Chinese Windows editors save as "ANSI". The file's line breaks
// (its main kind, and where they are not all of one kind, each line's) and its byte order
// mark are kept for writing it back. A line break is CR LF, a lone CR, LF or U+2029; U+2028
// and U+0085 are characters of their line, in the box and in the file.

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <memory>

namespace document {

// Larger files are refused: the box holds a text of that size only with difficulty.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

enum class Encoding { Utf8, Gb18030 };
enum class LineBreak { Lf, CrLf };

struct LineEnds;

struct FileFormat {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;           // UTF-8 only
    // The main kind: the more common of the two (the first one's on a tie); a file without
    // a break: CR LF, as the clipboard gets it. Every break of a new line is of this kind.
    LineBreak lineBreak = LineBreak::CrLf;
    bool mixedBreaks = false;             // the file had breaks of another kind too (or a lone CR, U+2029)
    // With mixed breaks: each line's, so that a line not changed keeps its own.
    std::shared_ptr<const LineEnds> lineEnds;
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
    qint64 byteCount = 0; // ReadFileText: how many bytes were read
};

// What tells one content of a file from another: a hash of its bytes.
QByteArray FileDigest(QByteArrayView bytes);

// The bytes as text: refused when they hold a NUL byte (not a text file), or are neither
// UTF-8 nor GB18030.
FileText DecodeFileText(const QByteArray &bytes);

// Reads the file at path whole and decodes it; refused, naming the file, when it is a
// folder, cannot be read, or is larger than kMaxFileBytes.
FileText ReadFileText(const QString &path);

// The bytes of text in format: every line break in it (CR LF, a lone CR, LF or U+2029)
// written as format's kind, or with mixed breaks as its lineEnds match (MatchLineEnds);
// UTF-8, with the byte order mark when format has one.
// Text is always written as UTF-8: a Gb18030 format writes UTF-8 too (the server reads
// nothing else).
QByteArray EncodeFileText(QStringView text, const FileFormat &format);

// Sets format's line breaks (lineBreak, mixedBreaks, lineEnds) from a text's own breaks:
// after a read, and after a save of a file whose breaks were mixed.
void ReadLineBreaks(QStringView text, FileFormat &format);

} // namespace document

namespace document {

// What is said of a file read as GB18030 (at format's firstForeignLine and
// firstForeignColumn): the server reads UTF-8 only.
QString ForeignEncodingWarning();

} // namespace document
