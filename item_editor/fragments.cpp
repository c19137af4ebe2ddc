/*
 * Builds the text fragments of an item definition by joining fixed keys and user values into lines
 * ending in CR LF. List positions choose a key from the constant tables through PieceAt, so each
 * table's order must match the order of the list it serves, because the position is the only link
 * between them.
 */
#include "item_editor/fragments.h"

#include "shell/texts.h"

using shell::JoinTexts;
using shell::PieceAt;

namespace item_editor {

namespace {

// Position 0 writes true here, while in kRepairable position 0 writes false.
constexpr QStringView kUnbreakable[] = {u"    Unbreakable: true", u"    Unbreakable: false"};
constexpr QStringView kRepairable[] = {u"    Repairable: false", u"    Repairable: true"};

// In the order of the list's items, which is the alphabetical order of the English names.
constexpr QStringView kEnchantmentKeys[] = {
    u"  - AquaAffinity:",
    u"  - Bane of Arthropods:",
    u"  - Blast Protection:",
    u"  - Curse of Binding:",
    u"  - Curse of Vanishing:",
    u"  - Depth Strider:",
    u"  - Efficiency:",
    u"  - Feather Falling:",
    u"  - Fire Aspect:",
    u"  - Fire Protection:",
    u"  - Flame:",
    u"  - Fortune:",
    u"  - Infinity:",
    u"  - Knockback:",
    u"  - Looting:",
    u"  - Luck of the Sea:",
    u"  - Lure:",
    u"  - Mending:",
    u"  - Power:",
    u"  - Projectile Protection:",
    u"  - Protection:",
    u"  - Punch:",
    u"  - Respiration:",
    u"  - Sharpness:",
    u"  - Silk Touch:",
    u"  - Smite:",
    u"  - Unbreaking:",
};

constexpr QStringView kLineBreak = u"\r\n";

} // namespace

QString ItemHeader(QStringView code, QStringView id, QStringView displayName)
{
    return JoinTexts({code, u": \r\n  Id: ", id, u"\r\n  Display: '", displayName, u"'\r\n"});
}

QString LoreLines(QStringView text)
{
    // Breaks arrive as CR LF (ReadText); a break ending the text ends the last line.
    QStringView rest = text.endsWith(kLineBreak) ? text.chopped(kLineBreak.size()) : text;
    QString lines;
    // The reserve covers the text, one extra character for each apostrophe, and eight for each
    // line's framing: "  - '" is 5 characters and "'\r\n" is 3.
    lines.reserve(rest.size() + rest.count(u'\'') + 8 * (rest.count(kLineBreak) + 1));
    // Each pass writes one entry. The last line has no break after it, so end is negative and the
    // loop returns.
    while (true) {
        const qsizetype end = rest.indexOf(kLineBreak);
        const QStringView line = end < 0 ? rest : rest.first(end);
        lines += u"  - '";
        for (const QChar c : line) {
            lines += c;
            // Doubling each apostrophe turns a line like it's into the entry "  - 'it''s'".
            if (c == u'\'')
                lines += c;
        }
        lines += u"'\r\n";
        if (end < 0)
            return lines;
        rest = rest.sliced(end + kLineBreak.size());
    }
}

QString OptionLines(int unbreakablePosition, int repairablePosition)
{
    return JoinTexts({PieceAt(kUnbreakable, unbreakablePosition), kLineBreak,
                      PieceAt(kRepairable, repairablePosition), kLineBreak});
}

QString EnchantmentLine(int position, QStringView level)
{
    return JoinTexts({PieceAt(kEnchantmentKeys, position), level, kLineBreak});
}

QStringView EnchantmentKey(int position)
{
    const QStringView line = PieceAt(kEnchantmentKeys, position); // "  - Sharpness:"
    // sliced(4) drops "  - " and chopped(1) drops the colon. An empty piece is returned as it is,
    // because slicing it would read past its end.
    return line.isEmpty() ? line : line.sliced(4).chopped(1);
}

QString CustomEnchantmentLine(QStringView name, QStringView level)
{
    // The level follows the colon directly with no space, the same layout as EnchantmentLine.
    return JoinTexts({u"  - ", name, u":", level, kLineBreak});
}

} // namespace item_editor
