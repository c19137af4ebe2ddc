/*
 * Turns a file's findings and reading into the lines the command line prints: one compiler-style
 * line per finding, then a summary line that either says where the server fails to read the file
 * or gives the verdict for a text that loads.
 */
#include "check/check_lines.h"

#include "item_reader/verdict_words.h"

#include <QCoreApplication>

namespace check {

QString FindingLine(const QString &fileName, const item_reader::Finding &finding)
{
    using Severity = item_reader::Finding::Severity;
    // Any severity other than Error or Note is printed as a warning.
    const QString kind = finding.severity == Severity::Error ? QStringLiteral("error")
        : finding.severity == Severity::Note                 ? QStringLiteral("note")
                                                              : QStringLiteral("warning");
    return QStringLiteral("%1:%2:%3: %4: %5")
        .arg(fileName, QString::number(finding.mark.line), QString::number(finding.mark.column), kind, finding.message);
}

QString SummaryLine(const QString &fileName, const item_reader::Reading &reading, int warnings)
{
    if (reading.problem) {
        return QCoreApplication::translate("CheckLines", "%1: 服务器读不进这个文件：第 %2 行第 %3 列有错误")
            .arg(fileName, QString::number(reading.problem->mark.line), QString::number(reading.problem->mark.column));
    }
    return fileName + QStringLiteral(": ") + item_reader::LoadsVerdict(reading.itemCount, warnings);
}

} // namespace check
