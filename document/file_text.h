#pragma once
// A text file as the editor opens and saves it: its bytes turned into text and back, so
// that a file opened and saved unchanged gets the very bytes it had.
//
// UTF-8, with or without a byte order mark, is read as it is. UTF-16 is told by its byte
// order mark or its NUL bytes; other bytes that are not UTF-8 are read in the encoding
// uchardet finds (what a Windows editor saves as "ANSI": GB18030, Big5, Shift-JIS, EUC-KR,
// Windows-1252...), or, when it is unsure, in the likeliest of those that read them. The file's line breaks
// (its main kind, and where they are not all of one kind, each line's) and its byte order
// mark are kept for writing it back. A line break is CR LF, a lone CR, LF or U+2029; U+2028
// and U+0085 are characters of their line, in the box and in the file.

#include "document/legacy_encodings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>

namespace document {

// Larger files are refused: the box holds a text of that size only with difficulty.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

enum class LineBreak { Lf, CrLf };

struct LineEnds;

struct FileFormat {
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;           // UTF-8 only
    // Not UTF-8: the encoding is a guess (the bytes read in another cleanly too), not the
    // detector's sure answer nor the user's choice.
    bool encodingGuessed = false;
    // The main kind: the more common of the two (the first one's on a tie); a file without
    // a break: CR LF, as the clipboard gets it. Every break of a new line is of this kind.
    LineBreak lineBreak = LineBreak::CrLf;
    bool mixedBreaks = false;             // the file had breaks of another kind too (or a lone CR, U+2029)
    // With mixed breaks: each line's, so that a line not changed keeps its own.
    std::shared_ptr<const LineEnds> lineEnds;
    // Not UTF-8: where the first character that is not UTF-8 stands in the text (1-based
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
    // format.encodingGuessed: the encodings the bytes read in cleanly, the one read first.
    QList<Encoding> encodings;
    // ReadFileText, with more than one of encodings: the bytes read, to read them again in
    // the one the user chooses.
    QByteArray bytes;
};

// What tells one content of a file from another: a hash of its bytes.
QByteArray FileDigest(QByteArrayView bytes);

// The bytes as text: refused when they hold a NUL byte (not a text file, unless UTF-16),
// or read cleanly in no encoding tried.
FileText DecodeFileText(const QByteArray &bytes);

// The bytes as text in encoding (not UTF-8), a byte order mark of UTF-16 left out; refused
// when they are not of it.
FileText DecodeFileTextAs(QByteArrayView bytes, Encoding encoding);

// Reads the file at path whole and decodes it; refused, naming the file, when it is a
// folder, cannot be read, or is larger than kMaxFileBytes.
FileText ReadFileText(const QString &path);

// The bytes of text in format: every line break in it (CR LF, a lone CR, LF or U+2029)
// written as format's kind, or with mixed breaks as its lineEnds match (MatchLineEnds);
// UTF-8, with the byte order mark when format has one.
// Text is always written as UTF-8: a format of another encoding writes UTF-8 too (the
// server reads nothing else), without a byte order mark.
QByteArray EncodeFileText(QStringView text, const FileFormat &format);

// Sets format's line breaks (lineBreak, mixedBreaks, lineEnds) from a text's own breaks:
// after a read, and after a save of a file whose breaks were mixed.
void ReadLineBreaks(QStringView text, FileFormat &format);

} // namespace document

namespace document {

// What is said of a file not read as UTF-8 (at format's firstForeignLine and
// firstForeignColumn): which encoding it was read in, whether that is a guess, and that
// the server reads UTF-8 only.
QString ForeignEncodingWarning(const FileFormat &format);

} // namespace document
