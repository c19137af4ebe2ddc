#pragma once
// The encodings other than UTF-8 that item files come in: what a Windows editor saves as
// "ANSI" in its language (GB18030 or GBK, Big5, Shift-JIS, EUC-KR, Windows-125x) and
// UTF-16. They are decoded by the system: ICU through Qt's QStringDecoder on Linux, the
// code page through MultiByteToWideChar on Windows, where Qt has no ICU; UTF-16 by Qt
// everywhere.

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace document {

enum class Encoding {
    Utf8,
    Gb18030,
    Big5,
    ShiftJis,
    EucKr,
    Windows1250,
    Windows1251,
    Windows1252,
    Windows1253,
    Windows1254,
    Windows1255,
    Windows1256,
    Windows1257,
    Windows1258,
    Utf16Le,
    Utf16Be,
};

// The encoding's usual name, as shown to users: "GB18030", "Big5", "Windows-1252".
QString EncodingName(Encoding encoding);

// The encoding a detector names (uchardet's names: "GB18030", "BIG5", "SHIFT_JIS",
// "EUC-KR" or "UHC", "WINDOWS-1252", "ISO-8859-1", "UTF-16LE"); nothing for another.
std::optional<Encoding> EncodingFromName(QByteArrayView name);

// The encodings a file whose encoding is unsure is tried in, most used first.
QList<Encoding> LikelyLegacyEncodings();

// Whether this system can decode the encoding at all.
bool CanDecode(Encoding encoding);

struct DecodedText {
    QString text;      // bytes that are not of the encoding become U+FFFD
    bool whole = true; // every byte was of the encoding
};

DecodedText Decode(QByteArrayView bytes, Encoding encoding);

} // namespace document
