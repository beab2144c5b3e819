#pragma once
// Real-colour matching read straight from its rule, as the reference the
// engine's matching must agree with bit for bit: every collection colour in
// collection order, a pair considered only within 15 in L, the squared CIE94
// difference with the ideal's chroma as reference, and the first of equal
// differences kept.
#include "engine/ColorHarmonies.h"
#include "engine/DeltaE.h"

#include <cmath>
#include <vector>

namespace {

inline void plainMatching(ColorHarmonies::HarmonySeries& series, const std::vector<EasyColor>& collection)
{
    for (size_t j = 0; j < series.ideals.size(); ++j) {
        const EasyColor& ideal = series.ideals[j];
        double best = series.deltas[j];
        const EasyColor* found = nullptr;
        for (const EasyColor& e : collection) {
            if (!(std::fabs(e.L - ideal.L) < ColorHarmonies::matchWindowL))
                continue;
            const double d = ColorDifference::DeltaEReverse(e.L, e.a, e.b, ideal.L, ideal.a, ideal.b);
            if (d < best) {
                best = d;
                found = &e;
            }
        }
        if (found) {
            EasyColor& real = series.reals[j];
            real.L = found->L;
            real.a = found->a;
            real.b = found->b;
            real.Name = found->Name;
            series.deltas[j] = best;
        }
    }
}

} // namespace
