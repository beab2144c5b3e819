#include "data/ColorRange.h"

#include "data/ObjectExtends.h"

#include <cstdlib>

namespace {
QRgb rgbOf(const QColor& c)
{
    return c.rgb() & 0xFFFFFFu;
}
} // namespace

ColorRange::ColorRange(const RangeIndexer& indexer, const std::vector<EasyColor>& system,
                       std::vector<int>* badIndexes)
{
    const int highest = static_cast<int>(system.size()) - 1;
    Colors.reserve(indexer.Positions.size());
    isGap.reserve(indexer.Positions.size());
    for (int v : indexer.Positions) {
        if (v >= 0 && v <= highest) {
            Colors.push_back(ObjectExtends::rgb(system[static_cast<size_t>(v)].RGBColor()));
            isGap.push_back(false);
            continue;
        }
        if (v > highest && badIndexes)
            badIndexes->push_back(v);
        Colors.push_back(QColor(255, 255, 255));
        isGap.push_back(true);
    }
    Count = static_cast<int>(Colors.size()) - 1;
}

int ColorRange::ColorIndex(const QColor& colour) const
{
    const QRgb want = rgbOf(colour);
    for (size_t i = 0; i < Colors.size(); ++i)
        if (!isGap[i] && rgbOf(Colors[i]) == want)
            return static_cast<int>(i);
    return -1;
}

int ColorRange::ColorIndex(const QColor& colour, int nearChip) const
{
    const QRgb want = rgbOf(colour);
    int best = -1;
    for (size_t i = 0; i < Colors.size(); ++i) {
        if (isGap[i] || rgbOf(Colors[i]) != want)
            continue;
        const int idx = static_cast<int>(i);
        if (best < 0 || std::abs(idx - nearChip) < std::abs(best - nearChip))
            best = idx;
    }
    return best;
}
