#pragma once
// What the colour-range report is given: one row "H   L   C:R   G   B:name"
// (three blanks between the values of a group, no blanks around the colons)
// and one swatch colour for every colour in range, in system order — not in
// the list's sort order.
#include "tools/colorrange/RangeFilter.h"

#include <QList>
#include <QStringList>

namespace RangeReport {

struct Data {
    QStringList rows;
    QList<ColorValue> colours; // same length and order as rows
};

// The report row of one colour.
QString row(const EasyColor& colour, const RangeFilter::Numbers& numbers);

// The rows and colours of every colour of the system that passes the range
// test with these bounds.
Data collect(const RangeFilter::RangedSystem& system, const RangeFilter::Bounds& bounds);

} // namespace RangeReport
