#pragma once
// The game's formatting codes in names and lore: "&" or "§" and one code character.
//
//   0-9, a-f      a colour (either case); it ends every format before it, italic included
//   &#RRGGBB      a hex colour; also the long form &x&R&R&G&G&B&B (any mix of & and §)
//   k l m n o     obfuscated, bold, strikethrough, underline, italic
//   r             back to the line's defaults
//
// Any other character after the marker is no code: the marker stays visible text and the
// character after it is read on its own, so "&z" shows "&z" and "&&a" shows "&" then a
// green run. A marker at the very end stays text.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

namespace item_editor {

struct TextStyle
{
    QColor colour;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool obfuscated = false;

    friend bool operator==(const TextStyle &, const TextStyle &) = default;
};

// Text shown in one style. Runs are as long as they can be: two neighbours never share a
// style, and none is empty.
struct StyledRun
{
    QString text;
    TextStyle style;

    friend bool operator==(const StyledRun &, const StyledRun &) = default;
};

// The line cut into runs. Where no code says otherwise, text has the line's defaults:
// defaultColour, and italic when defaultItalic (lore and names are italic in the game
// until a colour code ends it).
QList<StyledRun> ParseFormattingCodes(QStringView line, const QColor &defaultColour, bool defaultItalic);

// The text a reader sees: every code removed, whatever is shown as typed kept.
QString PlainText(QStringView line);

// An enchantment level as the game shows it: 1 to 10 (surrounding spaces and leading
// zeros allowed) as the Roman numerals I to X; anything else, such as "11", "0", "-2" or
// "max", exactly as written.
QString RomanLevel(QStringView level);

} // namespace item_editor
