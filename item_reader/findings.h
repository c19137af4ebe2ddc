#pragma once
// Every finding of a reading, the problem and the warnings alike, in the order of the
// places they speak of: what the problems list shows and what the command line prints.

#include "item_reader/read_items.h"

#include <QList>
#include <QString>

namespace item_reader {

struct Finding {
    // Note: what the problem's line or item holds that explains it (a full-width colon).
    enum class Severity { Error, Warning, Note };
    Severity severity = Severity::Warning;
    Mark mark;       // 1-based line and column (a warning of a whole line: column 1)
    QString message; // plain words, no position in it
};

// The reading's problem, if any, and its warnings, sorted by place (a problem before a
// warning of the same place), the problem's notes right after it. extra: findings from
// outside the text's reading (how the file was read, say), merged in by place.
QList<Finding> Findings(const Reading &reading, const QList<Finding> &extra = {});
// Findings in the order of their places, a problem before a warning of the same place;
// equal places keep their order.
void SortByPlace(QList<Finding> &findings);

} // namespace item_reader
