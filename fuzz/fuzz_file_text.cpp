// Any bytes, decoded as the editor opens a file (UTF-8 or the encoding guessed, byte order
// marks, UTF-16, every kind of line break): no crash, no hang, nothing a sanitizer
// reports; and a file read as UTF-8 gives back its own bytes when written out again.

#include "document/file_text.h"

#include <QByteArray>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const document::FileText file = document::DecodeFileText(bytes);
    if (!file.refusal.isEmpty())
        return 0;
    // Every encoding the file may be in decodes without a crash, whichever is chosen.
    for (const document::Encoding encoding : file.encodings)
        (void)document::DecodeFileTextAs(bytes, encoding);
    // Nothing lost: a UTF-8 file saved unchanged is the same file, byte for byte.
    if (file.format.encoding == document::Encoding::Utf8 && document::EncodeFileText(file.text, file.format) != bytes)
        __builtin_trap();
    return 0;
}
