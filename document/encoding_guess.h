#pragma once
// Which encoding bytes that are not UTF-8 are in: UTF-16 by its byte order mark or by where
// its NUL bytes stand, anything else by uchardet, checked against the bytes. A few Chinese
// characters in a file of English keys are too little for any detector (uchardet takes
// "神剑" in GB18030 for Greek): then the bytes are tried in the likely encodings, and the
// answer is a guess among those that read them.

#include "document/legacy_encodings.h"

#include <QByteArrayView>
#include <QList>
#include <optional>

namespace document {

// UTF-16 told by its byte order mark, which is then bytes' first two.
std::optional<Encoding> Utf16ByByteOrderMark(QByteArrayView bytes);

// UTF-16 without a byte order mark: an even count of bytes, whose NUL bytes (the high
// halves of ASCII characters) stand all on one side, and which decode without error.
std::optional<Encoding> Utf16WithoutByteOrderMark(QByteArrayView bytes);

struct EncodingGuess {
    // The encodings the bytes read in cleanly (no byte that is not of it, no control
    // character of the C1 range), the likeliest first; empty: none does.
    QList<Encoding> encodings;
    // The first is only a guess: the detector named none of them, or there were too few
    // bytes that are not ASCII to tell the encodings apart.
    bool unsure = false;
};

// For bytes that are not UTF-8 (and hold no NUL byte).
EncodingGuess GuessEncoding(QByteArrayView bytes);

// Whether bytes read in encoding cleanly, as GuessEncoding asks it.
bool ReadsCleanly(QByteArrayView bytes, Encoding encoding);

// The first line with a byte that is not ASCII, decoded as encoding and trimmed: what a
// choice between encodings shows of each.
QString FirstNonAsciiLine(QByteArrayView bytes, Encoding encoding);

} // namespace document
