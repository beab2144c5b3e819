#pragma once
// Colour conversions of the sample generator.
#include <QColor>

struct Lab {
    double L = 0, a = 0, b = 0;
};

// Y (white = 1) of a La*b* lightness.
double yFromL(double L);
// XYZ (white Y = 1) to La*b* D50; d65 marks XYZ measured relative to D65, which is
// adapted to D50 (Bradford) first.
Lab labFromXYZ(double X, double Y, double Z, bool d65);
// True when the La*b* colour lies inside sRGB.
bool insideSrgb(double L, double a, double b);
// The sRGB colour of a La*b* colour, clipped.
QColor srgbFromLab(double L, double a, double b);
