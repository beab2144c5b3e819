/*
 * Shared drawing: faces and masks start white, are drawn into through Graphics and joined by
 * masked, and composeRange lays a range slider's track layer and then its knob layer. The position
 * helpers turn a pointer x into a triangular knob's pointing edge, held between 12 and a bound the
 * caller gives.
 */
#include "controls/sliders/doubleSliderDrawing.h"

#include "controls/pictures/AppPictures.h"
#include "data/ObjectExtends.h"

#include <QPainter>
#include <algorithm>

namespace SliderDrawing {

using ObjectExtends::rgb;

QImage newFace(int w, int h)
{
    QImage img = NewPicture(w, h);
    img.fill(Qt::white);
    return img;
}

QImage newMask(int w, int h)
{
    QImage img = NewPicture(w, h);
    img.fill(Qt::white);
    return img;
}

QImage masked(const QImage& picture, const QImage& mask)
{
    return AppPictures::WithMask(picture, mask);
}

int clampComponent(int v)
{
    return std::clamp(v, 0, 255);
}

QColor clampedColour(int r, int g, int b)
{
    return QColor(clampComponent(r), clampComponent(g), clampComponent(b));
}

void fillKnobRows(Graphics& g, const QColor& knobColour, int target)
{
    // The step keeps its fraction but every row truncates: red 100 towards 255 steps by 11.92,
    // giving 111, 122 and so on, 243 after 13 rows, and then past 255 on the 22-row pictures,
    // where the clamp holds it.
    const double sr = (target - knobColour.red()) / 13.0;
    const double sg = (target - knobColour.green()) / 13.0;
    const double sb = (target - knobColour.blue()) / 13.0;
    int r = knobColour.red(), gr = knobColour.green(), b = knobColour.blue();
    for (int row = 0; row < g.Height(); ++row) {
        r = static_cast<int>(r + sr);
        gr = static_cast<int>(gr + sg);
        b = static_cast<int>(b + sb);
        ObjectExtends::DrawRule(g, 0, row, g.Width(), row, clampedColour(r, gr, b), 1, 1);
    }
}

void knobTriangles(Graphics& maskG, int leftX, int rightX, int knobTop)
{
    const QColor black = rgb(0x000000);
    for (int i = 0; i <= 11; ++i) {
        // Row i runs 11 − i pixels outwards from the edge, so each triangle is 12 rows tall,
        // widest at knobTop and a single point at the bottom.
        ObjectExtends::DrawRule(maskG, leftX, knobTop + i, leftX + i - 11, knobTop + i, black, 1, 1);
        ObjectExtends::DrawRule(maskG, rightX, knobTop + i, rightX - i + 11, knobTop + i, black, 1, 1);
    }
}

void plainGroove(Graphics& g, Graphics& maskG, int left, int width, int h)
{
    // With h 22, m is 11: the mask keeps only the groove's rows 8..13, so of the four taller
    // outlines just their top edges, rows 9..12, show as shading.
    const int m = h / 2;
    g.PenWidth = 1;
    g.PenHeight = 1;
    const unsigned shades[4] = {0x7F7F7F, 0x9A9A9A, 0xB6B6B6, 0xD2D2D2};
    for (int i = 0; i < 4; ++i) {
        g.ForeColor = rgb(shades[i]);
        g.DrawRoundRect(left, m - 2 + i, width, h, 5, 5);
    }
    g.ForeColor = rgb(0x7F7F7F);
    g.DrawRoundRect(left, m - 3, width, 6, 5, 5);

    ObjectExtends::FillRectangle(maskG, 0, 0, maskG.Width(), maskG.Height(), rgb(0xFFFFFF));
    ObjectExtends::FillRoundRectangle(maskG, left, m - 3, width, 6, 5, 5, rgb(0x000000));
}

void newRangeLayer(QImage& face, QImage& mask, int w)
{
    face = newFace(w, kRangeHeight);
    mask = newMask(w, kRangeHeight);
}

QImage composeRange(const QImage& track, const QImage& trackMask, const QImage& knobs, const QImage& knobsMask, int w)
{
    // A width of 0 or less still gives a one-pixel picture; the knobs, drawn after the track, lie
    // on top of it.
    QImage shown(w > 0 ? w : 1, kRangeHeight, QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    QPainter p(&shown);
    p.drawImage(0, 0, masked(track, trackMask));
    p.drawImage(0, 0, masked(knobs, knobsMask));
    return shown;
}

void middleKnobFace(Graphics& g, int x, int knobTop, const QColor& fill, const QColor& outline, const QColor& stem)
{
    ObjectExtends::FillElipse(g, x - 2, 15, 5, 5, fill);
    ObjectExtends::DrawElipse(g, x - 3, 14, 7, 7, outline, 1, 1);
    ObjectExtends::DrawRule(g, x, knobTop + 5, x, knobTop + 15, stem, 1, 1);
}

void middleKnobMask(Graphics& maskG, int x, int knobTop)
{
    ObjectExtends::FillElipse(maskG, x - 3, 14, 7, 7, rgb(0x000000));
    ObjectExtends::DrawRule(maskG, x, knobTop + 5, x, knobTop + 15, rgb(0x000000), 1, 1);
}

namespace {
// The distance from a knob's pointing edge to the centre of its triangle.
constexpr double kKnobCentre = 11.0 / 3.0;
} // namespace

int pressedLowerX(int x, int bound)
{
    // 11/3 is the centroid's distance from the right-angle edge of the 11-pixel triangle. A press
    // at x 20 with bound 50 gives 23; with a bound below 12, max is applied last and gives 12.
    return std::max(12, std::min(static_cast<int>(x + kKnobCentre), bound));
}

int pressedUpperX(int x, int bound, int end)
{
    return std::min(end, std::max(static_cast<int>(x - kKnobCentre), bound));
}

int draggedLowerX(int x, int bound)
{
    const int nx = static_cast<int>(x + kKnobCentre);
    // Unlike a press, a drag at or past the bound gives the bound itself, even when it lies below
    // 12.
    return nx >= bound ? bound : std::max(12, nx);
}

int draggedUpperX(int x, int bound, int end)
{
    const int nx = static_cast<int>(x - kKnobCentre);
    return nx <= bound ? bound : std::min(end, nx);
}

} // namespace SliderDrawing
