#include "engine/ColorMath.h"

#include "engine/BradfordCAT.h"
#include "engine/ColorValue.h"

namespace ColorMath {

void d50XyzToRgb(double& x, double& y, double& z, int& R, int& G, int& B)
{
    using namespace ColorEngineSetup;
    BradfordCAT cat;
    cat.D50LabToXYZ(x, y, z, x_White, y_White);
    x = cat.Xd;
    y = cat.Yd;
    z = cat.Zd;
    const Matrix3x3& m = xyz2rgb_3x3;
    const double r = (m.a11 * x + m.a12 * y) + m.a13 * z;
    const double g = (m.a21 * x + m.a22 * y) + m.a23 * z;
    const double bl = (m.a31 * x + m.a32 * y) + m.a33 * z;
    R = ColorValues::channel(255.0 * displayEncode(r));
    G = ColorValues::channel(255.0 * displayEncode(g));
    B = ColorValues::channel(255.0 * displayEncode(bl));
}

} // namespace ColorMath
