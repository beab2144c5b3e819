#pragma once
// Colours for the colour-range tests: a generated collection that hits the
// range bounds exactly (whole-number lightness, 3-4-5 chroma, hues on the
// axes), lies just beside them, and reaches beyond the chroma slider's end.
#include "engine/EasyColor.h"

#include <QString>
#include <utility>
#include <vector>

namespace rangefixture {

inline std::vector<EasyColor> generatedCollection()
{
    const double lightness[] = {0, 12.5, 20, 35, 49.99, 50, 60, 77.7, 100};
    const std::pair<double, double> ab[] = {
        {0, 0},       {30, 40},     {-30, 40},   {40, -30},  {0, 60},     {60, 0},      {-135, 0},
        {0, -136},    {100, 100},   {12, -5},    {-7, -24},  {3, 4},      {51.96, 30},  {52, 30.05},
        {30, -51.96}, {30.1, -52},  {-80, -60},  {81, 108},  {0.5, -0.5}, {-1, 0.001}, {95, -95.5},
    };
    std::vector<EasyColor> colours;
    int n = 0;
    for (double L : lightness)
        for (const auto& [a, b] : ab) {
            ++n;
            colours.emplace_back(L, a, b, QStringLiteral("Ton %1#12,5#Z %2").arg(n).arg(n % 7));
        }
    return colours;
}

} // namespace rangefixture
