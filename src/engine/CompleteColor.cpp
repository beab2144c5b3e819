#include "engine/CompleteColor.h"

#include "engine/BradfordCAT.h"
#include "engine/ColorEngineSetup.h"
#include "engine/ColorMath.h"
#include "engine/DeltaE.h"
#include "engine/NumberFormat.h"

#include <QStringBuilder>
#include <QStringList>

#include <algorithm>

using NumberFormat::numberToText;

CompleteColor::CompleteColor()
{
    setL(0.0);
    a = 0.0;
    b = 0.0;
    lab2hlc();
    lab2rgb();
    BuildColorStrings();
}

CompleteColor::CompleteColor(bool) {}

void CompleteColor::SetTo(const QString& kind, double first, double second, double third, const QString& name)
{
    if (kind.compare(QLatin1String("Lab"), Qt::CaseInsensitive) == 0) {
        mL = first;
        a = second;
        b = third;
        lab2hlc();
        lab2rgb();
    } else if (kind.compare(QLatin1String("HLC"), Qt::CaseInsensitive) == 0) {
        H = first;
        mL = second;
        C = third;
        hlc2lab();
        lab2rgb();
    } else if (kind.compare(QLatin1String("RGB"), Qt::CaseInsensitive) == 0) {
        Red = first;
        Green = second;
        Blue = third;
        rgb2lab();
        lab2hlc();
    }
    BuildColorStrings();
    const QStringList parts = name.split(u'#');
    ColorLabel = parts.value(0);
    YString = parts.value(1);
    ZelvoString = parts.value(2);
    needsRefresh = true;
}

void CompleteColor::setL(double v)
{
    mL = v;
    lab2hlc();
    lab2rgb();
    BuildColorStrings();
    needsRefresh = true;
}

void CompleteColor::SetNewProfile(const QString&)
{
    lab2hlc();
    lab2rgb();
    BuildColorStrings();
}

ColorValue CompleteColor::GetRGBColor() const
{
    return ColorValues::make(ColorValues::channel(Red), ColorValues::channel(Green), ColorValues::channel(Blue));
}

void CompleteColor::SetFromRGB(ColorValue color)
{
    SetTo(QStringLiteral("RGB"), ColorValues::red(color), ColorValues::green(color), ColorValues::blue(color),
          QString());
}

double CompleteColor::DeltaE(double L2, double a2, double b2) const
{
    return ColorDifference::DeltaE(mL, a, b, L2, a2, b2);
}

void CompleteColor::CopyFrom(const CompleteColor& other)
{
    mL = other.mL;
    a = other.a;
    b = other.b;
    lastDelta = other.lastDelta;
    lab2hlc();
    lab2rgb();
    BuildColorStrings();
    ColorLabel = other.ColorLabel;
}

CompleteColor CompleteColor::FireClone() const
{
    CompleteColor c(true);
    c.a = a;
    c.b = b;
    c.mL = mL;
    c.Red = Red;
    c.Green = Green;
    c.Blue = Blue;
    c.H = H;
    c.C = C;
    c.Cyan = Cyan;
    c.Magenta = Magenta;
    c.Yellow = Yellow;
    c.Black = Black;
    c.x = x;
    c.y = y;
    c.z = z;
    c.ColorLabel = ColorLabel;
    c.lastDelta = lastDelta;
    c.meRGB = meRGB;
    c.BuildColorStrings();
    c.YString = YString;
    c.ZelvoString = ZelvoString;
    c.needsRefresh = false;
    return c;
}

CompleteColor CompleteColor::FromLab(double L, double a, double b, const QString& name)
{
    CompleteColor c(true);
    c.SetTo(QStringLiteral("Lab"), L, a, b, name);
    c.needsRefresh = false; // as a clone's
    return c;
}

void CompleteColor::lab2hlc()
{
    H = ColorMath::hue(a, b);
    C = ColorMath::chroma(a, b);
}

void CompleteColor::hlc2lab()
{
    a = C * std::cos(H * ColorMath::radiansPerDegree);
    b = C * std::sin(H * ColorMath::radiansPerDegree);
}

void CompleteColor::lab2xyz()
{
    ColorMath::lab2xyz(mL, a, b, x, y, z);
}

void CompleteColor::xyz2lab()
{
    ColorMath::xyz2lab(x, y, z, mL, a, b);
}

void CompleteColor::rgb2xyz()
{
    using namespace ColorEngineSetup;
    const double r = ColorMath::displayDecode(Red / 255.0);
    const double g = ColorMath::displayDecode(Green / 255.0);
    const double bl = ColorMath::displayDecode(Blue / 255.0);
    const Matrix3x3& m = rgb2xyz_3x3;
    const double X = (m.a11 * r + m.a12 * g) + m.a13 * bl;
    const double Y = (m.a21 * r + m.a22 * g) + m.a23 * bl;
    const double Z = (m.a31 * r + m.a32 * g) + m.a33 * bl;
    BradfordCAT cat;
    cat.XYZtoD50Lab(X, Y, Z, x_White, y_White);
    x = std::max(cat.Xd, 0.0);
    y = std::max(cat.Yd, 0.0);
    z = std::max(cat.Zd, 0.0);
}

void CompleteColor::xyz2rgb()
{
    int r = 0, g = 0, bl = 0;
    ColorMath::d50XyzToRgb(x, y, z, r, g, bl);
    Red = r;
    Green = g;
    Blue = bl;
}

void CompleteColor::lab2rgb()
{
    lab2xyz();
    xyz2rgb();
}

void CompleteColor::rgb2lab()
{
    rgb2xyz();
    xyz2lab();
}

namespace {

const QString sep = QStringLiteral("   ");

// Hue, saturation and value of an 8-bit colour, each 0..1 (hue as a fraction of
// the full turn; a grey has hue 0).
void hsv(ColorValue c, double& h, double& s, double& v)
{
    const int r = ColorValues::red(c);
    const int g = ColorValues::green(c);
    const int bl = ColorValues::blue(c);
    const int mx = std::max({r, g, bl});
    const int mn = std::min({r, g, bl});
    v = mx / 255.0;
    s = mx == 0 ? 0.0 : double(mx - mn) / mx;
    if (mx == mn) {
        h = 0.0;
        return;
    }
    const double d = mx - mn;
    double sixths;
    if (mx == r)
        sixths = (g - bl) / d;
    else if (mx == g)
        sixths = 2.0 + (bl - r) / d;
    else
        sixths = 4.0 + (r - g) / d;
    if (sixths < 0.0)
        sixths += 6.0;
    h = sixths / 6.0;
}

// "#" and the colour's red, green and blue as two upper-case hex digits each.
QString hexText(ColorValue c)
{
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    char16_t text[7] = {u'#'};
    const int channels[] = {ColorValues::red(c), ColorValues::green(c), ColorValues::blue(c)};
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = digits[channels[i] >> 4];
        text[2 + 2 * i] = digits[channels[i] & 15];
    }
    return QString(reinterpret_cast<const QChar*>(text), 7);
}

} // namespace

// The texts of the current values; the locale is taken once per rebuild.
void CompleteColor::BuildColorStrings()
{
    const NumberFormat::Marks marks = NumberFormat::marksOf(NumberFormat::displayLocale());
    const auto formatNumber = [&marks](double v, const QString& pattern) {
        return NumberFormat::formatNumber(v, pattern, marks);
    };
    const QString p3 = QStringLiteral("###");
    const QString p2 = QStringLiteral("###.00");
    const QString pm2 = QStringLiteral("-###.00");
    const double l = mL;

    meRGB = GetRGBColor();
    const QString sR = numberToText(Red);
    const QString sG = numberToText(Green);
    const QString sB = numberToText(Blue);
    const QString fH = formatNumber(H, p3);
    const QString fL = formatNumber(l, p3);
    const QString fC = formatNumber(C, p3);
    const QString lab0 = formatNumber(l, p2);
    const QString lab1 = formatNumber(a, pm2);
    const QString lab2 = formatNumber(b, pm2);

    RGBStringS = sR % sep % sG % sep % sB;
    RGBString = QStringLiteral("RGB (") % RGBStringS % u')';
    HLCStringS = fH % sep % fL % sep % fC;
    HLCString = QStringLiteral("HLC (") % HLCStringS % u')';
    CMYKStringV[0] = formatNumber(Cyan, p3);
    CMYKStringV[1] = formatNumber(Magenta, p3);
    CMYKStringV[2] = formatNumber(Yellow, p3);
    CMYKStringV[3] = formatNumber(Black, p3);
    CMYKStringV[4].clear();
    CMYKStringS = CMYKStringV[0] % sep % CMYKStringV[1] % sep % CMYKStringV[2] % sep % CMYKStringV[3];
    CMYKString = QStringLiteral("CMYK (") % CMYKStringS % u')';
    LabStringS = lab0 % sep % lab1 % sep % lab2;
    LabString = QStringLiteral("La*b* (") % LabStringS % u')';
    RGBStringV = {sR, sG, sB, QString()};
    HLCStringV = {fH, fL, fC, QString()};
    LabStringV = {lab0, lab1, lab2, QString()};
    HexaRGBString = hexText(meRGB);
    double h, s, v;
    hsv(meRGB, h, s, v);
    HSVString = formatNumber(h * 100.0, p3) % sep % formatNumber(s * 100.0, p3) % sep % formatNumber(v * 100.0, p3);
    const QString p4 = QStringLiteral("#.0000");
    xyzString = formatNumber(x, p4) % sep % formatNumber(y, p4) % sep % formatNumber(z, p4);
}
