/*
 * Turns one search result into the clipboard sample. row picks the CopyMarks row for a group, and
 * variantTexts lists the menu offered for it. valueText picks the second text from the result or
 * the atlas position, and build paints the 200 by 100 picture. The chip's variant index drives
 * both valueText and build, so the menu index and the painted layout always agree.
 */
#include "tools/next/NextChip.h"

#include "data/Graphics.h"
#include "data/ObjectExtends.h"

namespace NextChip {

using NextTexts::Group;

int row(Group g)
{
    switch (g) {
    case Group::CMYKAtlas:
        return 2;
    case Group::RGBAtlas:
        return 1;
    default:
        return 0;
    }
}

QStringList variantTexts(Group g)
{
    QStringList texts;
    // Group None gets an empty list. An atlas offers only variants 0 to 2, so its menu never
    // reaches the RGB or two-line cases.
    if (g == Group::ColorSystem)
        for (const char* t : kSystemVariants)
            texts << QString::fromUtf8(t);
    else if (NextTexts::isAtlas(g))
        for (const char* t : kAtlasVariants)
            texts << QString::fromUtf8(t);
    return texts;
}

QString valueText(int variant, Group g, const CompleteColor& result, const QString& positionLine)
{
    switch (variant) {
    case 2:
        // For an atlas, variant 2 is its third menu text (the position), so it takes positionLine;
        // for a colour system it is the La*b* line.
        return NextTexts::isAtlas(g) ? positionLine : result.LabString;
    case 3:
        return result.RGBString;
    case 4:
        return result.LabString + NextTexts::lineBreak() + result.RGBString;
    default:
        return QString();
    }
}

QImage build(int variant, const QColor& colour, const QString& name, const QString& values)
{
    using namespace ObjectExtends;
    QImage chip(200, 100, QImage::Format_ARGB32_Premultiplied);
    // A failed allocation returns the null image unpainted.
    if (chip.isNull())
        return chip;
    Graphics g(chip);
    FillRectangle(g, 0, 0, 200, 100, colour);
    g.TextFont = QStringLiteral("System");
    g.TextSize = 10;
    const QColor white = rgb(0xFFFFFF), black = rgb(0x000000);
    switch (variant) {
    case 1:
        FillRectangle(g, 2, 2, 196, 15, white);
        DrawText(g, name, 4, 13, black);
        break;
    case 2:
    case 3:
        FillRectangle(g, 2, 2, 196, 15, white);
        FillRectangle(g, 2, 83, 196, 15, white);
        DrawText(g, name, 4, 13, black);
        DrawText(g, values, 4, 93, black);
        break;
    case 4:
        FillRectangle(g, 2, 2, 196, 15, white);
        // The two-line band starts at 72 and is 26 high, with the first baseline at 82, so both
        // lines of values fit above the 2-pixel margin.
        FillRectangle(g, 2, 72, 196, 26, white);
        DrawText(g, name, 4, 13, black);
        DrawText(g, values, 4, 82, black);
        break;
    default:
        break;
    }
    return chip;
}

} // namespace NextChip
