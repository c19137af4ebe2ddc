#include "item_editor/tooltip_painter.h"

#include "item_editor/formatting_codes.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QStringView>
#include <algorithm>
#include <cmath>
#include <utility>

namespace item_editor {

namespace {

constexpr int kEdge = 1; // background outside the border
constexpr int kBorder = 1;
constexpr int kPadding = 4;
constexpr int kInset = kEdge + kBorder + kPadding; // from the tooltip's edge to the text
constexpr int kShadowOffset = 1;
constexpr int kNameGap = 4; // below the name, on top of the usual line step
// A line stops at this width with an ellipsis: a name or lore line of many thousand
// characters would otherwise be measured and drawn whole at every paint. Every glyph is at
// least a pixel wide, so no more characters than pixels are ever measured.
constexpr int kMaxLineWidth = 1600;
constexpr qsizetype kMaxLineCharacters = kMaxLineWidth;
constexpr QStringView kEllipsis = u"\u2026";

const QColor kBackground(0x10, 0x00, 0x10, 240);
const QColor kBorderTop(0x50, 0x00, 0xFF, 80);
const QColor kBorderBottom(0x28, 0x00, 0x7F, 80);

// Text in one style at its place in the line.
struct Piece
{
    QString text;
    TextStyle style;
    QFont font;
    qreal x = 0; // from the line's left
    qsizetype offset = 0; // where its text starts in the line's plain text
};

struct LaidOutLine
{
    QList<Piece> pieces;
    int top = 0; // from the tooltip's top, where the font's ascent starts
    int width = 0; // text and shadow
};

struct Layout
{
    QList<LaidOutLine> lines;
    int ascent = 0;
    int lineHeight = 0; // ascent and descent, without the shadow
    QSize size;
};

// The first `length` characters of text, never splitting a surrogate pair.
QString Prefix(const QString &text, qsizetype length)
{
    if (length > 0 && length < text.size() && text[length].isLowSurrogate())
        --length;
    return text.left(length);
}

// The longest start of text that fits in room with the ellipsis after it.
QString PrefixThatFits(const QString &text, const QFontMetricsF &metrics, qreal room)
{
    room -= metrics.horizontalAdvance(kEllipsis.toString());
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(Prefix(text, middle)) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    return Prefix(text, fits);
}

QFont RunFont(const QFont &base, const TextStyle &style)
{
    QFont font(base);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikethrough);
    return font;
}

Layout LayOut(const QList<TooltipLine> &lines, const QFont &font)
{
    Layout layout;
    if (lines.isEmpty())
        return layout;
    const QFontMetrics metrics(font);
    layout.ascent = metrics.ascent();
    layout.lineHeight = metrics.height();
    // A line's shadow never reaches into the next line.
    const int lineStep = std::max(metrics.lineSpacing(), metrics.height() + kShadowOffset);

    int top = kInset;
    int widest = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const TooltipLine &line = lines[i];
        if (i == 1)
            top += kNameGap;
        LaidOutLine out;
        out.top = top;
        const QColor colour = line.defaultColour.isValid() ? line.defaultColour : QColor(Qt::white);
        qreal x = 0;
        qreal right = 0; // the furthest ink or advance, whichever reaches further
        qsizetype offset = 0;
        for (const StyledRun &run : ParseFormattingCodes(line.text, colour, line.defaultItalic)) {
            const QFont runFont = RunFont(font, run.style);
            const QFontMetricsF runMetrics(runFont);
            bool cut = run.text.size() > kMaxLineCharacters - offset;
            QString text = cut ? Prefix(run.text, kMaxLineCharacters - offset) : run.text;
            qreal advance = runMetrics.horizontalAdvance(text);
            if (x + advance > kMaxLineWidth) {
                cut = true;
                text = PrefixThatFits(text, runMetrics, kMaxLineWidth - x);
                advance = runMetrics.horizontalAdvance(text);
            }
            // An italic last glyph leans out past its advance.
            right = std::max({right, x + advance, x + runMetrics.boundingRect(text).right()});
            out.pieces.append({text, run.style, runFont, x, offset});
            x += advance;
            offset += text.size();
            if (cut) { // the ellipsis in the run's style, never obfuscated
                TextStyle style = run.style;
                style.obfuscated = false;
                const QString ellipsis = kEllipsis.toString();
                const qreal width = runMetrics.horizontalAdvance(ellipsis);
                right = std::max({right, x + width, x + runMetrics.boundingRect(ellipsis).right()});
                out.pieces.append({ellipsis, style, runFont, x, offset});
                break;
            }
        }
        out.width = int(std::ceil(right)) + kShadowOffset;
        widest = std::max(widest, out.width);
        layout.lines.append(std::move(out));
        top += lineStep;
    }
    const int textBottom = layout.lines.back().top + layout.lineHeight + kShadowOffset;
    layout.size = QSize(kInset + widest + kInset, textBottom + kInset);
    return layout;
}

QColor ShadowOf(const QColor &colour)
{
    return QColor(colour.red() / 4, colour.green() / 4, colour.blue() / 4, colour.alpha());
}

// A well-mixed 64-bit value from x (SplitMix64's finaliser).
quint64 Mix(quint64 x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

// Obfuscated text cycles through printable ASCII characters of the same width.
class Obfuscator
{
public:
    explicit Obfuscator(quint32 seed)
        : m_seed(Mix(seed))
    {
    }

    // The text with each character replaced; `line` and `offset` place the text in the
    // tooltip, so every character draws its own pick and editing one line leaves the
    // picks of the others alone.
    QString obfuscated(QStringView text, const QFont &font, qsizetype line, qsizetype offset)
    {
        const QList<std::pair<QChar, qreal>> &widths = widthsFor(font);
        const QFontMetricsF metrics(font);
        QString out;
        out.reserve(text.size());
        for (qsizetype i = 0; i < text.size();) {
            const qsizetype length =
                text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2 : 1;
            const QStringView character = text.sliced(i, length);
            QList<QChar> sameWidth;
            if (!(length == 1 && text[i].isSpace())) {
                const qreal width = metrics.horizontalAdvance(character.toString());
                for (const auto &[candidate, candidateWidth] : widths) {
                    if (candidateWidth == width && character != QStringView(&candidate, 1))
                        sameWidth.append(candidate);
                }
            }
            if (sameWidth.isEmpty()) {
                out += character;
            } else {
                const quint64 place = (quint64(line) << 32) ^ quint64(offset + i);
                out += sameWidth[qsizetype(Mix(m_seed ^ Mix(place)) % quint64(sameWidth.size()))];
            }
            i += length;
        }
        return out;
    }

private:
    const QList<std::pair<QChar, qreal>> &widthsFor(const QFont &font)
    {
        auto found = m_widths.find(font.key());
        if (found == m_widths.end()) {
            const QFontMetricsF metrics(font);
            QList<std::pair<QChar, qreal>> widths;
            for (char16_t c = u'!'; c <= u'~'; ++c)
                widths.append({QChar(c), metrics.horizontalAdvance(QChar(c))});
            found = m_widths.insert(font.key(), widths);
        }
        return *found;
    }

    quint64 m_seed;
    QHash<QString, QList<std::pair<QChar, qreal>>> m_widths;
};

void DrawFrame(QPainter &painter, const QRect &box)
{
    const int x = box.left();
    const int y = box.top();
    const int w = box.width();
    const int h = box.height();
    // The background, its corner pixels left out.
    painter.fillRect(QRect(x, y + 1, w, h - 2), kBackground);
    painter.fillRect(QRect(x + 1, y, w - 2, 1), kBackground);
    painter.fillRect(QRect(x + 1, y + h - 1, w - 2, 1), kBackground);
    // The border one pixel in, its top row all kBorderTop and its bottom row all
    // kBorderBottom (gradients are sampled at pixel centres).
    const int top = y + kEdge;
    const int bottom = y + h - 1 - kEdge;
    QLinearGradient gradient(0, top + 0.5, 0, bottom + 0.5);
    gradient.setColorAt(0, kBorderTop);
    gradient.setColorAt(1, kBorderBottom);
    const QBrush border(gradient);
    const int left = x + kEdge;
    const int right = x + w - 1 - kEdge;
    painter.fillRect(QRect(left, top, right - left + 1, 1), border);
    painter.fillRect(QRect(left, bottom, right - left + 1, 1), border);
    painter.fillRect(QRect(left, top + 1, 1, bottom - top - 1), border);
    painter.fillRect(QRect(right, top + 1, 1, bottom - top - 1), border);
}

} // namespace

QSize TooltipSize(const QList<TooltipLine> &lines, const QFont &font)
{
    return LayOut(lines, font).size;
}

QList<QRect> TooltipLineRects(const QList<TooltipLine> &lines, const QFont &font)
{
    const Layout layout = LayOut(lines, font);
    QList<QRect> rects;
    for (const LaidOutLine &line : layout.lines)
        rects.append(QRect(kInset, line.top, line.width, layout.lineHeight + kShadowOffset));
    return rects;
}

QString ShownText(const TooltipLine &line, const QFont &font)
{
    QString shown;
    for (const Piece &piece : LayOut({line}, font).lines.value(0).pieces)
        shown += piece.text;
    return shown;
}

void DrawTooltip(QPainter &painter, QPoint topLeft, const QList<TooltipLine> &lines, const QFont &font,
                 quint32 obfuscationSeed)
{
    const Layout layout = LayOut(lines, font);
    if (layout.lines.isEmpty())
        return;
    painter.save();
    DrawFrame(painter, QRect(topLeft, layout.size));
    Obfuscator obfuscator(obfuscationSeed);
    for (qsizetype i = 0; i < layout.lines.size(); ++i) {
        const LaidOutLine &line = layout.lines[i];
        QStringList shown;
        for (const Piece &piece : line.pieces) {
            shown.append(piece.style.obfuscated ? obfuscator.obfuscated(piece.text, piece.font, i, piece.offset)
                                                : piece.text);
        }
        const QPointF origin(topLeft.x() + kInset, topLeft.y() + line.top + layout.ascent);
        // Every shadow of the line first, so no shadow covers a neighbouring run's glyph.
        for (const bool shadow : {true, false}) {
            const QPointF offset = shadow ? QPointF(kShadowOffset, kShadowOffset) : QPointF();
            for (qsizetype p = 0; p < line.pieces.size(); ++p) {
                const Piece &piece = line.pieces[p];
                painter.setFont(piece.font);
                painter.setPen(shadow ? ShadowOf(piece.style.colour) : piece.style.colour);
                painter.drawText(origin + QPointF(piece.x, 0) + offset, shown[p]);
            }
        }
    }
    painter.restore();
}

} // namespace item_editor
