/*
 * Turns a reading into the verdict line's text and its tooltip list. When the text would not load,
 * the verdict gives the problem's line and column with the last slip's message if there is one.
 * The list then starts with the problem's own message. Otherwise the verdict counts items and
 * warnings, and the list shows at most kListedWarnings of them.
 */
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
        // The slip nearest the problem says best what it is; the problem's own words are in
        // the tooltip.
        const QString &said = reading.slips.isEmpty() ? problem.message : reading.slips.last().message;
        return QCoreApplication::translate("Verdict", "第 %1 行第 %2 列：%3")
            .arg(QString::number(problem.mark.line), QString::number(problem.mark.column), said);
    }
    return item_reader::LoadsVerdict(reading.itemCount, static_cast<int>(reading.warnings.size()));
}

QString WarningList(const item_reader::Reading &reading)
{
    QStringList lines;
    // A problem without slips falls through to the warning list, since the verdict already shows
    // its message.
    if (reading.problem && !reading.slips.isEmpty()) {
        lines.append(reading.problem->message);
        // The walk starts at size - 2 because the verdict already shows the last slip. The rest
        // follow nearest first.
        for (qsizetype i = reading.slips.size() - 2; i >= 0; --i)
            lines.append(reading.slips[i].message);
        return lines.join(u'\n');
    }
    // With 25 warnings, 20 lines are listed, followed by a line saying 5 more and naming the key
    // that lists them all.
    const qsizetype listed = std::min<qsizetype>(reading.warnings.size(), kListedWarnings);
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
