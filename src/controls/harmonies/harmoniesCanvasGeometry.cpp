#include "controls/harmonies/harmoniesCanvasGeometry.h"


#include <algorithm>
#include <cmath>

namespace HarmonyGeometry {

Geometry opened(int hType, int w, int h)
{
    Geometry g;
    g.hType = hType;
    g.w = w;
    g.h = h;
    g.iWidth = w;
    g.middleW = toInt(g.iWidth / 2.0);
    g.petWidth = g.iWidth;
    return g;
}

Geometry withColours(const Geometry& open, int colours, int startHue, int startHarm)
{
    Geometry g = open;
    g.colorCount = std::max(colours, 0) - 1;
    g.startHue = startHue;
    g.startHarm = startHarm;
    g.Diameter = toInt(g.iWidth * 1.5);
    g.Radius = toInt(g.Diameter / 2.0);
    g.xcms.clear();
    g.ycms.clear();
    g.xcs.clear();
    g.ycs.clear();
    g.petWidth = g.iWidth;
    g.bandWidth = 0;
    g.markerBox = QRect();
    g.startKnobAngle = 0;
    if (colours < 1) {
        g.stepGrades = g.alfaStep = g.mWidth = 0;
        return g;
    }
    const int n = g.colorCount;
    g.stepGrades = 360.0 / (n + 1);
    g.alfaStep = g2r(g.stepGrades);
    g.mWidth = static_cast<double>(g.w) / (n + 1);
    if (!g.hasFigure())
        return g; // one colour: the start angle below would divide by zero

    g.startAngle = g2r(startHue - (90 - ((n - 1) / 2.0) * (n + 1)) / n);
    // The discs: one sine and cosine pair, turned step by step.
    const double cosStep = std::cos(g.alfaStep), sinStep = std::sin(g.alfaStep);
    double sinV = std::sin(g.startAngle + 0.05), cosV = std::cos(g.startAngle + 0.05);
    const double R = g.Radius, mid = g.middleW;
    for (int i = 0; i <= n; ++i) {
        g.xcms.push_back(R * sinV + mid - R);
        g.ycms.push_back(R * cosV + mid - R);
        const double s = sinV * cosStep + cosV * sinStep;
        const double c = cosV * cosStep - sinV * sinStep;
        sinV = s;
        cosV = c;
        g.xcs.push_back(R * sinV + mid - R);
        g.ycs.push_back(R * cosV + mid - R);
    }

    if (g.hType == 0) {
        g.petWidth = g.iWidth;
        g.startKnobAngle = g2r((360 - startHue) % 360);
        const double r = g.middleW - 12;
        g.markerBox = QRect(toInt(r * std::cos(g.startKnobAngle) + g.middleW - 4),
                            toInt(r * std::sin(g.startKnobAngle) + g.middleW - 4), 8, 8);
    } else {
        g.bandWidth = g.iWidth / (n + 1);
        g.petWidth = g.bandWidth * (n + 1);
        const double b = static_cast<double>(g.iWidth) / (n + 1);
        g.markerBox = QRect(toInt((b - 8) / 2 + b * startHarm), g.iWidth - 12, 8, 8);
    }
    return g;
}

bool inHoverArea(const Geometry& g, int x, int y)
{
    return x > 0 && x < g.iWidth && y > 0 && y < g.iWidth;
}

double pointerAngle(const Geometry& g, int x, int y)
{
    const double dx = x - g.middleW, dy = y - g.middleW;
    double a = r2g(std::atan2(dy, dx));
    if (y > g.middleW)
        a = 360 - a;
    return std::abs(a);
}

FlowerHit FindIndex(const Geometry& g, double angle)
{
    FlowerHit hit;
    const int count = g.colorCount + 1;
    if (count < 1)
        return hit;
    hit.m = std::max(1, 360 / count);
    hit.o = toInt((angle + 360) + g.stepGrades / 2) % 360;
    int w = hit.o - g.startHue;
    if (w < 0)
        w += 360;
    hit.w = ((w % 360) + 360) % 360;
    hit.index = std::min(hit.w / hit.m, g.colorCount);
    return hit;
}

QString limitsText(const FlowerHit& hit)
{
    return QStringLiteral("the hue is  %1\n\n%2 : %3\n%4").arg(hit.o).arg(hit.w).arg(hit.m).arg(hit.index);
}

int bandIndex(const Geometry& g, int x)
{
    if (g.colorCount < 0 || g.mWidth <= 0)
        return -1;
    return std::clamp(toInt(x / g.mWidth), 0, g.colorCount);
}

int hitIndex(const Geometry& g, int x, int y)
{
    if (!inHoverArea(g, x, y) || g.colorCount < 0)
        return -1;
    if (g.hType == 0)
        return FindIndex(g, pointerAngle(g, x, y)).index;
    return bandIndex(g, x);
}

PetalDiscs petalDiscs(const Geometry& g, int i, int scale)
{
    PetalDiscs d;
    if (i < 0 || i >= static_cast<int>(g.xcs.size()))
        return d;
    const int side = toInt(1.5 * scale * g.iWidth);
    d.outer = QRect(toInt(scale * g.xcs[i]), toInt(scale * g.ycs[i]), side, side);
    d.inner = QRect(toInt(scale * g.xcms[i]), toInt(scale * g.ycms[i]), side, side);
    return d;
}

QPointF pointAt(const Geometry& g, double degrees, double r)
{
    return QPointF(g.middleW + r * std::cos(g2r(degrees)), g.middleW - r * std::sin(g2r(degrees)));
}

double petalDirection(const Geometry& g, int i)
{
    return g.startHue + i * g.stepGrades;
}

Span bandSpan(const Geometry& g, int i)
{
    const double stretch = g.petWidth > 0 ? static_cast<double>(g.iWidth) / g.petWidth : 1.0;
    return {g.bandWidth * i * stretch, g.bandWidth * (i + 1) * stretch};
}

Report report(const Geometry& g)
{
    Report r;
    r.K = 3.0 * g.w;
    r.side = toInt(r.K);
    r.N = r.K / 2;
    r.D = 1.5 * r.K;
    const int count = g.colorCount + 1;
    r.u = count > 0 ? r.K / count : r.K;
    r.v = g.hType == 0 || count < 1 ? r.K : count * (r.side / count);
    if (g.hType == 0) {
        r.markerBox = QRect(toInt(r.N + (r.N - 36) * std::cos(g.startKnobAngle) - 12),
                            toInt(r.N + (r.N - 36) * std::sin(g.startKnobAngle) - 12), 24, 24);
    } else {
        r.markerBox = QRect(toInt((r.u - 24) / 2 + r.u * g.startHarm), toInt(r.K - 36), 24, 24);
    }
    return r;
}

Span reportBandSpan(const Geometry&, const Report& r, int i)
{
    const double stretch = r.v > 0 ? r.K / r.v : 1.0;
    const int left = toInt(i * r.u);
    return {left * stretch, (left + toInt(r.u)) * stretch};
}

} // namespace HarmonyGeometry
