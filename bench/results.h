#pragma once
// Where a bench program leaves its results for the summary.

#include <QJsonObject>
#include <QString>

namespace bench {

// Writes results to path as JSON; says why on stderr and returns false when it cannot.
bool WriteResults(const QString &path, const QJsonObject &results);

} // namespace bench
