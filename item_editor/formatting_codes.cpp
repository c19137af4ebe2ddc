#include "item_editor/formatting_codes.h"

#include <algorithm>
#include <optional>

namespace item_editor {

namespace {

// The game's sixteen colours, in the order of their code characters 0-9, a-f.
constexpr QRgb kColours[16] = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xFFAA00, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

constexpr QStringView kRomanNumerals[] = {u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X"};

bool IsMarker(QChar c)
{
    return c == u'&' || c == u'\u00A7';
}

// 0-15 for a hex digit of either case, -1 for anything else.
int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

QColor ColourFromDigits(const int (&digits)[6])
{
    int rgb = 0;
    for (const int digit : digits)
        rgb = rgb * 16 + digit;
    return QColor(QRgb(rgb));
}

// "#RRGGBB" starting at `at`, the character after the marker.
std::optional<QColor> ShortHexColour(QStringView line, qsizetype at)
{
    if (line.size() - at < 7)
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        digits[i] = HexDigit(line[at + 1 + i]);
        if (digits[i] < 0)
            return std::nullopt;
    }
    return ColourFromDigits(digits);
}

// "x" at `at` followed by six marker-and-digit pairs.
std::optional<QColor> LongHexColour(QStringView line, qsizetype at)
{
    if (line.size() - at < 13)
        return std::nullopt;
    int digits[6];
    for (int i = 0; i < 6; ++i) {
        const qsizetype pair = at + 1 + 2 * i;
        digits[i] = HexDigit(line[pair + 1]);
        if (!IsMarker(line[pair]) || digits[i] < 0)
            return std::nullopt;
    }
    return ColourFromDigits(digits);
}

} // namespace

QList<StyledRun> ParseFormattingCodes(QStringView line, const QColor &defaultColour, bool defaultItalic)
{
    const TextStyle defaults{.colour = defaultColour, .italic = defaultItalic};
    TextStyle style = defaults;
    QList<StyledRun> runs;
    const auto show = [&](QStringView text) {
        if (text.isEmpty())
            return;
        if (!runs.isEmpty() && runs.back().style == style)
            runs.back().text += text;
        else
            runs.append({text.toString(), style});
    };
    // A colour, as in the game, switches off every format set before it.
    const auto setColour = [&style](const QColor &colour) { style = TextStyle{.colour = colour}; };

    qsizetype i = 0;
    while (i < line.size()) {
        if (!IsMarker(line[i])) {
            qsizetype end = i + 1;
            while (end < line.size() && !IsMarker(line[end]))
                ++end;
            show(line.sliced(i, end - i));
            i = end;
            continue;
        }
        if (i + 1 == line.size()) {
            show(line.sliced(i));
            break;
        }
        // Only ASCII letters fold: the Kelvin sign's lower case is a plain "k", yet no code.
        const char16_t typed = line[i + 1].unicode();
        const QChar code = typed >= u'A' && typed <= u'Z' ? QChar(typed - u'A' + u'a') : QChar(typed);
        const int digit = HexDigit(code);
        std::optional<QColor> hex;
        if (code == u'#')
            hex = ShortHexColour(line, i + 1);
        else if (code == u'x')
            hex = LongHexColour(line, i + 1);
        qsizetype taken = 2; // marker and code character
        if (digit >= 0) {
            setColour(QColor(kColours[digit]));
        } else if (code == u'k') {
            style.obfuscated = true;
        } else if (code == u'l') {
            style.bold = true;
        } else if (code == u'm') {
            style.strikethrough = true;
        } else if (code == u'n') {
            style.underline = true;
        } else if (code == u'o') {
            style.italic = true;
        } else if (code == u'r') {
            style = defaults;
        } else if (hex) {
            setColour(*hex);
            taken += code == u'#' ? 6 : 12;
        } else {
            // No code: the marker is text, and what follows is read on its own.
            show(line.sliced(i, 1));
            taken = 1;
        }
        i += taken;
    }
    return runs;
}

QString PlainText(QStringView line)
{
    QString text;
    for (const StyledRun &run : ParseFormattingCodes(line, QColor(), false))
        text += run.text;
    return text;
}

QString RomanLevel(QStringView level)
{
    const QStringView digits = level.trimmed();
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) {
        return c.unicode() >= u'0' && c.unicode() <= u'9';
    });
    bool ok = false;
    const int value = allDigits ? digits.toInt(&ok) : 0;
    if (ok && value >= 1 && value <= 10)
        return kRomanNumerals[value - 1].toString();
    return level.toString();
}

} // namespace item_editor
