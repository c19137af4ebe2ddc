#include "document/legacy_encodings.h"

#include <QStringDecoder>
#include <array>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace document {

namespace {

struct Known {
    Encoding encoding;
    const char *name;       // as shown
    const char *systemName; // ICU's name for it (Linux)
    unsigned codePage;      // Windows' code page
};

// EUC-KR is read as Windows reads it, code page 949 (UHC): a superset that Korean Windows
// saves, and what uchardet names UHC.
constexpr std::array kKnown = {
    Known{Encoding::Gb18030, "GB18030", "GB18030", 54936},
    Known{Encoding::Big5, "Big5", "Big5", 950},
    Known{Encoding::ShiftJis, "Shift-JIS", "Shift_JIS", 932},
    Known{Encoding::EucKr, "EUC-KR", "windows-949", 949},
    Known{Encoding::Windows1250, "Windows-1250", "windows-1250", 1250},
    Known{Encoding::Windows1251, "Windows-1251", "windows-1251", 1251},
    Known{Encoding::Windows1252, "Windows-1252", "windows-1252", 1252},
    Known{Encoding::Windows1253, "Windows-1253", "windows-1253", 1253},
    Known{Encoding::Windows1254, "Windows-1254", "windows-1254", 1254},
    Known{Encoding::Windows1255, "Windows-1255", "windows-1255", 1255},
    Known{Encoding::Windows1256, "Windows-1256", "windows-1256", 1256},
    Known{Encoding::Windows1257, "Windows-1257", "windows-1257", 1257},
    Known{Encoding::Windows1258, "Windows-1258", "windows-1258", 1258},
    Known{Encoding::Utf16Le, "UTF-16LE", "UTF-16LE", 1200},
    Known{Encoding::Utf16Be, "UTF-16BE", "UTF-16BE", 1201},
    Known{Encoding::Utf8, "UTF-8", "UTF-8", 65001},
};

const Known &Find(Encoding encoding)
{
    for (const Known &known : kKnown)
        if (known.encoding == encoding)
            return known;
    return kKnown.back();
}

bool IsUtf16(Encoding encoding)
{
    return encoding == Encoding::Utf16Le || encoding == Encoding::Utf16Be;
}

// UTF-16 is Qt's own everywhere; a lone surrogate or a byte left over is not UTF-16.
DecodedText DecodeUtf16(QByteArrayView bytes, Encoding encoding)
{
    QStringDecoder decoder(encoding == Encoding::Utf16Le ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                           QStringConverter::Flag::Stateless);
    DecodedText decoded;
    decoded.text = decoder.decode(bytes);
    decoded.whole = !decoder.hasError() && bytes.size() % 2 == 0;
    const QString &text = decoded.text;
    for (qsizetype i = 0; decoded.whole && i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            decoded.whole = false;
    }
    return decoded;
}

#ifdef Q_OS_WIN

// GB18030 is code page 54936. Where the system lacks it (Wine 8 does), GBK (936), its
// two-byte part, still reads everyday Chinese text; its four-byte sequences then count as
// bytes that could not be read.
UINT CodePage(Encoding encoding)
{
    const UINT page = Find(encoding).codePage;
    if (page == 54936 && !IsValidCodePage(54936))
        return IsValidCodePage(936) ? 936 : 0;
    return IsValidCodePage(page) ? page : 0;
}

// The decoded text, or false when flags reject the bytes. Files are at most 64 MB, so
// their sizes fit the int the call takes.
bool DecodeWith(UINT page, QByteArrayView bytes, DWORD flags, QString &text)
{
    const int size = int(bytes.size());
    const int length = MultiByteToWideChar(page, flags, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    text.resize(length);
    return MultiByteToWideChar(page, flags, bytes.data(), size, reinterpret_cast<wchar_t *>(text.data()), length)
           == length;
}

#endif

} // namespace

QString EncodingName(Encoding encoding)
{
    return QString::fromLatin1(Find(encoding).name);
}

std::optional<Encoding> EncodingFromName(QByteArrayView name)
{
    const QByteArray upper = name.toByteArray().toUpper();
    // Latin-1 as Windows reads it; uchardet names Western text so.
    if (upper == "ISO-8859-1")
        return Encoding::Windows1252;
    if (upper == "UHC" || upper == "CP949")
        return Encoding::EucKr;
    if (upper == "GBK" || upper == "GB2312")
        return Encoding::Gb18030;
    for (const Known &known : kKnown) {
        const QByteArray shown = QByteArray(known.name).toUpper();
        if (upper == shown || upper == QByteArray(known.systemName).toUpper()
            || upper == QByteArray(shown).replace('-', '_'))
            return known.encoding;
    }
    return std::nullopt;
}

QList<Encoding> LikelyLegacyEncodings()
{
    return {Encoding::Gb18030, Encoding::Big5, Encoding::ShiftJis, Encoding::EucKr, Encoding::Windows1252};
}

#ifdef Q_OS_WIN

bool CanDecode(Encoding encoding)
{
    return IsUtf16(encoding) || encoding == Encoding::Utf8 || CodePage(encoding) != 0;
}

DecodedText Decode(QByteArrayView bytes, Encoding encoding)
{
    if (IsUtf16(encoding))
        return DecodeUtf16(bytes, encoding);
    DecodedText decoded;
    const UINT page = encoding == Encoding::Utf8 ? CP_UTF8 : CodePage(encoding);
    if (bytes.isEmpty())
        return decoded;
    if (page != 0 && DecodeWith(page, bytes, MB_ERR_INVALID_CHARS, decoded.text))
        return decoded;
    decoded.whole = false;
    if (page == 0 || !DecodeWith(page, bytes, 0, decoded.text))
        decoded.text.clear();
    return decoded;
}

#else

bool CanDecode(Encoding encoding)
{
    return IsUtf16(encoding) || QStringDecoder(Find(encoding).systemName).isValid();
}

DecodedText Decode(QByteArrayView bytes, Encoding encoding)
{
    if (IsUtf16(encoding))
        return DecodeUtf16(bytes, encoding);
    QStringDecoder decoder(Find(encoding).systemName, QStringConverter::Flag::Stateless);
    DecodedText decoded;
    if (!decoder.isValid()) {
        decoded.whole = false;
        return decoded;
    }
    decoded.text = decoder.decode(bytes);
    decoded.whole = !decoder.hasError();
    return decoded;
}

#endif

} // namespace document
