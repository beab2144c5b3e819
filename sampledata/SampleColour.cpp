#include "SampleColour.h"

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace {

struct Transforms {
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(cmsD50_xyY());
    cmsHTRANSFORM toSrgb = cmsCreateTransform(lab, TYPE_Lab_DBL, srgb, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                              cmsFLAGS_NOCACHE | cmsFLAGS_NOOPTIMIZE);
    ~Transforms()
    {
        cmsDeleteTransform(toSrgb);
        cmsCloseProfile(srgb);
        cmsCloseProfile(lab);
    }
};

Transforms& transforms()
{
    static Transforms t;
    return t;
}

void toSrgb(double L, double a, double b, double rgb[3])
{
    const cmsCIELab in{L, a, b};
    cmsDoTransform(transforms().toSrgb, &in, rgb, 1);
}

} // namespace

double yFromL(double L)
{
    const double fy = (L + 16.0) / 116.0;
    return L > 8.0 ? fy * fy * fy : L / (24389.0 / 27.0);
}

Lab labFromXYZ(double X, double Y, double Z, bool d65)
{
    cmsCIEXYZ xyz{X, Y, Z};
    if (d65) {
        const cmsCIEXYZ d65White{0.95047, 1.0, 1.08883};
        cmsCIEXYZ adapted;
        cmsAdaptToIlluminant(&adapted, &d65White, cmsD50_XYZ(), &xyz);
        xyz = adapted;
    }
    cmsCIELab lab;
    cmsXYZ2Lab(cmsD50_XYZ(), &lab, &xyz);
    return {lab.L, lab.a, lab.b};
}

bool insideSrgb(double L, double a, double b)
{
    double rgb[3];
    toSrgb(L, a, b, rgb);
    for (double v : rgb)
        if (v < -0.002 || v > 1.002)
            return false;
    return true;
}

QColor srgbFromLab(double L, double a, double b)
{
    double rgb[3];
    toSrgb(L, a, b, rgb);
    auto byte = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return QColor(byte(rgb[0]), byte(rgb[1]), byte(rgb[2]));
}
