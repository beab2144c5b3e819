#include "engine/EasyColor.h"

#include "engine/ColorEngineSetup.h"
#include "engine/ColorMath.h"
#include "engine/CompleteColor.h"
#include "engine/DeltaE.h"

EasyColor::EasyColor(double L_, double a_, double b_, const QString& name)
    : L(L_), a(a_), b(b_)
{
    const qsizetype first = name.indexOf(u'#');
    if (first < 0) {
        Name = name;
        return;
    }
    Name = name.left(first);
    const qsizetype second = name.indexOf(u'#', first + 1);
    if (second < 0) {
        YString = name.mid(first + 1);
        return;
    }
    YString = name.mid(first + 1, second - first - 1);
    const qsizetype third = name.indexOf(u'#', second + 1);
    ZelvoString = third < 0 ? name.mid(second + 1) : name.mid(second + 1, third - second - 1);
}

EasyColor::EasyColor(const CompleteColor& color)
    : L(color.L()), a(color.a), b(color.b), Name(color.ColorLabel), YString(color.YString),
      ZelvoString(color.ZelvoString)
{
}

double EasyColor::DeltaEReverse(double L2, double a2, double b2) const
{
    return ColorDifference::DeltaEReverse(L, a, b, L2, a2, b2);
}

ColorValue EasyColor::RGBColor() const
{
    if (!isRendered) {
        lab2rgb();
        myColor = ColorValues::make(Red, Green, Blue);
        isRendered = true;
    }
    return myColor;
}

double EasyColor::H() const
{
    if (mH == -1)
        mH = ColorMath::hue(a, b);
    return mH;
}

double EasyColor::C() const
{
    if (mC == -1)
        mC = ColorMath::chroma(a, b);
    return mC;
}

void EasyColor::lab2rgb() const
{
    // White, gamma and matrix all come from the calibration in force, so an entry
    // and a CompleteColor always agree.
    double x, y, z;
    ColorMath::lab2xyz(L, a, b, x, y, z);
    ColorMath::d50XyzToRgb(x, y, z, Red, Green, Blue);
}
