#pragma once
// GB18030, what Chinese Windows editors save as "ANSI", decoded by the system: ICU through
// Qt's QStringDecoder on Linux, code page 54936 on Windows, where Qt has no ICU.

#include <QByteArrayView>
#include <QString>

namespace document {

struct Gb18030Text {
    QString text;     // bytes that are not GB18030 become U+FFFD
    bool whole = true; // every byte was GB18030
};

// Whether this system can decode GB18030 at all.
bool CanDecodeGb18030();

Gb18030Text DecodeGb18030(QByteArrayView bytes);

} // namespace document
