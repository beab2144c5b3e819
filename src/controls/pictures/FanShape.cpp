#include "controls/pictures/FanShape.h"

#include "engine/NumberFormat.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

namespace FanShape {

int whole(double v)
{
    return NumberFormat::toInt32(v);
}

double radians(int degrees)
{
    return ((degrees % 360 + 360) % 360) / kDegreesPerRadian;
}

PetalSize petalSize(int fanWidth)
{
    PetalSize s;
    s.w = fanWidth / 2.0 - 8;
    s.h = 2 * s.w / 5 - 8;
    s.yw = std::sqrt(s.w * s.w + s.h * s.h);
    s.length = whole(s.w);
    s.breadth = whole(s.h);
    s.side = whole(s.yw);
    return s;
}

int stateAngle(int petal, int state)
{
    const int base = std::abs((360 - 18 * petal) % 360);
    const int offset = state >= 0 && state < kStates ? kStateOffset[state] : 0; // at rest otherwise
    return (base + offset) % 360;
}

QString foldMaskName(int petal, int state)
{
    if (petal < 0 || petal >= kPetals || state < 0 || state >= kStates)
        return {};
    return QStringLiteral("f%1%2").arg(18 * petal, 3, 10, QLatin1Char('0')).arg(state);
}

QImage foldMask(int petal, int state)
{
    if (foldMaskName(petal, state).isEmpty())
        return {};
    const PetalSize s = petalSize(kFanWidth);
    // Only the alpha counts: drawn at one byte a pixel.
    QImage img(s.side, s.side, QImage::Format_Alpha8);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double a = radians(stateAngle(petal, state));
    const double c = std::cos(a);
    const double sn = std::sin(a);
    // Clockwise on the screen (y down) for a positive angle, about the centre.
    p.setTransform(QTransform(c, sn, -sn, c, s.centre(), s.centre()));
    QPainterPath path;
    path.addRoundedRect(QRectF(-s.length / 2.0, -s.breadth / 2.0, s.length, s.breadth), 8, 8);
    p.fillPath(path, Qt::black);
    return img;
}

} // namespace FanShape
