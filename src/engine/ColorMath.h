#pragma once
// The conversion steps shared by CompleteColor and EasyColor: La*b* <-> XYZ
// (D50 of the current observer, white Y = 1), hue, and the transfer curves.
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"

#include <cmath>

namespace ColorMath {

constexpr double degreesPerRadian = 57.2957795130823;
constexpr double radiansPerDegree = 0.0174532925;
constexpr double cubeRootExponent = 0.3333333333333333;

inline double fxyzlab(double t)
{
    if (t > ColorEngineSetup::k_epsilon)
        return std::pow(t, cubeRootExponent);
    return (ColorEngineSetup::k_kappa * t + 16.0) / 116.0;
}

inline double flabxz(double f)
{
    const double cube = (f * f) * f;
    if (cube > ColorEngineSetup::k_epsilon)
        return cube;
    return (116.0 * f - 16.0) / ColorEngineSetup::k_kappa;
}

inline double flaby(double L)
{
    if (L > ColorEngineSetup::k_epsilon * ColorEngineSetup::k_kappa) {
        const double f = (L + 16.0) / 116.0;
        return (f * f) * f;
    }
    return L / ColorEngineSetup::k_kappa;
}

// The La*b* reference white: D50 of the current observer, Y = 1.
inline double whiteX()
{
    return RGBSpaceConstants::D50_x() / RGBSpaceConstants::D50_y();
}
inline double whiteZ()
{
    const double x = RGBSpaceConstants::D50_x();
    const double y = RGBSpaceConstants::D50_y();
    return ((1.0 - x) - y) / y;
}

// La*b* -> XYZ relative to D50; negative components become 0.
inline void lab2xyz(double L, double a, double b, double& X, double& Y, double& Z)
{
    const double eps = ColorEngineSetup::k_epsilon;
    const double yr = flaby(L);
    const double fy = yr > eps ? (L + 16.0) / 116.0 : (ColorEngineSetup::k_kappa * yr + 16.0) / 116.0;
    const double fx = a / 500.0 + fy;
    const double fz = fy - b / 200.0;
    X = flabxz(fx) * whiteX();
    Y = yr;
    Z = flabxz(fz) * whiteZ();
    if (X < 0.0)
        X = 0.0;
    if (Y < 0.0)
        Y = 0.0;
    if (Z < 0.0)
        Z = 0.0;
}

// XYZ relative to D50 -> La*b*; a negative L becomes 0.
inline void xyz2lab(double X, double Y, double Z, double& L, double& a, double& b)
{
    const double fx = fxyzlab(X / whiteX());
    const double fy = fxyzlab(Y);
    const double fz = fxyzlab(Z / whiteZ());
    L = 116.0 * fy - 16.0;
    a = 500.0 * (fx - fy);
    b = 200.0 * (fy - fz);
    if (L < 0.0)
        L = 0.0;
}

// Hue angle in degrees of (a*, b*), 0 <= H < 360.
inline double hue(double a, double b)
{
    double h;
    if (a > 0.0 && b > 0.0)
        h = std::atan(b / a) * degreesPerRadian;
    else if (a > 0.0 && b < 0.0)
        h = std::atan(b / a) * degreesPerRadian + 360.0;
    else if (a == 0.0 && b > 0.0)
        h = 90.0;
    else if (a == 0.0 && b < 0.0)
        h = 270.0;
    else if (a < 0.0)
        h = std::atan(b / a) * degreesPerRadian + 180.0;
    else
        h = 0.0;
    if (h < 0.0)
        h += 360.0;
    // A b* a hair below 0 rounds atan*k + 360 up to 360 itself.
    if (h >= 360.0)
        h -= 360.0;
    return h;
}

inline double chroma(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

inline double sRGBgammaCorrection(double v)
{
    if (v > 0.04045)
        return std::pow((v + 0.055) / 1.055, 2.4);
    return v / 12.92;
}

inline double sRGBgammaReverse(double v)
{
    if (v > 0.0031308)
        return 1.055 * std::pow(v, 0.4166666666666667) - 0.055;
    return 12.92 * v;
}

// Power curve with exponent gamma; a value below 0 has no real power and counts as 0.
inline double straightGamma(double v, double gamma)
{
    if (!(v > 0.0))
        return 0.0;
    return std::pow(v, gamma);
}

inline double straightGammaReverse(double v, double gamma)
{
    if (!(v > 0.0))
        return 0.0;
    return std::pow(v, 1.0 / gamma);
}

// The display's transfer curve in force: encoded 0..1 -> linear, and back.
inline double displayDecode(double v)
{
    const double gamma = ColorEngineSetup::gk_gamma;
    return gamma < 0.0 ? sRGBgammaCorrection(v) : straightGamma(v, gamma);
}

inline double displayEncode(double v)
{
    const double gamma = ColorEngineSetup::gk_gamma;
    return gamma < 0.0 ? sRGBgammaReverse(v) : straightGammaReverse(v, gamma);
}

// XYZ relative to D50 -> the display's R, G, B as whole numbers 0..255 through
// the calibration in force (white, matrix and curve); x, y, z become the XYZ
// adapted to the display's white.
void d50XyzToRgb(double& x, double& y, double& z, int& R, int& G, int& B);

} // namespace ColorMath
