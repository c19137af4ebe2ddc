// The item preview: formatting codes cut into styled runs, enchantment levels, and the
// tooltip painted into images. Pixel checks find ink by its exact colour in a line's box
// and compare places and sizes, never glyph shapes, so another font still passes; the font
// is drawn without antialiasing so every glyph pixel carries its run's exact colour.

#include "item_editor/formatting_codes.h"
#include "item_editor/tooltip_painter.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <utility>

using namespace item_editor;
using namespace Qt::StringLiterals;

namespace {

// The lore and name colours are the defaults passed to the parser and painter, and they are what a
// run shows when no colour code applies. kName doubles as the white the pixel tests look for.
const QColor kLore(0xAA00AA);
const QColor kName(0xFFFFFF);
// The frame is expected to be drawn in these colours: a background at alpha 240 and border colours
// at alpha 80. frame() and everythingFits() blend the border colours over the background with
// Over() to predict the pixels.
const QColor kBackground(0x10, 0x00, 0x10, 240);
const QColor kBorderTop(0x50, 0x00, 0xFF, 80);
const QColor kBorderBottom(0x28, 0x00, 0x7F, 80);

// "text|rrggbb|flags", flags in the order b (bold), i, u, s (strikethrough), k (obfuscated).
QStringList Describe(const QList<StyledRun> &runs)
{
    QStringList described;
    for (const StyledRun &run : runs) {
        const TextStyle &s = run.style;
        QString flags;
        // Flags are tested in a fixed order, so a run with bold, underline and strikethrough
        // always reads "bus" whatever order its codes came in. This lets parse_data list expected
        // styles as plain strings.
        for (const auto &[on, letter] : {std::pair{s.bold, u'b'}, {s.italic, u'i'}, {s.underline, u'u'},
                                         {s.strikethrough, u's'}, {s.obfuscated, u'k'}}) {
            if (on)
                flags += QChar(letter);
        }
        // QColor::name() gives "#rrggbb" in lower case, and mid(1) drops the '#'. A green run
        // "Green" with no flags becomes "Green|55ff55|".
        described.append(run.text + u'|' + s.colour.name().mid(1) + u'|' + flags);
    }
    return described;
}

// The family is left at the default so the pixel tests pass with whatever font is installed. The
// fixed 16-pixel size is also what longLineIsCut() uses for its margin of three glyphs, which
// comes to 48 pixels.
QFont TestFont()
{
    QFont font;
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

QImage Paint(const QList<TooltipLine> &lines, quint32 seed = 0)
{
    // The image is exactly the tooltip's reported size, so the frame's corners and edges sit on
    // the image's own edges. The non-premultiplied ARGB32 format lets pixel() return the straight
    // alpha that Near() compares.
    QImage image(TooltipSize(lines, TestFont()), QImage::Format_ARGB32);
    // Starting transparent means any pixel the painter leaves alone keeps alpha 0, which is what
    // frame() expects at the corners.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawTooltip(painter, QPoint(0, 0), lines, TestFont(), seed);
    return image;
}

// PaintLine and FirstLineRect must be called with the same text, colour and italic flag, so that
// the box measured matches the line that was painted.
QImage PaintLine(const QString &text, const QColor &defaultColour = kName, bool defaultItalic = false)
{
    return Paint({{text, defaultColour, defaultItalic}});
}

QRect FirstLineRect(const QString &text, const QColor &defaultColour = kName, bool defaultItalic = false)
{
    // value(0) gives a null QRect when there are no rects. Ink() over a null area then simply
    // finds nothing.
    return TooltipLineRects({{text, defaultColour, defaultItalic}}, TestFont()).value(0);
}

// The bounding box of the opaque pixels of exactly this colour inside area.
QRect Ink(const QImage &image, const QRect &area, const QColor &colour)
{
    QRect ink;
    // Only fully opaque pixels can match. Edge pixels blended with the background therefore never
    // count as ink of this colour, and neither do parts of the text drawn partly transparent.
    const QRgb wanted = colour.rgb() | 0xFF000000;
    // The search area is clipped to the image so pixel() is never asked for a point outside it.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (image.pixel(x, y) == wanted)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

QColor ShadowOf(const QColor &colour)
{
    // Each channel is divided by four with integer division. Gold 0xFFAA00 gives (63, 42, 0),
    // which is 0x3F2A00, the shadow shadow_data expects.
    return QColor(colour.red() / 4, colour.green() / 4, colour.blue() / 4);
}

// `source` blended over `below` as QPainter's source-over blends them.
QColor Over(const QColor &source, const QColor &below)
{
    // ba is the part of the lower colour's alpha left showing through the source. The result's
    // alpha is sa + ba, and each channel is the two colours weighted by sa and ba and divided by
    // that alpha. For the top border, sa is 80/255 ≈ 0.314 and the background's alpha is 240/255 ≈
    // 0.941. That gives ba ≈ 0.646 and a total alpha of about 0.960, which rounds to 245.
    const double sa = source.alphaF();
    const double ba = below.alphaF() * (1 - sa);
    const double alpha = sa + ba;
    const auto channel = [&](double s, double b) { return int(std::lround((s * sa + b * ba) / alpha * 255)); };
    return QColor(channel(source.redF(), below.redF()), channel(source.greenF(), below.greenF()),
                  channel(source.blueF(), below.blueF()), int(std::lround(alpha * 255)));
}

bool Near(QRgb pixel, const QColor &expected)
{
    const QColor actual = QColor::fromRgba(pixel);
    // Each channel may differ by up to 2, which leaves room for rounding in the painter's own
    // blending compared with the exact formula in Over().
    return std::abs(actual.red() - expected.red()) <= 2 && std::abs(actual.green() - expected.green()) <= 2 &&
           std::abs(actual.blue() - expected.blue()) <= 2 && std::abs(actual.alpha() - expected.alpha()) <= 2;
}

// Rows inside area where this colour covers every pixel from left to right.
QList<int> FullRows(const QImage &image, const QRect &area, int left, int right, const QColor &colour)
{
    QList<int> rows;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool full = true;
        // The check stops at the first pixel that misses, so a row counts only if every pixel from
        // left to right inclusive is the opaque colour.
        for (int x = left; x <= right && full; ++x)
            full = image.pixel(x, y) == (colour.rgb() | 0xFF000000);
        if (full)
            rows.append(y);
    }
    return rows;
}

} // namespace

// Each slot ending in _data fills a table, and QtTest runs the matching slot once per row,
// fetching the columns with QFETCH.
class TooltipTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void parse_data();
    void parse();
    void plainText_data();
    void plainText();
    void romanLevel_data();
    void romanLevel();

    void frame();
    void placedAtTopLeft();
    void noLines();
    void runColours_data();
    void runColours();
    void shadow_data();
    void shadow();
    void boldIsWider();
    void italicSlants_data();
    void italicSlants();
    void lines_data();
    void lines();
    void obfuscation_data();
    void obfuscation();
    void nameGapAndLineRects();
    void everythingFits_data();
    void everythingFits();
    void longLineIsCut_data();
    void longLineIsCut();
    void lineThatFitsIsWhole();
};

void TooltipTest::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("defaultColour");
    QTest::addColumn<bool>("defaultItalic");
    QTest::addColumn<QStringList>("runs");

    // Lore lines are italic by default, so plain text carries the 'i' flag until a code changes
    // it.
    QTest::newRow("lore defaults") << u"Plain"_s << kLore << true << QStringList{u"Plain|aa00aa|i"_s};
    QTest::newRow("name defaults") << u"Name"_s << kName << true << QStringList{u"Name|ffffff|i"_s};
    QTest::newRow("empty") << QString() << kLore << true << QStringList{};
    // Codes with no text between or after them produce no runs at all, not a run with empty text.
    QTest::newRow("codes only") << u"&a&l&r"_s << kLore << true << QStringList{};
    // A colour code clears the default italic as well as setting the colour, so "Green" has no
    // flags.
    QTest::newRow("colour ends the default italic") << u"&aGreen"_s << kLore << true << QStringList{u"Green|55ff55|"_s};
    QTest::newRow("italic again after the colour")
        << u"&a&oGreen"_s << kLore << true << QStringList{u"Green|55ff55|i"_s};
    // Format codes accumulate: each new one is added to those already set, so the last run carries
    // all five flags.
    QTest::newRow("formats add up") << u"&lB&mS&nU&oI&kK"_s << kName << false
                                    << QStringList{u"B|ffffff|b"_s, u"S|ffffff|bs"_s, u"U|ffffff|bus"_s,
                                                   u"I|ffffff|bius"_s, u"K|ffffff|biusk"_s};
    QTest::newRow("colour ends bold") << u"&lBold&aGreen"_s << kName << false
                                      << QStringList{u"Bold|ffffff|b"_s, u"Green|55ff55|"_s};
    QTest::newRow("formats after a colour") << u"&c&l&nHot"_s << kName << false << QStringList{u"Hot|ff5555|bu"_s};
    // '§' works as a marker just like '&', and code letters are accepted in upper case.
    QTest::newRow("section sign and upper case") << u"§C§LHot §9§OCold"_s << kName << false
                                                 << QStringList{u"Hot |ff5555|b"_s, u"Cold|5555ff|i"_s};
    QTest::newRow("reset to the defaults") << u"&c&lHot&rBack"_s << kLore << true
                                           << QStringList{u"Hot|ff5555|b"_s, u"Back|aa00aa|i"_s};
    // "&r" returns to the white, upright defaults and "&f" sets white, so all three letters share
    // one style and merge into a single run.
    QTest::newRow("same style merges") << u"A&rB&fC"_s << kName << false << QStringList{u"ABC|ffffff|"_s};
    // A short hex colour is '#' followed by exactly six hex digits after either marker. Like any
    // colour, it clears the bold set by "&l" before it.
    QTest::newRow("hex") << u"&#12AB34Hex&l§#ffaa00Gold"_s << kLore << true
                         << QStringList{u"Hex|12ab34|"_s, u"Gold|ffaa00|"_s};
    // The long form is "x" followed by six marker-and-digit pairs, and either marker may start any
    // pair. Here "§x§1§2§a§B§3§4" gives 12ab34.
    QTest::newRow("long hex") << u"&l§x§1§2§a§B§3§4Long&x&F&F&0&0&8&0More"_s << kLore << true
                              << QStringList{u"Long|12ab34|"_s, u"More|ff0080|"_s};
    QTest::newRow("long hex with mixed markers") << u"&x§0&0§8&0§f&fX"_s << kName << false
                                                 << QStringList{u"X|0080ff|"_s};
    // When too few digits follow "&#", the text is shown as typed in the colour in force. Here
    // that is the lore default with its italic.
    QTest::newRow("short hex too short") << u"&#12"_s << kLore << true << QStringList{u"&#12|aa00aa|i"_s};
    QTest::newRow("short hex one digit short") << u"&#12345"_s << kLore << true
                                               << QStringList{u"&#12345|aa00aa|i"_s};
    // "&a" takes effect first, so the failed "&#12345g" and the X after it are shown in green with
    // no italic.
    QTest::newRow("short hex with a non-digit") << u"&a&#12345gX"_s << kLore << true
                                                << QStringList{u"&#12345gX|55ff55|"_s};
    // "&x" is no code, then &1 and &2 are colours of their own.
    QTest::newRow("long hex broken") << u"&x&1&2X"_s << kName << false << QStringList{u"&x|ffffff|"_s, u"X|00aa00|"_s};
    // Without a sixth pair, "&x" is literal and each of "&1" to "&5" acts as a colour on its own.
    // The last one, "&5", is aa00aa, which colours "-6X".
    QTest::newRow("long hex without its last marker") << u"&x&1&2&3&4&5-6X"_s << kName << false
                                                      << QStringList{u"&x|ffffff|"_s, u"-6X|aa00aa|"_s};
    // The trailing '&' with nothing after it is shown as text, in the colour the last "&5" set.
    QTest::newRow("long hex cut short") << u"&x&1&2&3&4&5&"_s << kName << false
                                        << QStringList{u"&x|ffffff|"_s, u"&|aa00aa|"_s};
    QTest::newRow("unknown code shown as typed") << u"&zA §g &"_s << kName << false
                                                 << QStringList{u"&zA §g &|ffffff|"_s};
    QTest::newRow("look-alike of a code letter") << u"&\u212AKelvin"_s << kName << false
                                                 << QStringList{u"&\u212AKelvin|ffffff|"_s};
    // The first '&' is followed by another marker, not a code letter, so it shows as text and the
    // second '&' starts "&a".
    QTest::newRow("marker before a code") << u"&&aB"_s << kName << false << QStringList{u"&|ffffff|"_s, u"B|55ff55|"_s};
    // A '§' at the very end has no code after it and stays in the text, still bold.
    QTest::newRow("lone section sign at the end") << u"&lEnd§"_s << kName << false << QStringList{u"End§|ffffff|b"_s};

    // Every colour code, in both cases.
    const char16_t *const colours[16] = {u"000000", u"0000aa", u"00aa00", u"00aaaa", u"aa0000", u"aa00aa",
                                         u"ffaa00", u"aaaaaa", u"555555", u"5555ff", u"55ff55", u"55ffff",
                                         u"ff5555", u"ff55ff", u"ffff55", u"ffffff"};
    const QString codes = u"0123456789abcdef"_s;
    // Digits are tried once and letters in both cases, giving 22 rows.
    for (int i = 0; i < 16; ++i) {
        QString cases = codes[i];
        if (codes[i].isLetter())
            cases += codes[i].toUpper();
        for (const QChar code : cases) {
            // Each row sets bold before the colour, and the expected flags are empty. This checks
            // that every colour code clears bold as well as the default italic.
            QTest::addRow("colour %c", code.toLatin1())
                << u"&l&"_s + code + u"X"_s << kLore << true
                << QStringList{u"X|"_s + QString::fromUtf16(colours[i]) + u"|"_s};
        }
    }
}

void TooltipTest::parse()
{
    QFETCH(QString, line);
    QFETCH(QColor, defaultColour);
    QFETCH(bool, defaultItalic);
    QFETCH(QStringList, runs);
    // Comparing the described strings makes a failure print the expected and actual runs side by
    // side.
    QCOMPARE(Describe(ParseFormattingCodes(line, defaultColour, defaultItalic)), runs);
}

void TooltipTest::plainText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("plain");
    QTest::newRow("codes removed") << u"&aGreen &l&oBold&r!"_s << u"Green Bold!"_s;
    QTest::newRow("hex removed") << u"&#123456Hex §x§1§2§3§4§5§6Long"_s << u"Hex Long"_s;
    // Anything the parser shows as typed, such as an unknown code, a short hex or a lone marker,
    // stays in the plain text.
    QTest::newRow("what is shown as typed stays") << u"&zA&#12&"_s << u"&zA&#12&"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TooltipTest::plainText()
{
    QFETCH(QString, line);
    QFETCH(QString, plain);
    QCOMPARE(PlainText(line), plain);
}

void TooltipTest::romanLevel_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("shown");
    // Levels 1 to 10 are expected as Roman numerals. The later rows expect every other input back
    // unchanged.
    const char16_t *const numerals[] = {u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX", u"X"};
    for (int level = 1; level <= 10; ++level)
        QTest::addRow("%d", level) << QString::number(level) << QString::fromUtf16(numerals[level - 1]);
    // Surrounding spaces and a leading zero still count as the number 5.
    QTest::newRow("spaces and a leading zero") << u" 05 "_s << u"V"_s;
    QTest::newRow("above ten") << u"11"_s << u"11"_s;
    QTest::newRow("a thousand") << u"1000"_s << u"1000"_s;
    QTest::newRow("zero") << u"0"_s << u"0"_s;
    QTest::newRow("negative") << u"-3"_s << u"-3"_s;
    QTest::newRow("plus sign") << u"+5"_s << u"+5"_s;
    // A number too large to convert is returned as typed rather than failing.
    QTest::newRow("too long for a number") << u"99999999999999999999"_s << u"99999999999999999999"_s;
    QTest::newRow("not a number") << u"max"_s << u"max"_s;
    // A fullwidth digit is not taken as a number, so it is returned unchanged.
    QTest::newRow("fullwidth digit") << u"５"_s << u"５"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TooltipTest::romanLevel()
{
    QFETCH(QString, level);
    QFETCH(QString, shown);
    QCOMPARE(RomanLevel(level), shown);
}

void TooltipTest::frame()
{
    const QImage image = PaintLine(u"Frame"_s);
    const int w = image.width();
    const int h = image.height();
    // A border pixel is expected to be the border colour blended over the background beneath it.
    const QColor top = Over(kBorderTop, kBackground);
    const QColor bottom = Over(kBorderBottom, kBackground);

    // The four corner pixels are left unpainted, so the frame's corners are cut.
    for (const QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
    // The outer edge beside the corners, and the first pixels inside the border.
    for (const QPoint p : {QPoint(1, 0), QPoint(0, 1), QPoint(w - 2, h - 1), QPoint(w - 1, h - 2), QPoint(w / 2, 0),
                           QPoint(0, h / 2), QPoint(2, 2), QPoint(w - 3, h - 3)})
        QVERIFY2(Near(image.pixel(p), kBackground), qPrintable(u"background at %1,%2"_s.arg(p.x()).arg(p.y())));
    // The border, one pixel in: top row and bottom row whole, the sides in between.
    for (const int x : {1, w / 2, w - 2}) {
        QVERIFY2(Near(image.pixel(x, 1), top), qPrintable(u"top border at x %1"_s.arg(x)));
        QVERIFY2(Near(image.pixel(x, h - 2), bottom), qPrintable(u"bottom border at x %1"_s.arg(x)));
    }
    // The sides go evenly from the top row's colour to the bottom row's.
    for (int y = 2; y <= h - 3; ++y) {
        // t runs from 0 at y = 1 (the top border row) to 1 at y = h - 2 (the bottom one), since (h
        // - 3) / (h - 3) = 1. With h = 30, row 15 gets t = 14/27 ≈ 0.52.
        const double t = double(y - 1) / (h - 3);
        const auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
        // Channels are mixed in straight colour and the alpha is kept at 80, which both border
        // colours share. The mix is then blended over the background.
        const QColor between(mix(kBorderTop.red(), kBorderBottom.red()), mix(kBorderTop.green(), kBorderBottom.green()),
                             mix(kBorderTop.blue(), kBorderBottom.blue()), kBorderTop.alpha());
        for (const int x : {1, w - 2})
            QVERIFY2(Near(image.pixel(x, y), Over(between, kBackground)), qPrintable(u"side at %1,%2"_s.arg(x).arg(y)));
    }
}

void TooltipTest::placedAtTopLeft()
{
    const QList<TooltipLine> lines{{u"&cName"_s, kName, true}, {u"Lore"_s, kLore, true}};
    const QImage alone = Paint(lines);
    QImage placed(alone.size() + QSize(20, 20), QImage::Format_ARGB32);
    placed.fill(Qt::transparent);
    QPainter painter(&placed);
    // The painter is given its own pen and font beforehand, so the test can see whether
    // DrawTooltip leaves them as it found them.
    painter.setPen(Qt::green);
    painter.setFont(QFont(u"Serif"_s));
    DrawTooltip(painter, QPoint(7, 5), lines, TestFont());
    QCOMPARE(painter.pen().color(), QColor(Qt::green)); // the painter's state is kept
    QCOMPARE(painter.font().family(), QFont(u"Serif"_s).family());
    painter.end();

    // Drawing at (7, 5) is expected to give exactly the pixels drawn at the origin, moved by that
    // offset.
    QCOMPARE(placed.copy(QRect(QPoint(7, 5), alone.size())), alone);
    QImage outside = placed;
    QPainter clear(&outside);
    // Source mode makes the transparent fill replace pixels; source-over with a transparent colour
    // would leave them unchanged.
    clear.setCompositionMode(QPainter::CompositionMode_Source);
    clear.fillRect(QRect(QPoint(7, 5), alone.size()), Qt::transparent);
    clear.end();
    QImage empty(outside.size(), QImage::Format_ARGB32);
    empty.fill(Qt::transparent);
    // After the tooltip's own area is cleared, everything must be transparent, so nothing was
    // drawn outside the tooltip.
    QCOMPARE(outside, empty);
}

void TooltipTest::noLines()
{
    QVERIFY(TooltipSize({}, TestFont()).isEmpty());
    QVERIFY(TooltipLineRects({}, TestFont()).isEmpty());
    QImage image(10, 10, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QImage untouched = image;
    QPainter painter(&image);
    DrawTooltip(painter, QPoint(0, 0), {}, TestFont());
    painter.end();
    QCOMPARE(image, untouched);
    // A line with no text still makes a tooltip one line high.
    const QSize empty = TooltipSize({{QString(), kName, true}}, TestFont());
    // The empty line still gets the font's line height plus the frame's padding.
    QVERIFY(empty.height() > QFontMetrics(TestFont()).height());
    QVERIFY(empty.width() > 0);
}

void TooltipTest::runColours_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("defaultColour");
    QTest::addColumn<bool>("defaultItalic");
    QTest::addColumn<QList<QColor>>("colours"); // left to right

    QTest::newRow("lore default") << u"Plain"_s << kLore << true << QList<QColor>{kLore};
    QTest::newRow("name default") << u"Name"_s << kName << true << QList<QColor>{kName};
    QTest::newRow("colour codes") << u"&cRed &9Blue"_s << kLore << true
                                  << QList<QColor>{QColor(0xFF5555), QColor(0x5555FF)};
    QTest::newRow("section sign, upper case") << u"§CRed §2Green"_s << kLore << true
                                              << QList<QColor>{QColor(0xFF5555), QColor(0x00AA00)};
    QTest::newRow("hex short and long") << u"&#12AB34Hex §x§F§F§A§A§0§0Long &x&0&0&8&0&F&FMore"_s << kLore << true
                                        << QList<QColor>{QColor(0x12AB34), QColor(0xFFAA00), QColor(0x0080FF)};
    QTest::newRow("reset") << u"&aGreen &rBack"_s << kLore << true << QList<QColor>{QColor(0x55FF55), kLore};
}

void TooltipTest::runColours()
{
    QFETCH(QString, line);
    QFETCH(QColor, defaultColour);
    QFETCH(bool, defaultItalic);
    QFETCH(QList<QColor>, colours);

    const QImage image = PaintLine(line, defaultColour, defaultItalic);
    const QRect box = FirstLineRect(line, defaultColour, defaultItalic);
    // Starting at -1 lets the first colour's ink begin at any column, including 0.
    int previousRight = -1;
    for (const QColor &colour : colours) {
        const QRect ink = Ink(image, box, colour);
        QVERIFY2(!ink.isEmpty(), qPrintable(colour.name()));
        // Each colour's ink must start to the right of the previous colour's, so the runs are
        // drawn in order without overlapping.
        QVERIFY2(ink.left() > previousRight, qPrintable(colour.name()));
        previousRight = ink.right();
        // Every run has its own quarter-brightness shadow somewhere in the line's box.
        QVERIFY2(!Ink(image, box, ShadowOf(colour)).isEmpty(), qPrintable(colour.name()));
    }
}

void TooltipTest::shadow_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("shadow");
    // White at a quarter is 255 / 4 = 63 = 0x3F. For lore, 170 / 4 = 42 = 0x2A. For hex 80C0FF,
    // the channels give 0x20, 0x30 and 0x3F.
    QTest::newRow("white") << u"&fHHHH"_s << QColor(0xFFFFFF) << QColor(0x3F3F3F);
    QTest::newRow("gold") << u"&6HHHH"_s << QColor(0xFFAA00) << QColor(0x3F2A00);
    QTest::newRow("lore default") << u"HHHH"_s << kLore << QColor(0x2A002A);
    QTest::newRow("hex") << u"&#80C0FFHHHH"_s << QColor(0x80C0FF) << QColor(0x20303F);
}

void TooltipTest::shadow()
{
    QFETCH(QString, line);
    QFETCH(QColor, colour);
    QFETCH(QColor, shadow);
    // Italic is off, so the lore default is drawn upright, in the same way as the coloured rows.
    const QImage image = PaintLine(line, kLore, false);
    const QRect box = FirstLineRect(line, kLore, false);
    const QRect ink = Ink(image, box, colour);
    QVERIFY(!ink.isEmpty());
    // The shadow's bounding box must equal the text's ink box moved one pixel right and one down.
    QCOMPARE(Ink(image, box, shadow), ink.translated(1, 1));
}

void TooltipTest::boldIsWider()
{
    const QString regular = u"HHHHHHHHHHHHHHHHHHHH"_s;
    const QString bold = u"&l"_s + regular;
    const QRect regularInk = Ink(PaintLine(regular), FirstLineRect(regular), kName);
    const QRect boldInk = Ink(PaintLine(bold), FirstLineRect(bold), kName);
    QVERIFY(!regularInk.isEmpty());
    // Bold must widen the ink itself, and the check below requires the tooltip's width to grow as
    // well.
    QVERIFY2(boldInk.width() > regularInk.width(),
             qPrintable(u"bold %1, regular %2"_s.arg(boldInk.width()).arg(regularInk.width())));
    QVERIFY(TooltipSize({{bold, kName, false}}, TestFont()).width() >
            TooltipSize({{regular, kName, false}}, TestFont()).width());
}

void TooltipTest::italicSlants_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("defaultItalic");
    QTest::addColumn<bool>("slanted");
    QTest::newRow("regular") << u"IIII"_s << false << false;
    QTest::newRow("italic code") << u"&oIIII"_s << false << true;
    QTest::newRow("italic by default") << u"IIII"_s << true << true;
    QTest::newRow("colour ends the default italic") << u"&fIIII"_s << true << false;
    QTest::newRow("italic after a colour") << u"&f&oIIII"_s << true << true;
    QTest::newRow("reset to the default italic") << u"&f&rIIII"_s << true << true;
}

void TooltipTest::italicSlants()
{
    QFETCH(QString, line);
    QFETCH(bool, defaultItalic);
    QFETCH(bool, slanted);
    const QImage image = PaintLine(line, kName, defaultItalic);
    const QRect ink = Ink(image, FirstLineRect(line, kName, defaultItalic), kName);
    // The ink needs at least eight rows so a slant can show as a shift of the leftmost column
    // between the top and bottom rows.
    QVERIFY(ink.height() >= 8);
    const auto leftmost = [&](int y) { return Ink(image, QRect(ink.left(), y, ink.width(), 1), kName).left(); };
    // An italic glyph leans right going up, so its top row starts further right than its bottom
    // row and the lean is positive. Upright I's give exactly 0.
    const int lean = leftmost(ink.top()) - leftmost(ink.bottom());
    if (slanted)
        QVERIFY2(lean >= 2, qPrintable(QString::number(lean)));
    else
        QCOMPARE(lean, 0);
}

void TooltipTest::lines_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikethrough");
    QTest::newRow("neither") << QString() << false << false;
    QTest::newRow("underline") << u"&n"_s << true << false;
    QTest::newRow("strikethrough") << u"&m"_s << false << true;
    QTest::newRow("both, upper case") << u"&M&N"_s << true << true;
    QTest::newRow("bold underline") << u"&l&n"_s << true << false;
}

// A cyan run between two white ones: its lines are cyan, span the run and stop before the
// white text; the underline is below the baseline, the strikethrough between the
// baseline and the top of the capitals.
void TooltipTest::lines()
{
    QFETCH(QString, codes);
    QFETCH(bool, underline);
    QFETCH(bool, strikethrough);
    const QColor cyan(0x55FFFF);
    // "&f" after the cyan run sets white and clears the formats, so the closing "WW" carries no
    // lines.
    const QString line = u"WW&b"_s + codes + u"HHHH&fWW"_s;
    const QImage image = PaintLine(line);
    const QRect box = FirstLineRect(line);

    const QRect run = Ink(image, box, cyan);
    const QRect capitals = Ink(image, box, kName); // both "WW": no descenders
    const int capTop = capitals.top();
    const int baseline = capitals.bottom(); // the bottom row of the capitals' ink
    // The H stems on the capitals' top row, where no line runs.
    const QRect stems = Ink(image, QRect(run.left(), capTop, run.width(), 1), cyan);
    QVERIFY(!stems.isEmpty());
    // A full row needs cyan across the gaps between the H's too, which a line gives and the
    // letters' crossbars on their own do not.
    const QList<int> rows = FullRows(image, box, stems.left(), stems.right(), cyan);

    const bool below = std::any_of(rows.begin(), rows.end(), [&](int y) { return y > baseline; });
    const bool through = std::any_of(rows.begin(), rows.end(), [&](int y) { return y > capTop && y < baseline; });
    QCOMPARE(below, underline);
    QCOMPARE(through, strikethrough);
    // No line may sit on or above the capitals' top row.
    QVERIFY(std::none_of(rows.begin(), rows.end(), [&](int y) { return y <= capTop; }));
    // Each line stops short of the white text on either side.
    const QRect leftText = Ink(image, QRect(QPoint(box.left(), box.top()), QPoint(stems.left() - 1, box.bottom())), kName);
    const QRect rightText = Ink(image, QRect(QPoint(stems.right() + 1, box.top()), box.bottomRight()), kName);
    QVERIFY(!leftText.isEmpty() && !rightText.isEmpty());
    for (const int y : rows) {
        const QRect span = Ink(image, QRect(box.left(), y, box.width(), 1), cyan);
        QVERIFY(span.left() > leftText.right());
        QVERIFY(span.right() < rightText.left());
    }
}

void TooltipTest::obfuscation_data()
{
    QTest::addColumn<QString>("codes");
    QTest::newRow("regular") << QString();
    QTest::newRow("bold") << u"&l"_s;
    QTest::newRow("italic") << u"&o"_s;
}

// Obfuscated digits become other characters of their width: the text after them keeps its
// place, the digits' own pixels change, and the seed alone decides which.
void TooltipTest::obfuscation()
{
    QFETCH(QString, codes);
    const QColor red(0xFF5555);
    const QString clear = u"&c"_s + codes + u"1234567890 1234567890&f End"_s;
    const QString hidden = u"&c"_s + codes + u"&k1234567890 1234567890&f End"_s;
    const QRect box = FirstLineRect(hidden);
    QCOMPARE(box, FirstLineRect(clear));

    const QImage shown = PaintLine(clear);
    const QImage seed1 = Paint({{hidden, kName, false}}, 1);
    QCOMPARE(Ink(seed1, box, kName), Ink(shown, box, kName));
    // The replacements fill the digits' room: their ink ends where the digits' would, give
    // or take the bearings of one glyph.
    const QRect digits = Ink(shown, box, red);
    const QRect replaced = Ink(seed1, box, red);
    // The allowed drift is half a digit's advance, since replacement glyphs can start or end a
    // little differently within the same room.
    const int slack = QFontMetrics(TestFont()).horizontalAdvance(u'0') / 2;
    QVERIFY2(std::abs(replaced.left() - digits.left()) <= slack && std::abs(replaced.right() - digits.right()) <= slack,
             qPrintable(u"digits %1 to %2, replaced %3 to %4"_s.arg(digits.left()).arg(digits.right())
                            .arg(replaced.left()).arg(replaced.right())));
    // With seed 1 the digits' pixels differ from the clear text's. The same seed repeats the image
    // exactly, and seed 2 gives a different one.
    QVERIFY(seed1 != shown);
    QCOMPARE(Paint({{hidden, kName, false}}, 1), seed1);
    QVERIFY(Paint({{hidden, kName, false}}, 2) != seed1);
}

void TooltipTest::nameGapAndLineRects()
{
    const QList<QColor> colours{QColor(0xFFFFFF), QColor(0x55FF55), QColor(0x55FFFF), QColor(0xFF55FF)};
    // Each line ends in letters with descenders, so the boxes must also hold the parts that hang
    // below the baseline.
    const QList<TooltipLine> lines{{u"&fName gjpqy"_s, kName, true},
                                   {u"&aFirst gjpqy"_s, kLore, true},
                                   {u"&bSecond gjpqy"_s, kLore, true},
                                   {u"&dThird gjpqy"_s, kLore, true}};
    const QList<QRect> rects = TooltipLineRects(lines, TestFont());
    QCOMPARE(rects.size(), lines.size());
    const QImage image = Paint(lines);

    // The name's gap is larger than the step between lore lines, which is always the same.
    const int step = rects[2].top() - rects[1].top();
    QCOMPARE(rects[3].top() - rects[2].top(), step);
    QVERIFY(rects[1].top() - rects[0].top() > step);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Every line's ink and shadow in its own box, and the boxes apart.
        const QRect ink = Ink(image, image.rect(), colours[i]);
        QVERIFY(!ink.isEmpty());
        // Each line's colour is unique in the image, so its ink and its shadow, found anywhere,
        // must lie within that line's own box.
        QVERIFY(rects[i].contains(ink));
        QVERIFY(rects[i].contains(Ink(image, image.rect(), ShadowOf(colours[i]))));
        // Each box starts below the previous one's bottom, so the boxes never overlap.
        if (i > 0)
            QVERIFY(rects[i].top() > rects[i - 1].bottom());
    }
}

void TooltipTest::everythingFits_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("defaultItalic");
    QTest::newRow("bold") << u"&lWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"_s << false;
    QTest::newRow("bold italic") << u"&l&oWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"_s << false;
    QTest::newRow("italic overhang at the end") << u"Italic ends in fff"_s << true;
    QTest::newRow("underlined bold") << u"&n&lUnder lined &r&nto the end"_s << false;
    QTest::newRow("chinese") << u"&6剑 之 名"_s << true;
    QTest::newRow("obfuscated bold") << u"&k&lMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"_s << false;
}

// Whatever the line holds, its ink stays inside its box, and the box inside the tooltip's
// border with room to spare: the border is never painted over.
void TooltipTest::everythingFits()
{
    QFETCH(QString, line);
    QFETCH(bool, defaultItalic);
    const QList<TooltipLine> lines{{u"Name"_s, kName, true}, {line, kLore, defaultItalic}};
    const QImage image = Paint(lines, 7);
    const QList<QRect> rects = TooltipLineRects(lines, TestFont());
    const int w = image.width();
    const int h = image.height();
    const QRect inner(2, 2, w - 4, h - 4); // inside the border
    // Pixel (2, 2) is the background, as frame() checks, so any different pixel inside the border
    // counts as ink or shadow.
    const QRgb background = image.pixel(2, 2);
    QRect ink;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (image.pixel(x, y) != background)
                ink |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(rects[0].united(rects[1]).contains(ink));
    // Shrinking by one more pixel requires a one-pixel gap between the border and both line boxes.
    QVERIFY(inner.adjusted(1, 1, -1, -1).contains(rects[0].united(rects[1])));
    const QColor top = Over(kBorderTop, kBackground);
    const QColor bottom = Over(kBorderBottom, kBackground);
    // The top and bottom border rows must be whole across the full width, so no ink crossed them.
    for (int x = 1; x <= w - 2; ++x) {
        QVERIFY(Near(image.pixel(x, 1), top));
        QVERIFY(Near(image.pixel(x, h - 2), bottom));
    }
    // Both sides carry the same colour on each row, so nothing spilled onto one side only.
    for (int y = 2; y <= h - 3; ++y)
        QCOMPARE(image.pixel(1, y), image.pixel(w - 2, y));
}

void TooltipTest::longLineIsCut_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<QString>("characters"); // repeated to 100,000
    QTest::newRow("plain") << u"&c"_s << u"Sword of ages "_s;
    QTest::newRow("obfuscated") << u"&c&k"_s << u"Sword of ages "_s;
    QTest::newRow("bold italic") << u"&c&l&o"_s << u"W"_s;
    // Each repeat holds a Chinese character and an emoji stored as two UTF-16 units.
    QTest::newRow("chinese, pairs") << u"&c"_s << u"剑😀"_s;
    QTest::newRow("a code every character") << QString() << u"&cA&aB"_s;
}

// A name of 100,000 characters shows its start as a short one does, then an ellipsis, in
// a tooltip of bounded width.
void TooltipTest::longLineIsCut()
{
    QFETCH(QString, codes);
    QFETCH(QString, characters);
    QString line = codes;
    // The loop stops once at least 100,000 UTF-16 units are reached, so it may overshoot by less
    // than one repeat.
    while (line.size() < 100'000)
        line += characters;
    // Four repeats are short enough to be shown whole, which the check on ShownText below
    // confirms.
    const QString start = codes + characters.repeated(4);

    const QString shown = ShownText({line, kName, false}, TestFont());
    QVERIFY(shown.endsWith(u'…'));
    // The cut text keeps more than the four-repeat start, so it is not cut far short of the
    // available width.
    QVERIFY(shown.size() > PlainText(start).size());
    // chopped(1) removes the ellipsis, and what is left must be the start of the plain text.
    QVERIFY(PlainText(line).startsWith(shown.chopped(1)));
    QCOMPARE(ShownText({start, kName, false}, TestFont()), PlainText(start));

    const QImage cut = Paint({{line, kName, false}}, 3);
    QVERIFY2(cut.width() < 1700, qPrintable(QString::number(cut.width())));
    // The start's pixels as the short line paints them, up to a glyph before its end.
    const QImage whole = Paint({{start, kName, false}}, 3);
    const QRect box = FirstLineRect(start);
    // The last 3 × 16 = 48 pixels of the start's box are left out, since that is where the two
    // images may part: the short line ends there while the long one goes on.
    const QRect compared(box.left(), box.top(), box.width() - 3 * TestFont().pixelSize(), box.height());
    QCOMPARE(cut.copy(compared), whole.copy(compared));
}

// Lines that fit are shown whole, up to the widest a line is drawn.
void TooltipTest::lineThatFitsIsWhole()
{
    QString line = u"&a"_s;
    // Characters are added while the line's box with one more 'x' stays under 1500 pixels wide, so
    // the line ends up just short of that width.
    while (FirstLineRect(line + u"x"_s).width() < 1500)
        line += u"x"_s;
    // A line this wide must still come back whole, with no ellipsis.
    QCOMPARE(ShownText({line, kName, false}, TestFont()), PlainText(line));
}

// QTEST_MAIN supplies main() to run every slot, and including the moc file is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TooltipTest)
#include "tooltip_test.moc"
