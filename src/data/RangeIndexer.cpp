#include "data/RangeIndexer.h"

#include "engine/NumberFormat.h"

#include <cmath>

int textToInt32(const QString& text)
{
    return NumberFormat::toInt32(NumberFormat::textToNumber(text));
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
