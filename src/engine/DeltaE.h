#pragma once
// The colour difference of the whole program: CIE94 with the textile weights
// (kL = 2, K1 = 0.048, K2 = 0.014, kC = kH = 1), returned squared. Searches
// compare the squared values; take the square root only to show or grade one.
#include <cmath>

namespace ColorDifference {

// Squared CIE94 difference between (L1, a1, b1) and (L2, a2, b2); cref is the
// chroma that weights the chroma and hue terms.
inline double cie94Squared(double L1, double a1, double b1, double L2, double a2, double b2, bool firstIsReference)
{
    const double C1 = std::sqrt(a1 * a1 + b1 * b1);
    const double C2 = std::sqrt(a2 * a2 + b2 * b2);
    const double dC = C1 - C2;
    const double dL = L1 - L2;
    const double da = a1 - a2;
    const double db = b1 - b2;
    const double dH = std::sqrt(std::fabs((da * da + db * db) - dC * dC));
    const double cref = firstIsReference ? C1 : C2;
    const double tL = dL / 2.0;
    const double tC = dC / (1.0 + 0.048 * cref);
    const double tH = dH / (1.0 + 0.014 * cref);
    return (tL * tL + tC * tC) + tH * tH;
}

// The first colour's chroma weights (CompleteColor::DeltaE).
inline double DeltaE(double L1, double a1, double b1, double L2, double a2, double b2)
{
    return cie94Squared(L1, a1, b1, L2, a2, b2, true);
}

// The second colour's chroma weights (EasyColor::DeltaEReverse).
inline double DeltaEReverse(double L1, double a1, double b1, double L2, double a2, double b2)
{
    return cie94Squared(L1, a1, b1, L2, a2, b2, false);
}

} // namespace ColorDifference
