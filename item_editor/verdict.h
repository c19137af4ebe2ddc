#pragma once
// What the verdict line says of a reading of the output text.

#include <QString>

namespace item_reader {
struct Reading;
}

namespace item_editor {

// "可以粘贴：N 个物品", with "，M 个提醒" when there are warnings; or, when the text would
// not load, "第 L 行第 C 列：" and the problem, or the full-width slip nearest it, if any.
QString VerdictText(const item_reader::Reading &reading);

// The warnings, one a line: "第 L 行：" and the warning; empty when there are none. Past
// kListedWarnings, a last line says how many more there are and which key lists them all:
// a text can hold tens of thousands, which no tooltip shows. When the verdict names a slip
// instead of the problem: the problem's own words, then the other slips, nearest first.
inline constexpr int kListedWarnings = 20;
QString WarningList(const item_reader::Reading &reading);

} // namespace item_editor
