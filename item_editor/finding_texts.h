#pragma once
// What the problems list says of each finding of a reading, for the eye and for a screen
// reader alike.

#include <QList>
#include <QString>

namespace item_reader {
struct Finding;
}

namespace item_editor {

// "第 L 行第 C 列，问题：" or "…，提醒：" and the message.
QString FindingText(const item_reader::Finding &finding);

// "N 个问题，M 个提醒", leaving out a kind there is none of; "没有问题或提醒" for none.
QString FindingsSummary(const QList<item_reader::Finding> &findings);

} // namespace item_editor
