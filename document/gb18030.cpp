#include "document/gb18030.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QStringDecoder>
#endif

namespace document {

#ifdef Q_OS_WIN

namespace {

// GB18030 is code page 54936. Where the system lacks it (Wine 8 does), GBK (936), its
// two-byte part, still reads everyday Chinese text; its four-byte sequences then count as
// bytes that could not be read.
UINT CodePage()
{
    static const UINT page = IsValidCodePage(54936) ? 54936 : IsValidCodePage(936) ? 936 : 0;
    return page;
}

// The decoded text, or nothing when flags reject the bytes. Files are at most 64 MB, so
// their sizes fit the int the call takes.
bool Decode(QByteArrayView bytes, DWORD flags, QString &text)
{
    const int size = int(bytes.size());
    const int length = MultiByteToWideChar(CodePage(), flags, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return false;
    text.resize(length);
    return MultiByteToWideChar(CodePage(), flags, bytes.data(), size,
                               reinterpret_cast<wchar_t *>(text.data()), length) == length;
}

} // namespace

bool CanDecodeGb18030()
{
    return CodePage() != 0;
}

Gb18030Text DecodeGb18030(QByteArrayView bytes)
{
    Gb18030Text decoded;
    if (bytes.isEmpty())
        return decoded;
    if (Decode(bytes, MB_ERR_INVALID_CHARS, decoded.text))
        return decoded;
    decoded.whole = false;
    if (!Decode(bytes, 0, decoded.text))
        decoded.text.clear();
    return decoded;
}

#else

bool CanDecodeGb18030()
{
    return QStringDecoder("GB18030").isValid();
}

Gb18030Text DecodeGb18030(QByteArrayView bytes)
{
    QStringDecoder decoder("GB18030", QStringConverter::Flag::Stateless);
    Gb18030Text decoded;
    decoded.text = decoder.decode(bytes);
    decoded.whole = !decoder.hasError();
    return decoded;
}

#endif

} // namespace document
