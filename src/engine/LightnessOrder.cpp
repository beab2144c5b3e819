/*
 * Builds the list the outward searches walk: colours without a numeric lightness are dropped, and
 * the rest are ordered by lightness and carry their chroma and collection index.
 */
#include "engine/LightnessOrder.h"

#include "engine/DeltaE.h"

#include <algorithm>
#include <cmath>
#include <utility>

std::vector<LabEntry> byLightness(const std::vector<EasyColor>& colors)
{
    // Small keys (lightness, then index) sorted: the order of a stable sort.
    std::vector<std::pair<double, int>> keys;
    keys.reserve(colors.size());
    for (size_t i = 0; i < colors.size(); ++i)
        if (!std::isnan(colors[i].L))
            keys.emplace_back(colors[i].L, int(i));
    // With NaN already removed, the pair order is strict, and index breaks lightness ties.
    std::sort(keys.begin(), keys.end());
    std::vector<LabEntry> entries;
    entries.reserve(keys.size());
    for (const auto& [L, i] : keys) {
        const EasyColor& e = colors[size_t(i)];
        entries.push_back({L, e.a, e.b, ColorDifference::chroma(e.a, e.b), i});
    }
    return entries;
}
