#pragma once
// An item drawn as the game draws its tooltip: the name, then the lore, each line in the
// styles its formatting codes give (item_editor/formatting_codes.h). Plain functions that
// paint with any QPainter, so a preview widget, an image or a test can use them alike.
//
// The shape, from the outside in: a 1-pixel edge of background with its four corner
// pixels left out (the game's rounded look), a 1-pixel border inset from that edge, a
// 4-pixel gap of background, then the text. The background is #100010 at alpha 240; the
// border runs from #5000FF in its top row to #28007F in its bottom row, at alpha 80, and
// is blended over the background as the game blends it. Every glyph has a shadow in its
// colour at a quarter of the brightness, one pixel right and one down. The name has an
// extra gap below it when lines follow.

#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QPainter;

namespace item_editor {

struct TooltipLine
{
    QString text; // with formatting codes
    QColor defaultColour; // an invalid colour counts as white
    bool defaultItalic = false;
};

// The size the tooltip takes with this font: every line fits with its bold, italic
// overhang and shadow. Empty for no lines.
QSize TooltipSize(const QList<TooltipLine> &lines, const QFont &font);

// Where each line's text and shadow go, relative to the tooltip's top-left corner: the
// line's own width (not the tooltip's), from the top of the font's ascent to the bottom of
// its descent, one pixel more each way for the shadow.
QList<QRect> TooltipLineRects(const QList<TooltipLine> &lines, const QFont &font);

// What the line shows, codes left out: all of it, or as much as fits the widest a line is
// drawn (1600 pixels) and an ellipsis.
QString ShownText(const TooltipLine &line, const QFont &font);

// Paints the tooltip with its top-left corner at topLeft, at TooltipSize. The font's
// family, size and antialiasing are used as they are; bold, italic, underline and
// strikethrough come from the codes. Obfuscated characters become other characters of the
// same advance width, picked from obfuscationSeed, so the same seed paints the same pixels;
// a character no other one matches in width, and every space, stays as it is. Leaves the
// painter's state as it found it.
void DrawTooltip(QPainter &painter, QPoint topLeft, const QList<TooltipLine> &lines, const QFont &font,
                 quint32 obfuscationSeed = 0);

} // namespace item_editor
