#pragma once
// How line breaks travel, written out on their own: a value read from a single-line box
// has each of its line breaks as CR LF; the output box holds every line break as one
// break of its own; a break leaves the box as CR LF.

#include <QString>

namespace model {

// The model's own mark for one break in the output box.
inline constexpr QChar kBreak = u'\n';

// A single-line box's value as a button reads it: CR LF, a lone CR, a lone LF, U+2028 and
// U+2029 each become one CR LF; every other character stays.
QString AsRead(const QString &value);

// A text as the output box holds it, each break as kBreak. Besides CR LF, CR, LF and
// U+2029, U+FDD0 and U+FDD1 become breaks: Qt's text document keeps those two
// noncharacters for its own frame marks. U+2028 stays a character inside its line, as the
// box keeps it (it shows it as a line break within the line).
QString InBox(const QString &text);

// The box's text as it leaves through the clipboard (一键复制, a copy or cut of a
// selection): each break and each U+2028 as CR LF.
QString WithCrLf(const QString &boxText);
// The box's text as a save writes it: each break as CR LF, U+2028 kept.
QString AsSaved(const QString &boxText);
// The box's text as it comes back from kept work, which stores it as the clipboard gets
// it: each U+2028 a break.
QString AsKept(const QString &boxText);

} // namespace model
