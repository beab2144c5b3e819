/*
 * Computes the disc's layout for the panel or the report, tells which part of the figure lies
 * under a point, and paints the figure. draw fills a white disc, paints the wedges (or the optimum
 * half and the sample circles), then the source circle, and cuts the picture to the disc with an
 * elliptical mask. zoneAt reads the same Geometry and wedge angles, so a point is classed by what
 * was painted there.
 */
#include "tools/next/NextDisc.h"

#include "controls/pictures/AppPictures.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <algorithm>
#include <cmath>

namespace NextDisc {

namespace {

constexpr int kSample = 60;             // side of a sample circle's picture
// Leaves a 4-pixel grey ring around the 52-wide inner circle.
constexpr QRect kSampleInner{4, 4, 52, 52}; // the result's colour inside it

double distance(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

Geometry screen(int panelWidth, int panelHeight)
{
    Geometry g;
    g.picture = QSize(472, 304);
    g.disc = 304;
    // The pie's diameter is the panel height (335), larger than the 304 disc, so the wedges run
    // past the rim and are cut off by the mask.
    g.segment = panelHeight;
    g.centre = QPointF(152, 152);
    g.sourceDisc = QRect(76, 76, 152, 152);
    // Measured from the panel's right edge: a panel 320 wide gives corners at (191,34), (229,91)
    // and (225,158).
    g.samples = {QPoint(panelWidth - 129, 34), QPoint(panelWidth - 91, 91), QPoint(panelWidth - 95, 158)};
    return g;
}

Geometry report()
{
    Geometry g;
    g.picture = QSize(936, 912);
    g.disc = 912;
    g.segment = 912;
    g.centre = QPointF(456, 456);
    g.sourceDisc = QRect(228, 228, 456, 456);
    return g;
}

Zone zoneAt(const Geometry& g, QPointF p, bool optimum)
{
    // The order matters: outside first, then the source circle, then the left half, so the later
    // tests see only the right ring.
    const double r = distance(p, g.centre);
    if (r > g.disc / 2.0)
        return Zone::Outside;
    if (r <= g.sourceDisc.width() / 2.0)
        return Zone::Source;
    // A point exactly on the vertical through the centre counts as the right half.
    if (p.x() < g.centre.x())
        return Zone::White;
    if (optimum) {
        for (int k = 0; k < 3; ++k) {
            const QPointF corner = g.samples[size_t(k)];
            const QPointF middle = corner + QPointF(kSample / 2.0, kSample / 2.0);
            // The inner radius (26) is tested before the ring radius (30), so a point in the inner
            // circle takes the result's zone.
            if (distance(p, middle) <= kSampleInner.width() / 2.0)
                return resultZone(k);
            if (distance(p, middle) <= kSample / 2.0)
                return Zone::SampleRing;
        }
        // Any other point of the right ring lies on the nearest colour's half.
        return Zone::Result0;
    }
    const double angle = std::atan2(p.y() - g.centre.y(), p.x() - g.centre.x()) * 180.0 / M_PI;
    // For example, -90 degrees gives k 0, 0 degrees (3 o'clock) gives 1.5 and so k 1, and 89
    // degrees gives 2.98 and so k 2. The clamp keeps exactly 90 degrees (which gives 3) at 2.
    const int k = std::clamp(int(std::floor((angle - wedgeStart(0)) / kWedgeSpan)), 0, 2);
    return resultZone(k);
}

namespace {

// A pie of the figure's segment from a clockwise start over a clockwise span.
void pie(QPainter& p, const Geometry& g, double start, double span, const QColor& colour)
{
    const double d = g.segment;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // qtAngle negates the clockwise degrees, so a start of -90 becomes Qt's 90 degrees, which is
    // 12 o'clock.
    p.drawPie(QRectF(g.centre.x() - d / 2, g.centre.y() - d / 2, d, d), qtAngle(start), qtAngle(span));
    p.restore();
}

} // namespace

QImage draw(const Geometry& g, const Colours* colours, bool optimum, const QImage& sampleMask)
{
    using namespace ObjectExtends;
    const int W = g.picture.width(), H = g.picture.height(), D = g.disc;

    // Only the disc shows.
    QImage mask = AppPictures::NewMask(W, H);
    {
        Graphics m(mask);
        // Only the D by D circle at the top left stays opaque after WithMask.
        FillElipse(m, 0, 0, D, D, Qt::black);
    }

    QImage picture(W, H, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        Graphics p(picture);
        FillElipse(p, 0, 0, D + 1, D + 1, Qt::white);
        if (colours) {
            if (optimum) {
                // In the optimum layout the nearest colour fills one 180-degree pie from 12 to 6
                // o'clock.
                pie(p.painter(), g, wedgeStart(0), 180.0, colours->results[0]);
                const QImage stencil =
                    AppPictures::MaskOf(sampleMask.isNull() ? AppPictures::get(QStringLiteral("NextSampleMask")) : sampleMask);
                QImage sample(kSample, kSample, QImage::Format_ARGB32_Premultiplied);
                for (size_t k = 0; k < 3; ++k) {
                    // One sample image is reused for all three results and cleared each time.
                    sample.fill(Qt::transparent);
                    {
                        Graphics s(sample);
                        FillRectangle(s, 0, 0, kSample, kSample, rgb(0x7F7F7F));
                        FillElipse(s, kSampleInner.x(), kSampleInner.y(), kSampleInner.width(),
                                   kSampleInner.height(), colours->results[k]);
                    }
                    p.DrawPicture(AppPictures::WithMask(sample, stencil), g.samples[k].x(),
                                  g.samples[k].y());
                }
            } else {
                // Each wedge is drawn on to the end of the half, the next one
                // over it: the seams blend two results, never the white.
                for (int k = 0; k < 3; ++k)
                    pie(p.painter(), g, wedgeStart(k), 90.0 - wedgeStart(k), colours->results[size_t(k)]);
            }
            const QRect s = g.sourceDisc;
            // The source circle is drawn after the wedges so that it covers their common centre.
            FillElipse(p, s.x(), s.y(), s.width(), s.height(), colours->source);
            DrawElipse(p, s.x(), s.y(), s.width(), s.height(), Qt::white, 1, 1);
        }
        DrawElipse(p, 0, 0, D, D, Qt::white, 1, 1);
        DrawElipse(p, -1, 0, D, D, Qt::white, 1, 1);
    }
    return AppPictures::WithMask(picture, mask);
}

} // namespace NextDisc
