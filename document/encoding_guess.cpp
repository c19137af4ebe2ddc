#include "document/encoding_guess.h"

#include <uchardet/uchardet.h>

#include <algorithm>
#include <memory>

namespace document {

namespace {

// Fewer bytes that are not ASCII than this leave the encodings that read them cleanly
// all possible: a detector needs some dozen characters to tell GB18030 from Big5.
constexpr qsizetype kEnoughForeignBytes = 16;
// The detector looks at the first megabyte: by then it has long made up its mind.
constexpr qsizetype kDetectorBytes = 1024 * 1024;
constexpr qsizetype kMostChoices = 4;
constexpr qsizetype kPreviewChars = 60;

bool IsAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

// uchardet's name for the bytes' encoding; empty when it has none.
QByteArray Detect(QByteArrayView bytes)
{
    const std::unique_ptr<uchardet, decltype(&uchardet_delete)> detector(uchardet_new(), uchardet_delete);
    const QByteArrayView head = bytes.first(std::min(bytes.size(), kDetectorBytes));
    if (uchardet_handle_data(detector.get(), head.data(), size_t(head.size())) != 0)
        return {};
    uchardet_data_end(detector.get());
    return QByteArray(uchardet_get_charset(detector.get()));
}

// The lines of bytes that hold a byte that is not ASCII, joined by LF: in every encoding
// tried here LF is a line's end and never part of a character, so these read cleanly
// exactly when the whole bytes do, and a large file of English keys is spared decoding.
QByteArray ForeignLines(QByteArrayView bytes)
{
    QByteArray lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        const QByteArrayView line = bytes.sliced(start, end - start);
        if (!std::all_of(line.begin(), line.end(), IsAscii)) {
            lines.append(line);
            lines.append('\n');
        }
        start = end + 1;
    }
    return lines;
}

} // namespace

std::optional<Encoding> Utf16ByByteOrderMark(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16Le;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16Be;
    return std::nullopt;
}

std::optional<Encoding> Utf16WithoutByteOrderMark(QByteArrayView bytes)
{
    if (bytes.isEmpty() || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype evenNuls = 0, oddNuls = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\0')
            ++(i % 2 == 0 ? evenNuls : oddNuls);
    // Most item files are English keys: at least a quarter of the characters are ASCII,
    // and a character whose other half is NUL (U+4E00 一, U+0100) is rare.
    const qsizetype units = bytes.size() / 2;
    std::optional<Encoding> encoding;
    if (oddNuls * 4 >= units && evenNuls * 16 <= oddNuls)
        encoding = Encoding::Utf16Le;
    else if (evenNuls * 4 >= units && oddNuls * 16 <= evenNuls)
        encoding = Encoding::Utf16Be;
    if (!encoding)
        return std::nullopt;
    const DecodedText decoded = Decode(bytes, *encoding);
    if (!decoded.whole || decoded.text.contains(QChar(u'\0')))
        return std::nullopt;
    return encoding;
}

bool ReadsCleanly(QByteArrayView bytes, Encoding encoding)
{
    const DecodedText decoded = Decode(bytes, encoding);
    return decoded.whole && std::none_of(decoded.text.begin(), decoded.text.end(), [](QChar c) {
               return c == QChar::ReplacementCharacter || (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
           });
}

EncodingGuess GuessEncoding(QByteArrayView bytes)
{
    const QByteArray lines = ForeignLines(bytes);
    const qsizetype foreign = std::count_if(lines.begin(), lines.end(), [](char byte) { return !IsAscii(byte); });
    const std::optional<Encoding> detected = EncodingFromName(Detect(bytes));
    const bool detectedReads = detected && *detected != Encoding::Utf8 && ReadsCleanly(lines, *detected);
    EncodingGuess guess;
    if (detectedReads)
        guess.encodings.append(*detected);
    if (detectedReads && foreign >= kEnoughForeignBytes)
        return guess;
    for (const Encoding likely : LikelyLegacyEncodings())
        if (guess.encodings.size() < kMostChoices && !guess.encodings.contains(likely) && ReadsCleanly(lines, likely))
            guess.encodings.append(likely);
    guess.unsure = !detectedReads || guess.encodings.size() > 1;
    return guess;
}

QString FirstNonAsciiLine(QByteArrayView bytes, Encoding encoding)
{
    const auto foreign = std::find_if_not(bytes.begin(), bytes.end(), IsAscii);
    if (foreign == bytes.end())
        return {};
    const qsizetype at = foreign - bytes.begin();
    const qsizetype start = bytes.first(at).lastIndexOf('\n') + 1;
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    QString line = Decode(bytes.sliced(start, end - start), encoding).text.trimmed();
    if (line.size() > kPreviewChars)
        line = line.first(kPreviewChars) + QChar(0x2026);
    return line;
}

} // namespace document
