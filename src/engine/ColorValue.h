#pragma once
// A display colour as one number 0xRRGGBB: red in bits 16 to 23, green in bits
// 8 to 15, blue in bits 0 to 7. The engine stays free of QtGui; drawing code
// turns it into a QColor (ObjectExtends::rgb).
#include <QtGlobal>

#include <cmath>

using ColorValue = quint32;

namespace ColorValues {

constexpr ColorValue make(int red, int green, int blue)
{
    return (ColorValue(red & 0xFF) << 16) | (ColorValue(green & 0xFF) << 8) | ColorValue(blue & 0xFF);
}
constexpr int red(ColorValue c) { return int((c >> 16) & 0xFF); }
constexpr int green(ColorValue c) { return int((c >> 8) & 0xFF); }
constexpr int blue(ColorValue c) { return int(c & 0xFF); }

// A channel value as a whole number 0..255: nearest whole number (halves away
// from zero), NaN gives 0, then clamped.
inline int channel(double v)
{
    if (std::isnan(v))
        return 0;
    v = std::round(v);
    if (v < 0.0)
        return 0;
    if (v > 255.0)
        return 255;
    return int(v);
}

} // namespace ColorValues
