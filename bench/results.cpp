/*
 * Writes a bench's result object to a file as indented JSON, replacing any earlier contents and
 * reporting failure on stderr.
 */
#include "bench/results.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdio>

namespace bench {

bool WriteResults(const QString &path, const QJsonObject &results)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || out.write(QJsonDocument(results).toJson()) < 0) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace bench
