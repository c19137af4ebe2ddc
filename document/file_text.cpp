/*
 * Turns a file's bytes into editor text and back. Decoding tries, in order: UTF-16 by byte order
 * mark, UTF-16 by where its NUL bytes stand, a refusal for any other NUL, UTF-8 with or without a
 * mark, and last the encoding guesser. Each successful read records its encoding, mark and line
 * breaks in a FileFormat, and leaves the text with LF breaks only. EncodeFileText uses that
 * FileFormat to restore the breaks, writing UTF-8 whatever the encoding read. ReadFileText adds
 * the file checks around decoding, plus the digest and byte count, and keeps the raw bytes when
 * the user may choose among several encodings.
 */
#include "document/file_text.h"

#include "document/encoding_guess.h"
#include "document/line_ends.h"
#include "document/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <optional>

namespace document {

namespace {

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

QString Tr(const char *text)
{
    return QCoreApplication::translate("FileText", text);
}

// Where the first byte that does not begin a whole, shortest-form UTF-8 sequence of a
// Unicode scalar value stands; bytes.size() when every byte does.
qsizetype FirstNonUtf8(QByteArrayView bytes)
{
    // Unsigned bytes, so the lead and continuation ranges compare as numbers.
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // Leads C0, C1 and F5 to FF, and a stray continuation byte (80 to BF), reach the final
        // else. For example, C3 A9 ("é") passes with length 2, while ED A0 80 fails because ED
        // caps its second byte at 9F.
        int length = 0;
        unsigned char low = 0x80, high = 0xBF; // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0; // no overlong forms
            else if (lead == 0xED)
                high = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F; // nothing past U+10FFFF
        } else {
            return i;
        }
        // The length check comes first, so a sequence cut off at the end returns i without reading
        // past size.
        if (size - i < length || data[i + 1] < low || data[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k)
            if (data[i + k] < 0x80 || data[i + k] > 0xBF)
                return i;
        i += length;
    }
    return size;
}

// The text's line and column (1-based, in characters) just after its end.
void EndPlace(QStringView text, int &line, int &column)
{
    line = 1;
    column = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n'))) {
            ++line;
            column = 1;
        } else if (text[i] != u'\r' && !text[i].isLowSurrogate()) {
            ++column;
        }
    }
}

// Every line break as LF, in one pass over the text's own characters: the text only
// shrinks, and a 10 MB file is spared a second copy.
QString WithLfBreaks(QString text)
{
    // The pass starts at the earlier of the first CR and the first U+2029, since nothing before it
    // changes.
    qsizetype first = text.indexOf(u'\r');
    const qsizetype separator = text.indexOf(QChar::ParagraphSeparator);
    if (separator >= 0 && (first < 0 || separator < first))
        first = separator;
    if (first < 0)
        return text;
    QChar *const data = text.data();
    const qsizetype size = text.size();
    // Out never passes i, because a CR LF pair writes one character for two; for example, "a\r\nb"
    // becomes "a\nb" and is truncated by one.
    qsizetype out = first;
    for (qsizetype i = first; i < size; ++i) {
        if (data[i] == u'\r') {
            data[out++] = u'\n';
            if (i + 1 < size && data[i + 1] == u'\n')
                ++i;
        } else if (data[i] == QChar::ParagraphSeparator) {
            data[out++] = u'\n';
        } else {
            data[out++] = data[i];
        }
    }
    text.truncate(out);
    return text;
}

} // namespace

FileText DecodeFileText(const QByteArray &bytes)
{
    // UTF-16 comes before the NUL test, because ASCII in UTF-16 is half NUL bytes.
    if (const std::optional<Encoding> utf16 = Utf16ByByteOrderMark(bytes))
        return DecodeFileTextAs(bytes, *utf16);
    if (const std::optional<Encoding> utf16 = Utf16WithoutByteOrderMark(bytes))
        return DecodeFileTextAs(bytes, *utf16);
    FileText file;
    if (bytes.contains('\0')) {
        file.refusal = Tr(QT_TRANSLATE_NOOP("FileText", "其中有 NUL 字节，不是文本文件。"));
        return file;
    }
    QByteArrayView body(bytes);
    if (body.startsWith(kUtf8Bom)) {
        file.format.byteOrderMark = true;
        body = body.sliced(3);
    }
    const qsizetype foreign = FirstNonUtf8(body);
    if (foreign == body.size()) {
        // A second byte order mark after the first is text, kept as it is.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        QString text = utf8.decode(body);
        ReadLineBreaks(text, file.format);
        file.text = WithLfBreaks(std::move(text));
        return file;
    }
    // The mark claims UTF-8 but the bytes break it, so no guess is made.
    if (file.format.byteOrderMark) {
        file.refusal = Tr(QT_TRANSLATE_NOOP("FileText", "开头标明是 UTF-8，后面却有不是 UTF-8 的字节，无法确定它的编码。"));
        return file;
    }
    // Reaching here means no NUL and not UTF-8, which is what GuessEncoding requires.
    EncodingGuess guess = GuessEncoding(body);
    if (guess.encodings.isEmpty()) {
        file.refusal = Tr(QT_TRANSLATE_NOOP("FileText", "不是 UTF-8 编码，也无法确定是哪种编码（试过 GB18030、Big5、Shift-JIS、EUC-KR、Windows-1252 等）。"));
        return file;
    }
    file = DecodeFileTextAs(body, guess.encodings.first());
    file.format.encodingGuessed = guess.unsure;
    // Alternatives are kept only for an unsure guess, so only then can the caller offer a choice.
    if (guess.unsure)
        file.encodings = std::move(guess.encodings);
    return file;
}

FileText DecodeFileTextAs(QByteArrayView bytes, Encoding encoding)
{
    FileText file;
    const bool utf16 = encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
    // The mark is stripped only when it matches the encoding asked for.
    if (utf16 && Utf16ByByteOrderMark(bytes) == encoding)
        bytes = bytes.sliced(2);
    DecodedText decoded = Decode(bytes, encoding);
    if (!decoded.whole) {
        file.refusal = QCoreApplication::translate("FileText", "不是 %1 编码的文字。").arg(EncodingName(encoding));
        return file;
    }
    file.format.encoding = encoding;
    if (utf16) {
        // In UTF-16 every character differs from UTF-8, so the first foreign one is at 1, 1.
        file.format.firstForeignLine = file.format.firstForeignColumn = 1;
    } else {
        EndPlace(Decode(bytes.first(FirstNonUtf8(bytes)), encoding).text, file.format.firstForeignLine,
                 file.format.firstForeignColumn);
    }
    ReadLineBreaks(decoded.text, file.format);
    file.text = WithLfBreaks(std::move(decoded.text));
    return file;
}

FileText ReadFileText(const QString &path)
{
    FileText file;
    const QFileInfo info(path);
    const QString name = QDir::toNativeSeparators(path);
    // A folder is refused before any attempt to open it.
    if (info.isDir()) {
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：这是一个文件夹。").arg(name);
        return file;
    }
    QFile in(path);
    // Errno is cleared so the value read below is the open's own.
    errno = 0;
    const OpenOutcome outcome = OpenRegularFile(path, in);
    if (outcome == OpenOutcome::NotAFile) {
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：这不是普通文件（而是管道、设备或套接字之类）。").arg(name);
        return file;
    }
    if (outcome != OpenOutcome::Opened) {
        // Qt reports every failed open as OpenError; the system's own error tells a file
        // the user may not read.
        const bool denied = in.error() == QFileDevice::PermissionsError || errno == EACCES || errno == EPERM;
        const QString why = !info.exists() ? Tr(QT_TRANSLATE_NOOP("FileText", "文件不存在。"))
                            : denied       ? Tr(QT_TRANSLATE_NOOP("FileText", "没有读取它的权限。"))
                                           : Tr(QT_TRANSLATE_NOOP("FileText", "读取失败。"));
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：%2（%3）").arg(name, why, in.errorString());
        return file;
    }
    // The size check comes before any byte is read, so an oversized file costs no memory.
    if (in.size() > kMaxFileBytes) {
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：文件有 %2 MB，超过了 %3 MB 的上限。")
                           .arg(name, QString::number(in.size() / (1024 * 1024)), QString::number(kMaxFileBytes / (1024 * 1024)));
        return file;
    }
    // One byte more than the size asked: a file that grew since is caught, and no buffer of
    // the whole bound is taken for a small file.
    QByteArray bytes = in.read(std::min(in.size(), kMaxFileBytes) + 1);
    if (in.error() != QFileDevice::NoError) {
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：读取失败。（%2）").arg(name, in.errorString());
        return file;
    }
    // More than the bound arrived, so the file grew past the limit after its size was taken.
    if (bytes.size() > kMaxFileBytes) {
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：文件超过了 %2 MB 的上限。")
                           .arg(name, QString::number(kMaxFileBytes / (1024 * 1024)));
        return file;
    }
    file = DecodeFileText(bytes);
    // The raw bytes are kept only when there is a choice to re-decode.
    if (file.encodings.size() > 1)
        file.bytes = bytes;
    // The digest and count cover the raw bytes, including when decoding refused them.
    file.digest = FileDigest(bytes);
    file.byteCount = bytes.size();
    if (!file.refusal.isEmpty())
        file.refusal = QCoreApplication::translate("FileText", "无法打开「%1」：%2").arg(name, file.refusal);
    return file;
}

QByteArray FileDigest(QByteArrayView bytes)
{
    // Two independent 64-bit hashes: a change of a file by another program is never
    // missed by both, and 10 MB take milliseconds (SHA-256 took some 50 ms).
    const size_t hashes[] = {qHashBits(bytes.data(), size_t(bytes.size()), 0x5eed),
                             qHashBits(bytes.data(), size_t(bytes.size()), 0xf11e)};
    // The two hashes are stored as raw bytes in native order: 16 bytes on a 64-bit build.
    return QByteArray(reinterpret_cast<const char *>(hashes), sizeof hashes);
}

void ReadLineBreaks(QStringView text, FileFormat &format)
{
    qsizetype lf = 0, crLf = 0, other = 0;
    std::optional<LineBreak> first;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\n') {
            ++lf;
            // Only the first break seen sets first, and it is used only to break a tie.
            first = first.value_or(LineBreak::Lf);
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++crLf;
            ++i;
            first = first.value_or(LineBreak::CrLf);
        } else if (c == u'\r' || c == QChar::ParagraphSeparator) {
            ++other;
        }
    }
    // Three LF and three CR LF, LF first, give Lf; a text with no break gives CrLf.
    format.lineBreak = lf > crLf ? LineBreak::Lf : crLf > lf ? LineBreak::CrLf : first.value_or(LineBreak::CrLf);
    format.mixedBreaks = (lf > 0 && crLf > 0) || other > 0;
    // Per-line ends are built only when breaks are mixed; otherwise lineBreak alone rebuilds them.
    format.lineEnds = format.mixedBreaks ? std::make_shared<const LineEnds>(ReadLineEnds(text)) : nullptr;
}

QByteArray EncodeFileText(QStringView text, const FileFormat &format)
{
    const LineEnd mainEnd = format.lineBreak == LineBreak::Lf ? LineEnd::Lf : LineEnd::CrLf;
    std::vector<LineEnd> ends;
    if (format.lineEnds)
        ends = MatchLineEnds(*format.lineEnds, text, mainEnd);
    size_t line = 0;
    const auto lineEnd = [&]() -> QStringView {
        // Each break in the text takes the next entry of ends in order; an empty ends means every
        // break is the main kind.
        const LineEnd end = ends.empty() ? mainEnd : ends[line++];
        switch (end) {
        case LineEnd::Lf:
            return u"\n";
        case LineEnd::Cr:
            return u"\r";
        case LineEnd::ParagraphSeparator:
            return u"\u2029";
        case LineEnd::CrLf:
        // None falls through to CR LF along with CrLf itself.
        case LineEnd::None:
            break;
        }
        return u"\r\n";
    };
    QString out;
    // The extra sixteenth is headroom for the CRs that CR LF breaks add.
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A CR LF pair in the text is one break and takes one line end.
        if (c == u'\r') {
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out.append(lineEnd());
        } else if (c == u'\n' || c == QChar::ParagraphSeparator) {
            out.append(lineEnd());
        } else {
            out.append(c);
        }
    }
    // A mark is written only for a UTF-8 format that had one, so a file read in another encoding
    // is saved as UTF-8 without a mark.
    QByteArray bytes = format.byteOrderMark && format.encoding == Encoding::Utf8 ? QByteArray(kUtf8Bom) : QByteArray();
    bytes.append(out.toUtf8());
    return bytes;
}

} // namespace document

namespace document {

QString ForeignEncodingWarning(const FileFormat &format)
{
    const QString name = EncodingName(format.encoding);
    // A guessed encoding gets a message that adds that the choice is only a guess, since the file
    // had too few non-English characters to tell encodings apart.
    if (format.encodingGuessed)
        return QCoreApplication::translate(
                   "FileText",
                   "这个文件不是 UTF-8 编码的，看来是 %1（这只是猜测：其中的非英文字太少，也可能是别的编码），"
                   "而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。保存时会改存为 UTF-8。")
            .arg(name);
    return QCoreApplication::translate(
               "FileText",
               "这个文件是 %1 编码的，而服务器只按 UTF-8 读取，会把其中的中文等非英文字都显示成乱码。保存时会改存为 UTF-8。")
        .arg(name);
}

} // namespace document
