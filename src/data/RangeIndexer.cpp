#include "data/RangeIndexer.h"

#include "engine/NumberFormat.h"

#include <cmath>
#include <limits>

int textToInt32(const QString& text)
{
    const double v = NumberFormat::textToNumber(text);
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    if (t >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (t <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

RangeIndexer::RangeIndexer(const QString& indexText)
{
    if (!indexText.isEmpty()) {
        const QStringList parts = indexText.split(u'.');
        Positions.reserve(parts.size());
        for (const QString& p : parts)
            Positions.push_back(textToInt32(p));
    }
    Count = static_cast<int>(Positions.size()) - 1;
}

RangeIndexer::RangeIndexer(std::vector<int> positions) : Positions(std::move(positions))
{
    Count = static_cast<int>(Positions.size()) - 1;
}
