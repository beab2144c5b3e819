#include "data/MoodCombinationPicture.h"

#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <span>

namespace MoodPicture {

using namespace ObjectExtends;

QColor darkBevel()
{
    return QColor(0x55, 0x55, 0x55);
}

QColor lightBevel()
{
    return QColor(0xE6, 0xE6, 0xE6);
}

QColor fillColor()
{
    return QColor(0xC4, 0xC4, 0xC4);
}

Geometry geometry(int w, int h, int n)
{
    Geometry g;
    if (n < 1)
        return g;
    g.n = n;
    g.m = std::min(w, h);
    g.unit = g.m / n;
    g.S = n * g.unit;
    g.step = g.S / (2 * n);
    g.D = 2 * g.step * n;
    return g;
}

int roundViewX(int w, int D)
{
    return static_cast<int>(std::floor((w - D) / 2.0 + 2.0));
}

int roundViewY(int h, int D)
{
    return static_cast<int>(std::floor((h - D) / 2.0 + 2.0));
}

namespace {

// A picture of w by h (at least 1 by 1) filled white: `target` itself when it
// has that size and nothing else shares it, a new picture otherwise.
void whiteInto(QImage& target, int w, int h)
{
    const QSize size(std::max(1, w), std::max(1, h));
    if (target.size() != size || target.format() != QImage::Format_ARGB32_Premultiplied)
        target = NewPicture(size.width(), size.height());
    target.fill(Qt::white);
}

// The white picture a view is drawn into before it is scaled onto the result.
// One is kept between renders: the window renders again and again at the
// same size, and a fresh picture of that size costs more than drawing it.
QImage& workingPicture(int w, int h)
{
    thread_local QImage picture;
    whiteInto(picture, w, h);
    return picture;
}

void drawStripes(Graphics& g, const std::vector<QColor>& colours, int selected, const Geometry& geo, bool flat,
                 bool horizontal)
{
    const int n = geo.n, unit = geo.unit, S = geo.S;
    QImage& pic = workingPicture(S, S);
    {
        Graphics p(pic);
        for (int i = 0; i < n; ++i) {
            const int x = horizontal ? 0 : unit * i;
            const int y = horizontal ? unit * i : 0;
            const int w = horizontal ? S : unit;
            const int h = horizontal ? unit : S;
            FillRectangle(p, x, y, w, h, colours[i]);
            if (i == selected && !flat) {
                DrawRectangle(p, x, y, w, h, darkBevel(), 1, 1);
                DrawRectangle(p, x + 1, y + 1, w - 2, h - 2, lightBevel(), 1, 1);
            }
        }
    }
    g.DrawPicture(pic, 0, 0, g.Width(), g.Height(), 0, 0, S, S);
}

// Views 2 and 3: nested squares or circles, position 0 the outermost.
const QImage& nested(const std::vector<QColor>& colours, int selected, const Geometry& geo, bool flat, bool circles)
{
    const int n = geo.n, step = geo.step, D = geo.D;
    QImage& pic = workingPicture(D, D);
    Graphics p(pic);
    auto fill = [&](int a, int b, const QColor& c) {
        if (circles)
            FillElipse(p, a, a, b, b, c);
        else
            FillRectangle(p, a, a, b, b, c);
    };
    auto outline = [&](int a, int b, const QColor& c) {
        if (circles)
            DrawElipse(p, a, a, b, b, c, 1, 1);
        else
            DrawRectangle(p, a, a, b, b, c, 1, 1);
    };
    for (int i = 0; i < n; ++i) {
        const int a = step * i;
        const int b = D - 2 * i * step;
        fill(a, b, colours[i]);
        if (i == selected && !flat) {
            const int a2 = step * (i + 1);
            const int b2 = D - 2 * (i + 1) * step;
            const bool last = i == n - 1;
            outline(a, b, darkBevel());
            if (!last)
                outline(a2 - 1, b2 + 2, darkBevel());
            outline(a + 1, b - 2, lightBevel());
            if (!last)
                outline(a2 - 2, b2 + 4, lightBevel());
        }
    }
    return pic;
}

const QImage& pie(const std::vector<QColor>& colours, const Geometry& geo)
{
    const int n = geo.n, D = geo.D;
    QImage& pic = workingPicture(D, D);
    Graphics p(pic);
    if (n == 1) {
        FillElipse(p, 0, 0, D, D, colours[0]);
        return pic;
    }
    // Angles run clockwise on the screen (y downwards) from the 3 o'clock
    // position; the slices follow each other towards decreasing angles, the
    // first boundary a quarter of a slice past 0.
    constexpr double pi = std::numbers::pi;
    const double sweep = 2.0 * pi / n;
    double alpha = pi / (2.0 * n);
    const QRectF box(0, 0, D, D);
    QPainter& painter = p.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        alpha -= sweep;
        // Qt counts angles counter-clockwise: the slice from alpha to alpha + sweep
        // (clockwise) starts at -(alpha + sweep) in Qt's sense.
        const double startDeg = -(alpha + sweep) * 180.0 / pi;
        const double spanDeg = sweep * 180.0 / pi;
        QPainterPath path;
        path.moveTo(box.center());
        path.arcTo(box, startDeg, spanDeg);
        path.closeSubpath();
        painter.fillPath(path, colours[i]);
    }
    painter.restore();
    return pic;
}

// Fully opaque, so it is drawn straight onto the picture.
void checkerboard(Graphics& g, int w, int h)
{
    FillRectangle(g, 0, 0, w, h, lightBevel());
    for (int x = 0; x <= w + 9; x += 9) {
        for (int y = (x / 9) % 2 == 0 ? 0 : 9; y <= h + 9; y += 18)
            FillRectangle(g, x, y, 9, 9, fillColor());
    }
}

// Keeps only what lies inside the rounded outline of a w by h picture. Only
// the four corners are ever partly outside it, so for a picture large enough
// each corner is masked with a small piece of the outline's mask, drawn at
// the corner's place of the full one.
void maskCorners(QImage& picture, int w, int h)
{
    constexpr int k = 8; // beyond the corners' radius of 4
    const bool corners = w >= 2 * k && h >= 2 * k;
    const int mw = corners ? k : w, mh = corners ? k : h;
    const QPoint places[] = {{0, 0}, {w - k, 0}, {0, h - k}, {w - k, h - k}};
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    for (const QPoint& at : std::span<const QPoint>(places, corners ? 4 : 1)) {
        const QPoint origin = corners ? at : QPoint(0, 0);
        QImage mask = NewPicture(mw, mh);
        {
            Graphics m(mask);
            FillRoundRectangle(m, -origin.x(), -origin.y(), w, h, 8, 8, Qt::black);
        }
        p.drawImage(origin, mask);
    }
}

} // namespace

QImage draw(const std::vector<QColor>& colours, int selected, int w, int h, int view, bool flat)
{
    QImage result;
    drawInto(result, colours, selected, w, h, view, flat);
    return result;
}

void drawInto(QImage& result, const std::vector<QColor>& colours, int selected, int w, int h, int view, bool flat)
{
    if (w < 1 || h < 1) {
        result = QImage();
        return;
    }
    whiteInto(result, w, h);
    {
        Graphics g(result);
        const int n = static_cast<int>(colours.size());
        if (n == 0) {
            checkerboard(g, w, h);
        } else {
            const Geometry geo = geometry(w, h, n);
            const int D = geo.D;
            switch (view) {
            case HorizontalStripes:
            case VerticalStripes:
                drawStripes(g, colours, selected, geo, flat, view == HorizontalStripes);
                break;
            case Rectangles:
                g.DrawPicture(nested(colours, selected, geo, flat, false), 0, 0, w, h, 0, 0, D, D);
                break;
            case Circles:
            case Pie: {
                const QImage& pic = view == Circles ? nested(colours, selected, geo, flat, true) : pie(colours, geo);
                g.DrawPicture(pic, roundViewX(w, D), roundViewY(h, D), D - 4, D - 4, 0, 0, D, D);
                break;
            }
            default:
                break; // an unknown view leaves the white picture
            }
        }
        if (!flat)
            DrawRoundRectangle(g, 0, 0, w, h, 8, 8, Qt::black, 1, 1);
    }
    // Flat, the picture keeps every pixel: its mask would be opaque throughout.
    if (!flat)
        maskCorners(result, w, h);
}

} // namespace MoodPicture
