/*
 * Merges the extra findings, the reading's problem and its warnings into one list sorted by place,
 * then inserts the problem's slip notes right after the problem. SortByPlace is stable and puts an
 * error ahead of anything else at the same line and column.
 */
#include "item_reader/findings.h"

#include <algorithm>

namespace item_reader {

QList<Finding> Findings(const Reading &reading, const QList<Finding> &extra)
{
    // Extra findings go in first, so at an equal place and severity they stay ahead of the
    // reading's own.
    QList<Finding> findings = extra;
    if (reading.problem)
        findings.append({Finding::Severity::Error, reading.problem->mark, reading.problem->message});
    for (const Warning &warning : reading.warnings)
        findings.append({Finding::Severity::Warning, {warning.line, std::max(warning.column, 1)}, warning.message});
    SortByPlace(findings);
    if (reading.problem && !reading.slips.isEmpty()) {
        qsizetype at = 0;
        // The problem was appended above, so this search always stops at an error with the
        // problem's mark.
        while (findings[at].severity != Finding::Severity::Error || findings[at].mark.line != reading.problem->mark.line
               || findings[at].mark.column != reading.problem->mark.column)
            ++at;
        for (const SlipNote &slip : reading.slips)
            findings.insert(++at, {Finding::Severity::Note, slip.mark, slip.message});
    }
    return findings;
}

void SortByPlace(QList<Finding> &findings)
{
    std::stable_sort(findings.begin(), findings.end(), [](const Finding &a, const Finding &b) {
        if (a.mark.line != b.mark.line)
            return a.mark.line < b.mark.line;
        if (a.mark.column != b.mark.column)
            return a.mark.column < b.mark.column;
        return a.severity == Finding::Severity::Error && b.severity != Finding::Severity::Error;
    });
}

} // namespace item_reader
