// Paints the reference picture of compound target selectors that the note window shows:
// 23 left-aligned lines of text on a light background, saved as 8-bit RGB without alpha.
//
// Usage: reference-picture-generator OUTPUT.png [en]   (en: the English picture)

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

namespace {

// The picture is 513 by 625 pixels; the last line's box starts at row 603, so a Body line there
// has 22 rows before the bottom edge.
constexpr QSize kSize(513, 625);
const QColor kBackground(250, 240, 230);
// Every line's box starts 2 pixels in from the left, so each box is 513 − 2 = 511 pixels wide.
constexpr int kLeft = 2;
// A CJK face with every character of the lines; bold is drawn from its regular style.
const QString kFamily = QStringLiteral("WenQuanYi Micro Hei");

// One Style picks both the font (fontFor) and the pen colour (colourFor) of a line.
enum class Style { Small, Heading, Body };

struct Line {
    // Each top is fixed here rather than stacked from font heights, so both languages put their
    // lines on the same rows.
    int top; // top of the line's text box
    Style style;
    QString chinese;
    QString english;
};

// The picture's lines; the English picture says the same in English, in the same places.
const Line kLines[] = {
    {4, Style::Small, QStringLiteral("目标选择器"), QStringLiteral("Target selectors")},
    {24, Style::Body, QStringLiteral("目标选择器可以增加额外的条件  格式如下"),
     QStringLiteral("A selector can take extra conditions, like this:")},
    {49, Style::Body, QStringLiteral("@PlayersInRadius{r=30;limit=2;sort=NEAREST}"),
     QStringLiteral("@PlayersInRadius{r=30;limit=2;sort=NEAREST}")},
    {72, Style::Body, QStringLiteral("选择半径30格内最近目标 数量上限为2"),
     QStringLiteral("The nearest targets within 30 blocks, 2 at most")},
    {121, Style::Heading, QStringLiteral("sort=可以填写"), QStringLiteral("sort= can be")},
    {147, Style::Body, QStringLiteral("RANDOM  随机"), QStringLiteral("RANDOM  at random")},
    {171, Style::Body, QStringLiteral("NEAREST  最近"), QStringLiteral("NEAREST  nearest first")},
    {195, Style::Body, QStringLiteral("FURTHEST  最远"), QStringLiteral("FURTHEST  furthest first")},
    {241, Style::Body, QStringLiteral("@EntitiesInRadius{r=10;ignore=players,animals}"),
     QStringLiteral("@EntitiesInRadius{r=10;ignore=players,animals}")},
    {264, Style::Body, QStringLiteral("选择半径10格内的所有实体 但忽略玩家和动物"),
     QStringLiteral("All entities within 10 blocks, except players and animals")},
    {289, Style::Body, QStringLiteral("@EntitiesInRadius{r=10;target=animals}"),
     QStringLiteral("@EntitiesInRadius{r=10;target=animals}")},
    {312, Style::Body, QStringLiteral("虽然是选择半径10格内的所有实体 但target的存在让它只会选择动物"),
     QStringLiteral("All entities within 10 blocks, but target= keeps only animals")},
    {361, Style::Heading, QStringLiteral("ignore和target可以填写以下目标"),
     QStringLiteral("ignore= and target= can name")},
    {387, Style::Body, QStringLiteral("animals 动物"), QStringLiteral("animals  animals")},
    {411, Style::Body, QStringLiteral("creative 创造模式的玩家"), QStringLiteral("creative  players in Creative mode")},
    {435, Style::Body, QStringLiteral("creatures 任何活着的生物"), QStringLiteral("creatures  any living creature")},
    {459, Style::Body, QStringLiteral("flyingmobs 飞行的怪物"), QStringLiteral("flyingmobs  flying mobs")},
    {483, Style::Body, QStringLiteral("monsters 敌对的怪物"), QStringLiteral("monsters  hostile mobs")},
    {507, Style::Body, QStringLiteral("NPCs 来自CitizensNPCs插件的NPC"),
     QStringLiteral("NPCs  NPCs of the CitizensNPCs plugin")},
    {531, Style::Body, QStringLiteral("players 玩家"), QStringLiteral("players  players")},
    {555, Style::Body, QStringLiteral("samefaction 相同faction的怪物"),
     QStringLiteral("samefaction  mobs of the same faction")},
    {579, Style::Body, QStringLiteral("spectators 旁观模式的玩家"),
     QStringLiteral("spectators  players in Spectator mode")},
    {603, Style::Body, QStringLiteral("watermobs 水下的怪物"), QStringLiteral("watermobs  mobs under water")},
};

// Sizes are set in pixels, not points, so the picture comes out the same whatever the screen's
// resolution; antialiasing is preferred to match the painter's text hint.
QFont fontFor(Style style)
{
    QFont font(kFamily);
    font.setStyleStrategy(QFont::PreferAntialias);
    switch (style) {
    case Style::Small:
        font.setPixelSize(13);
        font.setWeight(QFont::Normal);
        break;
    case Style::Heading:
        font.setPixelSize(20);
        font.setWeight(QFont::Bold);
        break;
    case Style::Body:
        font.setPixelSize(16);
        font.setWeight(QFont::Bold);
        break;
    }
    return font;
}

// Body has no colour of its own in the switch, so it falls through to the black after it.
QColor colourFor(Style style)
{
    switch (style) {
    case Style::Small:
        return QColor(160, 82, 45);
    case Style::Heading:
        return QColor(75, 0, 130);
    case Style::Body:
        break;
    }
    return QColor(0, 0, 0);
}

// Paints the lines in one language; a line wider than the picture is reported.
QImage paintPicture(bool english, QTextStream &err)
{
    // RGB888 has no alpha channel, so the PNG is written as 8-bit RGB.
    QImage image(kSize, QImage::Format_RGB888);
    // A new QImage's pixels are undefined, so the whole picture is filled with the background
    // before any text is drawn.
    image.fill(kBackground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const Line &line : kLines) {
        painter.setFont(fontFor(line.style));
        painter.setPen(colourFor(line.style));
        const QString &text = english ? line.english : line.chinese;
        // The box is one line of the current font high and 511 pixels wide, and the width check
        // measures against that box; a wider line is reported but still drawn.
        const QRect box(kLeft, line.top, kSize.width() - kLeft, painter.fontMetrics().height());
        if (painter.fontMetrics().horizontalAdvance(text) > box.width())
            err << "warning: too wide for the picture: " << text << '\n';
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    // A QGuiApplication must exist before fonts are matched or text is painted, even though no
    // window is ever shown.
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = QGuiApplication::arguments();
    // For example, "gen out.png en" has 3 arguments with "en" last, so the English picture is
    // painted; "gen out.png" has 2 and gives the Chinese one; "gen out.png fr" has 3 without "en"
    // and fails the next test.
    const bool english = arguments.size() == 3 && arguments[2] == u"en";
    if (arguments.size() != 2 && !english) {
        err << "usage: reference-picture-generator OUTPUT.png [en]\n";
        return 2;
    }
    // QFontInfo reports the face that was actually matched, so a different name means a substitute
    // was found; the picture is still painted, with that face.
    if (QFontInfo(QFont(kFamily)).family() != kFamily)
        err << "warning: " << kFamily << " is not installed; another face is used\n";
    // A failed save exits with 1, kept apart from the 2 that a wrong command line gives.
    if (!paintPicture(english, err).save(arguments[1], "PNG")) {
        err << "cannot write " << arguments[1] << '\n';
        return 1;
    }
    return 0;
}
