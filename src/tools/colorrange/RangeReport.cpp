/*
 * Builds the text rows and swatch colours of the colour-range report from a system and its bounds.
 */
#include "tools/colorrange/RangeReport.h"

#include "engine/NumberFormat.h"

namespace RangeReport {

QString row(const EasyColor& colour, const RangeFilter::Numbers& n)
{
    const QString blanks = QStringLiteral("   ");
    const QString whole = QStringLiteral("###");
    // H, L and C use the "###" number format; the RGB channels are plain integers.
    const QString hlc = NumberFormat::formatNumber(n.H, whole) + blanks + NumberFormat::formatNumber(n.L, whole)
        + blanks + NumberFormat::formatNumber(n.C, whole);
    const QString rgb = QString::number(ColorValues::red(n.rgb)) + blanks + QString::number(ColorValues::green(n.rgb))
        + blanks + QString::number(ColorValues::blue(n.rgb));
    return hlc + u':' + rgb + u':' + colour.Name;
}

Data collect(const RangeFilter::RangedSystem& system, const RangeFilter::Bounds& bounds)
{
    Data data;
    std::vector<int> kept;
    // filter fills kept with the indexes of the colours in range, in system order.
    RangeFilter::filter(system, bounds, kept);
    data.rows.reserve(qsizetype(kept.size()));
    data.colours.reserve(qsizetype(kept.size()));
    // Each index adds one row and one colour, so both lists stay the same length.
    for (int i : kept) {
        data.rows.push_back(row(system.colour(i), system.numbersOf(i)));
        data.colours.push_back(system.numbersOf(i).rgb);
    }
    return data;
}

} // namespace RangeReport
