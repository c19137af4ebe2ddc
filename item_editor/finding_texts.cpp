/*
 * Turns a reading's findings into the problem list's words. FindingText gives each finding its
 * line and column plus a word for its severity, and FindingsSummary counts the errors and warnings
 * for a summary line. Notes are passed through as their message alone.
 */
#include "item_editor/finding_texts.h"

#include "item_reader/findings.h"

#include <QCoreApplication>
#include <algorithm>

namespace item_editor {

using item_reader::Finding;

QString FindingText(const Finding &finding)
{
    const QString line = QString::number(finding.mark.line);
    const QString column = QString::number(finding.mark.column);
    // A note's message is used as it stands, with no position added in front.
    if (finding.severity == Finding::Severity::Note)
        return finding.message; // it names its line
    if (finding.severity == Finding::Severity::Error)
        return QCoreApplication::translate("FindingTexts", "第 %1 行第 %2 列，问题：%3").arg(line, column, finding.message);
    // Every severity other than Note and Error, which here means Warning, gets the reminder
    // prefix.
    return QCoreApplication::translate("FindingTexts", "第 %1 行第 %2 列，提醒：%3").arg(line, column, finding.message);
}

QString FindingsSummary(const QList<Finding> &findings)
{
    const int errors = int(std::count_if(findings.begin(), findings.end(),
                                         [](const Finding &f) { return f.severity == Finding::Severity::Error; }));
    const int warnings = int(std::count_if(findings.begin(), findings.end(),
                                           [](const Finding &f) { return f.severity == Finding::Severity::Warning; }));
    // When both kinds are present, %n takes the error count so that plural rules follow it, and %1
    // takes the warnings. For example, 2 errors and 3 warnings give "2 个问题，3 个提醒". Notes are
    // counted in neither number.
    if (errors && warnings)
        return QCoreApplication::translate("FindingTexts", "%n 个问题，%1 个提醒", nullptr, errors).arg(warnings);
    if (errors)
        return QCoreApplication::translate("FindingTexts", "%n 个问题", nullptr, errors);
    if (warnings)
        return QCoreApplication::translate("FindingTexts", "%n 个提醒", nullptr, warnings);
    return QCoreApplication::translate("FindingTexts", "没有问题或提醒");
}

} // namespace item_editor
