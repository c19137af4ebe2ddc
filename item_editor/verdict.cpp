#include "item_editor/verdict.h"

#include "item_reader/read_items.h"

#include <QStringList>

namespace item_editor {

QString VerdictText(const item_reader::Reading &reading)
{
    if (reading.problem) {
        const item_reader::Problem &problem = *reading.problem;
        return QStringLiteral("第 %1 行第 %2 列：").arg(problem.mark.line).arg(problem.mark.column) + problem.message;
    }
    QString text = QStringLiteral("可以粘贴：%1 个物品").arg(reading.itemCount);
    if (!reading.warnings.isEmpty())
        text += QStringLiteral("，%1 个提醒").arg(reading.warnings.size());
    return text;
}

QString WarningList(const item_reader::Reading &reading)
{
    QStringList lines;
    for (const item_reader::Warning &warning : reading.warnings)
        lines.append(QStringLiteral("第 %1 行：").arg(warning.line) + warning.message);
    return lines.join(u'\n');
}

} // namespace item_editor
