#include "item_editor/verdict.h"

#include "item_reader/read_items.h"
#include "item_reader/verdict_words.h"

#include <QCoreApplication>
#include <QStringList>

namespace item_editor {

QString VerdictText(const item_reader::Reading &reading)
{
    if (reading.problem) {
        const item_reader::Problem &problem = *reading.problem;
        return QCoreApplication::translate("Verdict", "第 %1 行第 %2 列：%3")
            .arg(QString::number(problem.mark.line), QString::number(problem.mark.column), problem.message);
    }
    return item_reader::LoadsVerdict(reading.itemCount, static_cast<int>(reading.warnings.size()));
}

QString WarningList(const item_reader::Reading &reading)
{
    QStringList lines;
    for (const item_reader::Warning &warning : reading.warnings)
        lines.append(QCoreApplication::translate("Verdict", "第 %1 行：%2").arg(QString::number(warning.line), warning.message));
    return lines.join(u'\n');
}

} // namespace item_editor
