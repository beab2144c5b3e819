// Colour-set pictures: geometry and pixel probes for every view.
#include "data/MoodCombinationPicture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using MoodPicture::draw;

const std::vector<QColor> kFive = {QColor(200, 30, 30), QColor(30, 160, 40), QColor(20, 40, 210),
                                   QColor(230, 200, 20), QColor(120, 20, 140)};

std::vector<QColor> distinct(int n)
{
    std::vector<QColor> out;
    for (int i = 0; i < n; ++i)
        out.push_back(QColor((i * 53) % 200 + 20, (i * 97) % 200 + 30, (i * 31) % 200 + 40));
    return out;
}

QRgb rgbAt(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

int alphaAt(const QImage& img, int x, int y)
{
    return qAlpha(img.pixel(x, y));
}

// A point of the D by D view picture in the result, for views scaled onto (x0, y0, side, side).
int mapped(double src, int D, int side, int origin)
{
    return origin + static_cast<int>(std::lround(src * side / D));
}

TEST(SetPictureGeometry, WorkedSizes)
{
    struct Case {
        int w, h, n, m, unit, S, step, D;
    } cases[] = {
        {414, 342, 5, 342, 68, 340, 34, 340},
        {543, 543, 3, 543, 181, 543, 90, 540},
        {100, 100, 7, 100, 14, 98, 7, 98},
        {100, 100, 3, 100, 33, 99, 16, 96},
        {543, 543, 20, 543, 27, 540, 13, 520},
    };
    for (const Case& c : cases) {
        const auto g = MoodPicture::geometry(c.w, c.h, c.n);
        EXPECT_EQ(g.m, c.m) << c.w << "x" << c.h << " n=" << c.n;
        EXPECT_EQ(g.unit, c.unit);
        EXPECT_EQ(g.S, c.S);
        EXPECT_EQ(g.step, c.step);
        EXPECT_EQ(g.D, c.D);
    }
    EXPECT_EQ(MoodPicture::roundViewX(414, 340), 39);
    EXPECT_EQ(MoodPicture::roundViewY(342, 340), 3);
}

TEST(SetPicture, NoPictureBelowOnePixel)
{
    EXPECT_TRUE(draw(kFive, -1, 0, 10, 0, false).isNull());
    EXPECT_TRUE(draw(kFive, -1, 10, -3, 0, true).isNull());
    const QImage one = draw(kFive, -1, 1, 1, 2, false);
    EXPECT_EQ(one.size(), QSize(1, 1));
    // Sizes too small for the colours (a unit or ring width of 0) still give a
    // white picture of the requested size in every view.
    for (int view = 0; view <= 4; ++view)
        for (const QSize size : {QSize(5, 5), QSize(30, 3), QSize(39, 39)}) {
            const QImage tiny = draw(distinct(20), 3, size.width(), size.height(), view, true);
            EXPECT_EQ(tiny.size(), size) << view;
        }
}

TEST(SetPicture, StripesStretchedToTheWindowArea)
{
    // 414 by 342 with five colours: stripes of 68 pixels in a 340 square, stretched.
    const QImage h = draw(kFive, -1, 414, 342, MoodPicture::HorizontalStripes, false);
    const QImage v = draw(kFive, -1, 414, 342, MoodPicture::VerticalStripes, false);
    ASSERT_EQ(h.size(), QSize(414, 342));
    for (int i = 0; i < 5; ++i) {
        const int centre = 68 * i + 34;
        EXPECT_EQ(rgbAt(h, 207, mapped(centre, 340, 342, 0)), kFive[i].rgb() & 0xFFFFFF) << "stripe " << i;
        EXPECT_EQ(rgbAt(v, mapped(centre, 340, 414, 0), 171), kFive[i].rgb() & 0xFFFFFF) << "stripe " << i;
    }
    // The last stripe reaches the bottom (right) edge: nothing of the white result shows.
    EXPECT_EQ(rgbAt(h, 207, 339), kFive[4].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(v, 410, 171), kFive[4].rgb() & 0xFFFFFF);
}

TEST(SetPicture, RoundedMaskAndFrameUnlessFlat)
{
    for (int view = 0; view <= 5; ++view) {
        const QImage r = draw(kFive, -1, 414, 342, view, false);
        EXPECT_EQ(alphaAt(r, 0, 0), 0) << view;
        EXPECT_EQ(alphaAt(r, 413, 341), 0) << view;
        EXPECT_EQ(r.pixel(207, 0), qRgb(0, 0, 0)) << view;   // frame, top
        EXPECT_EQ(r.pixel(0, 171), qRgb(0, 0, 0)) << view;   // frame, left
        EXPECT_EQ(r.pixel(413, 171), qRgb(0, 0, 0)) << view; // frame, right
        const QImage f = draw(kFive, -1, 414, 342, view, true);
        EXPECT_EQ(alphaAt(f, 0, 0), 255) << view;
        EXPECT_EQ(alphaAt(f, 413, 341), 255) << view;
        EXPECT_NE(f.pixel(0, 171), qRgb(0, 0, 0)) << view;
    }
    // An unknown view: white, masked and framed.
    const QImage u = draw(kFive, -1, 100, 80, 5, false);
    EXPECT_EQ(u.pixel(50, 40), qRgb(255, 255, 255));
}

TEST(SetPicture, NestedRectanglesAndCircles)
{
    // 414 by 342, five colours: D = 340, rings 34 wide.
    const QImage rect = draw(kFive, -1, 414, 342, MoodPicture::Rectangles, false);
    const QImage circ = draw(kFive, -1, 414, 342, MoodPicture::Circles, false);
    for (int i = 0; i < 5; ++i) {
        const double x = 34 * i + 17; // ring i on the middle row of the view picture
        EXPECT_EQ(rgbAt(rect, mapped(x, 340, 414, 0), mapped(170, 340, 342, 0)), kFive[i].rgb() & 0xFFFFFF)
            << "square " << i;
        EXPECT_EQ(rgbAt(circ, mapped(x, 340, 336, 39), mapped(170, 340, 336, 3)), kFive[i].rgb() & 0xFFFFFF)
            << "ring " << i;
    }
    // Circles stay round: the corner of their square is the white of the view picture.
    EXPECT_EQ(rgbAt(circ, 39 + 10, 3 + 10), 0xFFFFFFu);
    // The area left and right of the centred circles is the white result.
    EXPECT_EQ(rgbAt(circ, 20, 171), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(circ, 395, 171), 0xFFFFFFu);
}

TEST(SetPicture, PieSlicesTowardsDecreasingAngles)
{
    const auto colours = distinct(6);
    const int w = 300, h = 300;
    const auto geo = MoodPicture::geometry(w, h, 6);
    const int D = geo.D, side = D - 4;
    const int x0 = MoodPicture::roundViewX(w, D), y0 = MoodPicture::roundViewY(h, D);
    const QImage pie = draw(colours, -1, w, h, MoodPicture::Pie, false);
    constexpr double pi = std::numbers::pi;
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // Slice i spans pi/(2n) - 2pi(i+1)/n .. pi/(2n) - 2pi*i/n, clockwise from 3 o'clock.
        const double mid = pi / (2 * n) - 2 * pi * (i + 0.5) / n;
        const double sx = D / 2.0 + std::cos(mid) * D / 4.0;
        const double sy = D / 2.0 + std::sin(mid) * D / 4.0;
        EXPECT_EQ(rgbAt(pie, mapped(sx, D, side, x0), mapped(sy, D, side, y0)), colours[i].rgb() & 0xFFFFFF)
            << "slice " << i;
    }
    // With four slices the first boundary lies a quarter of a slice past 0:
    // just above the 3 o'clock ray (negative angle) is slice 0, just below is slice 3.
    const auto four = distinct(4);
    const QImage p4 = draw(four, -1, 200, 200, MoodPicture::Pie, true);
    const auto g4 = MoodPicture::geometry(200, 200, 4);
    const int c = MoodPicture::roundViewX(200, g4.D) + (g4.D - 4) / 2;
    EXPECT_EQ(rgbAt(p4, c + 60, c - 5), four[0].rgb() & 0xFFFFFF);  // angle about -5 degrees
    EXPECT_EQ(rgbAt(p4, c + 60, c + 30), four[3].rgb() & 0xFFFFFF); // about +27 degrees, past 22.5
}

TEST(SetPicture, OneColourIsAFullCircle)
{
    const std::vector<QColor> one = {QColor(10, 120, 200)};
    const QImage pie = draw(one, 0, 200, 200, MoodPicture::Pie, false);
    // D = 200, drawn into 196 at (2, 2): centre and near the rim inside, corners white.
    EXPECT_EQ(rgbAt(pie, 100, 100), one[0].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(pie, 100, 8), one[0].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(pie, 192, 100), one[0].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(pie, 20, 20), 0xFFFFFFu);
}

TEST(SetPicture, SelectedStripeOutlinedUnlessFlat)
{
    // 3 colours at 543: unit 181, S 543, drawn at its own size.
    const auto colours = distinct(3);
    const QImage sel = draw(colours, 1, 543, 543, MoodPicture::HorizontalStripes, false);
    EXPECT_EQ(rgbAt(sel, 271, 181), MoodPicture::darkBevel().rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(sel, 271, 182), MoodPicture::lightBevel().rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(sel, 271, 183), colours[1].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(sel, 271, 361), MoodPicture::darkBevel().rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(sel, 1, 271), MoodPicture::lightBevel().rgb() & 0xFFFFFF);

    const QImage vert = draw(colours, 2, 543, 543, MoodPicture::VerticalStripes, false);
    EXPECT_EQ(rgbAt(vert, 362, 271), MoodPicture::darkBevel().rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(vert, 363, 271), MoodPicture::lightBevel().rgb() & 0xFFFFFF);

    for (bool flat : {true, false}) {
        const QImage none = draw(colours, flat ? 1 : -1, 543, 543, MoodPicture::HorizontalStripes, flat);
        EXPECT_EQ(rgbAt(none, 271, 181), colours[1].rgb() & 0xFFFFFF);
        EXPECT_EQ(rgbAt(none, 271, 182), colours[1].rgb() & 0xFFFFFF);
    }
}

TEST(SetPicture, SelectedRingGetsOuterAndInnerOutlines)
{
    // 7 colours at 98 by 98: unit 14, S = D = 98, step 7, drawn at its own size.
    const auto colours = distinct(7);
    const QRgb dark = MoodPicture::darkBevel().rgb() & 0xFFFFFF;
    const QRgb light = MoodPicture::lightBevel().rgb() & 0xFFFFFF;
    const QImage mid = draw(colours, 1, 98, 98, MoodPicture::Rectangles, false);
    const int y = 49;
    EXPECT_EQ(rgbAt(mid, 7, y), dark);   // outer edge of ring 1
    EXPECT_EQ(rgbAt(mid, 8, y), light);
    EXPECT_EQ(rgbAt(mid, 10, y), colours[1].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(mid, 12, y), light); // inner edge: light on the ring's side
    EXPECT_EQ(rgbAt(mid, 13, y), dark);
    EXPECT_EQ(rgbAt(mid, 14, y), colours[2].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(mid, 6, y), colours[0].rgb() & 0xFFFFFF);

    const QImage last = draw(colours, 6, 98, 98, MoodPicture::Rectangles, false);
    EXPECT_EQ(rgbAt(last, 42, y), dark);
    EXPECT_EQ(rgbAt(last, 43, y), light);
    EXPECT_EQ(rgbAt(last, 44, y), colours[6].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(last, 49, y), colours[6].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(last, 54, y), light);
    EXPECT_EQ(rgbAt(last, 55, y), dark);
    EXPECT_EQ(rgbAt(last, 41, y), colours[5].rgb() & 0xFFFFFF);

    const QImage flat = draw(colours, 1, 98, 98, MoodPicture::Rectangles, true);
    EXPECT_EQ(rgbAt(flat, 7, y), colours[1].rgb() & 0xFFFFFF);
    EXPECT_EQ(rgbAt(flat, 13, y), colours[1].rgb() & 0xFFFFFF);

    // The pie never outlines.
    const QImage pie = draw(colours, 0, 98, 98, MoodPicture::Pie, false);
    const QImage pieFlat = draw(colours, 0, 98, 98, MoodPicture::Pie, true);
    EXPECT_EQ(pie.copy(10, 10, 78, 78), pieFlat.copy(10, 10, 78, 78));
}

TEST(SetPicture, CheckerboardForAnEmptyCombination)
{
    const QRgb fill = MoodPicture::fillColor().rgb() & 0xFFFFFF;
    const QRgb light = MoodPicture::lightBevel().rgb() & 0xFFFFFF;
    // The same checkerboard in every view.
    for (int view = 0; view <= 4; ++view) {
        for (bool flat : {false, true}) {
            SCOPED_TRACE(view);
            const QImage img = draw({}, -1, 100, 50, view, flat);
            ASSERT_EQ(img.size(), QSize(100, 50));
            EXPECT_EQ(rgbAt(img, 4, 4), fill);
            EXPECT_EQ(rgbAt(img, 13, 4), light);
            EXPECT_EQ(rgbAt(img, 4, 13), light);
            EXPECT_EQ(rgbAt(img, 13, 13), fill);
            EXPECT_EQ(rgbAt(img, 94, 40), fill); // column 90 (even) fills rows 36..44
            EXPECT_EQ(rgbAt(img, 94, 47), light);
            EXPECT_EQ(alphaAt(img, 0, 0), flat ? 255 : 0);
            if (!flat) {
                EXPECT_EQ(img.pixel(50, 49), qRgb(0, 0, 0));
            }
        }
    }
}

} // namespace

namespace {

// The alpha of the rounded outline's mask as a full picture of w by h.
QImage outlineMask(int w, int h)
{
    QImage mask(w, h, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter p(&mask);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(0, 0, w, h), 4, 4);
    return mask;
}

TEST(SetPicture, MaskedAlikeToTheFullOutlineAtEverySize)
{
    // Every picture is opaque before masking, so its alpha is the mask's.
    const QSize sizes[] = {{1, 1}, {7, 30}, {15, 16}, {16, 16}, {17, 23}, {98, 98}, {414, 342}, {1046, 815}};
    for (const QSize& s : sizes) {
        const QImage mask = outlineMask(s.width(), s.height());
        for (int view : {MoodPicture::HorizontalStripes, MoodPicture::Pie}) {
            const QImage pic = draw(kFive, 1, s.width(), s.height(), view, false);
            int wrong = 0;
            for (int y = 0; y < s.height(); ++y)
                for (int x = 0; x < s.width(); ++x)
                    wrong += alphaAt(pic, x, y) != qAlpha(mask.pixel(x, y));
            EXPECT_EQ(wrong, 0) << s.width() << "x" << s.height() << " view " << view;
        }
    }
}

TEST(SetPicture, RedrawnInPlaceOnlyWhenUnshared)
{
    const auto seven = distinct(7);
    for (int view = 0; view <= 4; ++view) {
        QImage target;
        MoodPicture::drawInto(target, kFive, -1, 300, 200, view, false);
        const uchar* buffer = target.constBits();
        // Unshared and of the same size: drawn into the same buffer, as a fresh picture would be.
        MoodPicture::drawInto(target, seven, 2, 300, 200, view, false);
        EXPECT_EQ(target.constBits(), buffer) << view;
        EXPECT_EQ(target, draw(seven, 2, 300, 200, view, false)) << view;
        // Shared: the picture held elsewhere stays as it was.
        const QImage held = target;
        MoodPicture::drawInto(target, kFive, -1, 300, 200, view, true);
        EXPECT_EQ(held, draw(seven, 2, 300, 200, view, false)) << view;
        EXPECT_EQ(target, draw(kFive, -1, 300, 200, view, true)) << view;
    }
}

} // namespace
