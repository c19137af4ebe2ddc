/*
 * Makes a new file under a random name, retrying only while the name is already taken.
 */
#include "document/native_file.h"

#include <QRandomGenerator>
#include <cerrno>

namespace document {

bool NativeFile::create(const QString &folder, const QString &prefix, const QString &suffix, Readers readers)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString letters;
        for (int i = 0; i < 6; ++i)
            letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
        if (createNew(folder + u'/' + prefix + letters + suffix, readers))
            return true;
        // Any other error ends the attempts at once.
        if (m_error.code != EEXIST)
            return false;
    }
    return false;
}

} // namespace document
