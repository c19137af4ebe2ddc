#pragma once
// A file's findings as the command line prints them, in the form compilers use, and the
// line that sums the file up.

#include "item_reader/findings.h"

#include <QString>

namespace check {

// "FILE:LINE:COLUMN: error: MESSAGE" or "FILE:LINE:COLUMN: warning: MESSAGE". The words
// "error" and "warning" stay English in every language: editors and CI tools look for them.
QString FindingLine(const QString &fileName, const item_reader::Finding &finding);

// "FILE: " and what the verdict line would say: for a text that loads, its items and
// `warnings` (every warning of the file, how it was read included); otherwise that the
// server cannot load it, and where.
QString SummaryLine(const QString &fileName, const item_reader::Reading &reading, int warnings);

} // namespace check
