#include "item_editor/verdict.h"

#include "item_editor/whole_file_check.h"
#include "item_reader/read_items.h"
#include "item_reader/verdict_words.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace item_editor {

QString VerdictText(const item_reader::Reading &reading)
{
    if (reading.problem) {
        const item_reader::Problem &problem = *reading.problem;
        QString text = QCoreApplication::translate("Verdict", "第 %1 行第 %2 列：%3")
                           .arg(QString::number(problem.mark.line), QString::number(problem.mark.column), problem.message);
        // The slip nearest the problem says what it most likely is.
        if (!reading.slips.isEmpty())
            text += u'\n' + reading.slips.last().message;
        return text;
    }
    return item_reader::LoadsVerdict(reading.itemCount, static_cast<int>(reading.warnings.size()));
}

QString WarningList(const item_reader::Reading &reading)
{
    const qsizetype listed = std::min<qsizetype>(reading.warnings.size(), kListedWarnings);
    QStringList lines;
    lines.reserve(listed + 1);
    for (qsizetype i = 0; i < listed; ++i) {
        const item_reader::Warning &warning = reading.warnings[i];
        lines.append(QCoreApplication::translate("Verdict", "第 %1 行：%2").arg(QString::number(warning.line), warning.message));
    }
    if (const qsizetype more = reading.warnings.size() - listed; more > 0)
        lines.append(QCoreApplication::translate("Verdict", "……还有 %n 个提醒：按 %1 列出全部。", nullptr, int(more))
                         .arg(WholeFileCheck::kProblemsListKey.toString(QKeySequence::NativeText)));
    return lines.join(u'\n');
}

} // namespace item_editor
