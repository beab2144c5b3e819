// The harmony canvas: what it paints (probed where the geometry puts it), the
// halo of the highlighted colour, the report picture, and the pointer.
#include "controls/platform/Platform.h"
#include "controls/harmonies/harmoniesCanvas.h"

#include "control_events.h"

#include <QSignalSpy>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace HarmonyGeometry;
using ctltest::alphaAt;
using ctltest::rgbAt;

namespace {

// Saturated colours round the hue circle, none white, black or grey.
QList<QColor> palette(int n)
{
    // Hues step by 360 / n from 7 degrees, saturation cycles 200, 220, 240 and value alternates
    // 230 and 190: for n = 6, colour 1 has hue 67, saturation 220 and value 190.
    QList<QColor> list;
    for (int i = 0; i < n; ++i)
        list.push_back(QColor::fromHsv((i * 360 / n + 7) % 360, 200 + (i % 3) * 20, 230 - (i % 2) * 40));
    return list;
}

std::unique_ptr<harmoniesCanvas> makeCanvas(int hType, int colours, int startHue = 0, int startHarm = 0)
{
    // hType 0 gets a 192 square and the others 186; startHarm is set after open() and before Init,
    // which receives the colours and starting hue.
    auto c = std::make_unique<harmoniesCanvas>();
    c->hType = hType;
    const int side = hType == 0 ? 192 : 186;
    c->resize(side, side);
    c->open();
    c->startHarm = startHarm;
    c->Init(palette(colours), startHue);
    return c;
}

unsigned rgbOf(const QColor& c)
{
    return c.rgb() & 0xFFFFFFu;
}

QPoint pixelAt(const QPointF& p)
{
    // floor, not truncation, so negative coordinates round down: (-0.5, 3.7) gives (-1, 3).
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

int brightness(const QImage& img, QPoint p)
{
    return qGray(img.pixel(p));
}

// ---- Painting ---------------------------------------------------------------------

TEST(HarmonyCanvasDrawing, EachPetalCarriesItsColourAroundItsDirection)
{
    struct Case {
        int colours, startHue;
    };
    for (const Case& k : {Case{3, 100}, Case{6, 0}, Case{7, 45}, Case{13, 200}, Case{20, 77}}) {
        auto c = makeCanvas(0, k.colours, k.startHue);
        const Geometry& g = c->geometry();
        const QImage& img = c->picture();
        for (int i = 0; i < k.colours; ++i) {
            // Each petal is probed at its direction and 2.5 to either side, so a petal turned or
            // narrowed by that much fails.
            for (double off : {-2.5, 0.0, 2.5}) {
                // Inside the marker's distance, clear of the marker dot.
                const QPoint p = pixelAt(pointAt(g, petalDirection(g, i) + off, g.middleW - 26));
                EXPECT_EQ(rgbAt(img, p.x(), p.y()), rgbOf(c->theSamples()[i]))
                    << k.colours << " colours from " << k.startHue << ", petal " << i << " at " << off;
                EXPECT_EQ(alphaAt(img, p.x(), p.y()), 255);
            }
        }
        // The marker dot: black in the middle of its box, on petal 0.
        const QPoint m = g.markerBox.center();
        EXPECT_EQ(rgbAt(img, m.x() + 1, m.y() + 1), 0u) << k.colours;
        // Round: the corners show nothing.
        EXPECT_EQ(alphaAt(img, 3, 3), 0);
        EXPECT_EQ(alphaAt(img, 188, 188), 0);
    }
}

TEST(HarmonyCanvasDrawing, BandsLeftToRightWithTheMarkerUnderTheInputBand)
{
    // startHarm 3 of 7 puts the marker under band 3, the middle one, at (89, 174); each band's
    // centre column carries its colour at top, middle and bottom.
    auto c = makeCanvas(1, 7, 0, 3);
    const Geometry& g = c->geometry();
    const QImage& img = c->picture();
    for (int i = 0; i < 7; ++i) {
        const int x = static_cast<int>(bandSpan(g, i).centre());
        for (int y : {20, 93, 160})
            EXPECT_EQ(rgbAt(img, x, y), rgbOf(c->theSamples()[i])) << "band " << i << " y " << y;
    }
    EXPECT_EQ(g.markerBox.topLeft(), QPoint(89, 174));
    EXPECT_EQ(rgbAt(img, 93, 178), 0u);
    // Rounded corners show nothing, the edges between them do.
    EXPECT_EQ(alphaAt(img, 0, 0), 0);
    EXPECT_EQ(alphaAt(img, 185, 185), 0);
    EXPECT_EQ(alphaAt(img, 93, 1), 255);
}

TEST(HarmonyCanvasDrawing, TwoColoursSplitTheDiscWithColourZeroOnTheMarkersSide)
{
    struct Case {
        int startHue;
        QPoint side0, side1;
    };
    // startHue turns the split with the marker: at 0 colour 0 lies right, at 90 on top, at 210
    // lower left.
    for (const Case& k : {Case{0, {150, 96}, {40, 96}}, Case{90, {96, 40}, {96, 150}}, Case{210, {50, 120}, {140, 70}}}) {
        auto c = makeCanvas(0, 2, k.startHue);
        const QImage& img = c->picture();
        EXPECT_EQ(rgbAt(img, k.side0.x(), k.side0.y()), rgbOf(c->theSamples()[0])) << k.startHue;
        EXPECT_EQ(rgbAt(img, k.side1.x(), k.side1.y()), rgbOf(c->theSamples()[1])) << k.startHue;
        const QPoint m = c->geometry().markerBox.center();
        EXPECT_EQ(rgbAt(img, m.x() + 1, m.y() + 1), 0u) << k.startHue;
    }
}

TEST(HarmonyCanvasDrawing, BeforeColoursAndWithFewerThanTwoTheFigureIsEmpty)
{
    // -1 leaves Init uncalled; 0 and 1 colours are too few, and for both types the figure stays
    // white.
    for (int colours : {-1, 0, 1}) {
        for (int type : {0, 1}) {
            auto c = std::make_unique<harmoniesCanvas>();
            c->hType = type;
            c->resize(192, 192);
            c->open();
            if (colours >= 0)
                c->Init(palette(colours), 30);
            const QImage& img = c->picture();
            EXPECT_EQ(rgbAt(img, 96, 96), 0xFFFFFFu) << colours << " " << type;
            EXPECT_EQ(rgbAt(img, 60, 130), 0xFFFFFFu) << colours << " " << type;
            // Hovering finds nothing to draw a halo for, and the report picture is empty.
            ctltest::hover(c.get(), QPoint(150, 96));
            ctltest::hover(c.get(), QPoint(40, 96));
            EXPECT_EQ(rgbAt(c->picture(), 96, 96), 0xFFFFFFu);
            const QImage pdf = c->GetPDFPicture();
            // 576 is 3 × 192: both types are resized to 192 here, and the report is three times
            // the side, as 558 = 3 × 186 shows later.
            EXPECT_EQ(pdf.size(), QSize(576, 576));
            EXPECT_EQ(alphaAt(pdf, 288, 288), 0);
        }
    }
}

TEST(HarmonyCanvasDrawing, InitTwiceWithTheSameColoursGivesTheSamePicture)
{
    auto c = makeCanvas(0, 9, 123);
    const QImage first = c->picture();
    QSignalSpy count(c.get(), &harmoniesCanvas::NewMaximumScroll);
    QSignalSpy inited(c.get(), &harmoniesCanvas::Inited);
    // The same nine colours and hue again repaint an equal picture and emit NewMaximumScroll with
    // 9 and Inited once each.
    c->Init(palette(9), 123);
    EXPECT_EQ(c->picture(), first);
    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count[0][0].toInt(), 9);
    EXPECT_EQ(inited.count(), 1);
}

TEST(HarmonyCanvasDrawing, AFigureRedrawnOverAnEarlierOneEqualsAFreshOne)
{
    // The canvas keeps its figure and scratch pictures between colours: what it
    // shows after new colours or places must be what a new canvas shows.
    QList<QColor> changed = palette(7);
    changed[4] = QColor(20, 90, 160);
    const struct {
        int hType;
        QList<QColor> before, after;
        int hueBefore, hueAfter, harmBefore, harmAfter;
    } cases[] = {
        {0, palette(9), palette(9), 123, 200, 0, 0},
        {0, palette(9), palette(6), 123, 123, 0, 0},
        {0, palette(6), palette(2), 40, 40, 0, 0},
        {1, palette(7), palette(7), 0, 0, 3, 5},
        {2, palette(7), changed, 0, 0, 3, 3},
        {1, palette(7), palette(12), 0, 0, 3, 3},
    };
    // reused gets the earlier colours, a highlight on petal 1, then the later colours; fresh gets
    // only the later ones and then the highlight. Any stale scratch picture, or a highlight lost
    // in the second Init, shows as a difference on screen or in the report.
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.hType << " " << k.before.size() << " to " << k.after.size());
        auto reused = std::make_unique<harmoniesCanvas>();
        reused->hType = k.hType;
        const int side = k.hType == 0 ? 192 : 186;
        reused->resize(side, side);
        reused->open();
        reused->startHarm = k.harmBefore;
        reused->Init(k.before, k.hueBefore);
        reused->SetPetal(1);
        reused->startHarm = k.harmAfter;
        reused->Init(k.after, k.hueAfter);

        auto fresh = std::make_unique<harmoniesCanvas>();
        fresh->hType = k.hType;
        fresh->resize(side, side);
        fresh->open();
        fresh->startHarm = k.harmAfter;
        fresh->Init(k.after, k.hueAfter);
        fresh->SetPetal(1);
        EXPECT_EQ(reused->picture(), fresh->picture());
        EXPECT_EQ(reused->GetPDFPicture(), fresh->GetPDFPicture());
    }
}

// ---- The halo -----------------------------------------------------------------

// The first pixel along the arc at radius r, going from petal k's direction
// towards petal k + 1, that is no longer colour k.
QPoint petalEdge(const harmoniesCanvas& c, int k, double r)
{
    const Geometry& g = c.geometry();
    const QImage& img = c.picture();
    const unsigned colour = rgbOf(c.theSamples()[k]);
    // Steps 0.25 from petal k's direction toward petal k + 1's; (-1, -1) if every probe keeps
    // colour k.
    for (double a = petalDirection(g, k); a < petalDirection(g, k + 1); a += 0.25) {
        const QPoint p = pixelAt(pointAt(g, a, r));
        if (rgbAt(img, p.x(), p.y()) != colour)
            return p;
    }
    return QPoint(-1, -1);
}

TEST(HarmonyCanvasHalo, DarkensOnlyAroundTheHighlightedPetal)
{
    auto c = makeCanvas(0, 6, 0);
    const Geometry& g = c->geometry();
    const QPoint edge = petalEdge(*c, 2, 60);
    ASSERT_NE(edge, QPoint(-1, -1));
    // pointerAngle turns the edge pixel back into an angle, so the probe sits 2.5 past the edge
    // actually painted.
    const QPoint beyond = pixelAt(pointAt(g, pointerAngle(g, edge.x(), edge.y()) + 2.5, 60)); // in petal 3, near 2
    const QPoint otherEdge = petalEdge(*c, 4, 60);
    const QPoint centre2 = pixelAt(pointAt(g, petalDirection(g, 2), 60));
    const QImage plain = c->picture();

    c->SetPetal(2);
    const QImage halo = c->picture();
    c->SetPetal(2); // already highlighted: nothing is redrawn
    // QImage's cacheKey changes when an image is altered, so an equal key shows no repaint.
    EXPECT_EQ(c->picture().cacheKey(), halo.cacheKey());
    // Darker by more than 20 grey levels just past the edge, while petal 2's own centre and petal
    // 4's edge keep their pixels.
    EXPECT_LT(brightness(halo, beyond), brightness(plain, beyond) - 20);
    EXPECT_EQ(halo.pixel(centre2), plain.pixel(centre2)); // the colour itself stays sharp
    EXPECT_EQ(halo.pixel(otherEdge), plain.pixel(otherEdge));

    // -1 clears the highlight and restores the exact plain picture.
    c->SetPetal(-1);
    EXPECT_EQ(c->picture(), plain);
}

TEST(HarmonyCanvasHalo, DarkensOnlyAroundTheHighlightedBand)
{
    auto c = makeCanvas(2, 7, 0, 0);
    const Geometry& g = c->geometry();
    const QImage plain = c->picture();
    c->SetPetal(3);
    const QImage halo = c->picture();
    const int y = 90;
    const int right = static_cast<int>(bandSpan(g, 3).right);
    const int left = static_cast<int>(bandSpan(g, 3).left);
    // The halo falls 1 pixel right and 2 left of band 3 at row 90; band 3's centre and band 5 keep
    // their pixels.
    EXPECT_LT(brightness(halo, {right + 1, y}), brightness(plain, {right + 1, y}) - 20);
    EXPECT_LT(brightness(halo, {left - 2, y}), brightness(plain, {left - 2, y}) - 20);
    const int mid3 = static_cast<int>(bandSpan(g, 3).centre());
    const int mid5 = static_cast<int>(bandSpan(g, 5).right) - 2;
    EXPECT_EQ(halo.pixel(mid3, y), plain.pixel(mid3, y));
    EXPECT_EQ(halo.pixel(mid5, y), plain.pixel(mid5, y));
}

TEST(HarmonyCanvasHalo, TwoColoursShowNone)
{
    auto c = makeCanvas(0, 2, 30);
    const QImage plain = c->picture();
    ctltest::hover(c.get(), QPoint(96, 150));
    // Two colours still take a highlight index, but the picture stays plain.
    EXPECT_NE(c->highlighted(), -1);
    EXPECT_EQ(c->picture(), plain);
}

TEST(HarmonyCanvasHalo, SurvivesAnInitOfAsManyColoursAndIsDroppedWhenColoursGo)
{
    auto c = makeCanvas(0, 6, 0);
    c->SetPetal(5);
    const QImage halo = c->picture();
    c->Init(palette(6), 0);
    // The same count keeps highlight 5 and its halo through the Init.
    EXPECT_EQ(c->highlighted(), 5);
    EXPECT_EQ(c->picture(), halo);

    c->Init(palette(3), 0); // index 5 no longer exists
    EXPECT_EQ(c->highlighted(), -1);
    auto fresh = makeCanvas(0, 3, 0);
    EXPECT_EQ(c->picture(), fresh->picture());
}

// ---- The report picture -------------------------------------------------------------

TEST(HarmonyCanvasReport, FlowerThreeTimesLargerCutRound)
{
    auto c = makeCanvas(0, 6, 0);
    c->SetPetal(1); // no halo in the report
    const QImage pdf = c->GetPDFPicture();
    ASSERT_EQ(pdf.size(), QSize(576, 576));
    // The report is probed on a copy of the geometry with middleW set to 288, half of 576, at a
    // radius of 3 × 70 = 210.
    Geometry big = c->geometry();
    big.middleW = 288;
    for (int i = 0; i < 6; ++i) {
        const QPoint p = pixelAt(pointAt(big, petalDirection(big, i) + 2, 3 * 70));
        EXPECT_EQ(rgbAt(pdf, p.x(), p.y()), rgbOf(c->theSamples()[i])) << "petal " << i;
    }
    const QRect marker = report(c->geometry()).markerBox;
    EXPECT_EQ(marker.topLeft(), QPoint(528, 276));
    EXPECT_EQ(rgbAt(pdf, marker.center().x(), marker.center().y()), 0u);
    EXPECT_EQ(alphaAt(pdf, 10, 10), 0);
    EXPECT_EQ(alphaAt(pdf, 288, 288), 255);
    // A second call returns an equal picture.
    EXPECT_EQ(c->GetPDFPicture(), pdf);
}

TEST(HarmonyCanvasReport, BandsThreeTimesLargerAndSquare)
{
    auto c = makeCanvas(1, 7, 0, 3);
    const QImage pdf = c->GetPDFPicture();
    // 558 = 3 × 186.
    ASSERT_EQ(pdf.size(), QSize(558, 558));
    const Report r = report(c->geometry());
    for (int i = 0; i < 7; ++i) {
        const int x = static_cast<int>(reportBandSpan(c->geometry(), r, i).centre());
        EXPECT_EQ(rgbAt(pdf, x, 279), rgbOf(c->theSamples()[i])) << "band " << i;
    }
    // The drawing's last pixels are left out: band 6 reaches the right edge.
    EXPECT_EQ(rgbAt(pdf, 556, 279), rgbOf(c->theSamples()[6]));
    // The marker, 24 across at (int(u * 3 + (u - 24) / 2), K - 36), widened by K / v.
    EXPECT_EQ(r.markerBox, QRect(266, 522, 24, 24));
    // 278 × 558 / 553 is about 280.5, so column 280, at row 534, the middle of the marker box (522
    // + 12).
    EXPECT_EQ(rgbAt(pdf, static_cast<int>(278 * 558.0 / 553), 534), 0u);
    // Unlike the flower, the band report is opaque to its corners.
    EXPECT_EQ(alphaAt(pdf, 0, 0), 255);
    EXPECT_EQ(alphaAt(pdf, 557, 557), 255);
}

TEST(HarmonyCanvasReport, TwoColoursTurnedAsOnScreen)
{
    auto c = makeCanvas(0, 2, 90);
    const QImage pdf = c->GetPDFPicture();
    // At hue 90 colour 0 is on top and colour 1 below, as on screen; the marker box from (276, 24)
    // is black at (288, 36).
    EXPECT_EQ(rgbAt(pdf, 288, 120), rgbOf(c->theSamples()[0]));
    EXPECT_EQ(rgbAt(pdf, 288, 450), rgbOf(c->theSamples()[1]));
    EXPECT_EQ(report(c->geometry()).markerBox.topLeft(), QPoint(276, 24));
    EXPECT_EQ(rgbAt(pdf, 288, 36), 0u);
}

// ---- Pointer ------------------------------------------------------------------------

class HarmonyCanvasPointer : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The canvas's time and modifier queries read now and mods, so each test sets the time of
        // every release and whether Alt is held.
        Platform::setClock([this] { return now; });
        Platform::setKeyboardModifiers([this] { return mods; });
    }
    void releaseAt(QPoint p, qint64 at)
    {
        // Setting the clock first makes this click's release happen at the given time.
        now = at;
        ctltest::click(canvas.get(), p);
    }

    // Declared first, so it outlives canvas, now and mods, members being destroyed in reverse
    // order.
    Platform::ScopedFakes fakes;
    qint64 now = 100000;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    // Built fresh for every test; the double-click test replaces it per case.
    std::unique_ptr<harmoniesCanvas> canvas = makeCanvas(0, 6, 30);
};

TEST_F(HarmonyCanvasPointer, HoverReportsEachChangeOnceAndTheColour)
{
    QSignalSpy index(canvas.get(), &harmoniesCanvas::mouseOverIndex);
    QSignalSpy colour(canvas.get(), &harmoniesCanvas::OverColor);
    QSignalSpy angle(canvas.get(), &harmoniesCanvas::mouseOverAngle);
    std::vector<QString> order;
    QObject::connect(canvas.get(), &harmoniesCanvas::mouseOverIndex, [&](int) { order.push_back("index"); });
    QObject::connect(canvas.get(), &harmoniesCanvas::OverColor, [&](const QColor&) { order.push_back("colour"); });

    QSignalSpy limits(canvas.get(), &harmoniesCanvas::mouseOverLimits);
    ctltest::enter(canvas.get());
    ctltest::hover(canvas.get(), QPoint(96, 20)); // straight up: 90 degrees, colour 1
    ctltest::hover(canvas.get(), QPoint(97, 21)); // same colour
    ctltest::hover(canvas.get(), QPoint(170, 96)); // right: colour 0
    // Two index changes: the second hover stays on colour 1; mouseOverAngle and mouseOverLimits
    // fire on every move.
    ASSERT_EQ(index.count(), 2);
    EXPECT_EQ(index[0][0].toInt(), 1);
    EXPECT_EQ(index[1][0].toInt(), 0);
    EXPECT_EQ(colour[0][0].value<QColor>(), canvas->theSamples()[1]);
    EXPECT_EQ(angle.count(), 3);
    ASSERT_EQ(limits.count(), 3);
    // Straight up is 89.99996 degrees with the short degree factor.
    EXPECT_EQ(limits[0][0].toString(), QStringLiteral("the hue is  119\n\n89 : 60\n1"));
    // Each index change is followed by its colour.
    EXPECT_EQ(order, (std::vector<QString>{"index", "colour", "index", "colour"}));
    EXPECT_EQ(canvas->highlighted(), 0);
}

TEST_F(HarmonyCanvasPointer, LeavingTheAreaOrTheCanvasClearsTheHighlight)
{
    QSignalSpy index(canvas.get(), &harmoniesCanvas::mouseOverIndex);
    ctltest::enter(canvas.get());
    EXPECT_TRUE(canvas->isEntered());
    ctltest::hover(canvas.get(), QPoint(96, 20));
    // x = 0 is outside the hover area: cleared without telling the owner.
    ctltest::hover(canvas.get(), QPoint(0, 96));
    EXPECT_EQ(canvas->highlighted(), -1);
    EXPECT_EQ(index.count(), 1);

    ctltest::hover(canvas.get(), QPoint(96, 20));
    ctltest::leave(canvas.get());
    // Three: colour 1, colour 1 again after the silent clear, then -1 from leaving; a second leave
    // raises nothing.
    ASSERT_EQ(index.count(), 3);
    EXPECT_EQ(index[2][0].toInt(), -1);
    EXPECT_FALSE(canvas->isEntered());
    EXPECT_TRUE(canvas->isEnabled()); // a flag only: the canvas keeps hearing the mouse
    ctltest::leave(canvas.get());
    EXPECT_EQ(index.count(), 3);
}

TEST_F(HarmonyCanvasPointer, HoverBeforeAnyColoursFindsNothing)
{
    auto blank = std::make_unique<harmoniesCanvas>();
    blank->resize(192, 192);
    blank->open();
    QSignalSpy index(blank.get(), &harmoniesCanvas::mouseOverIndex);
    ctltest::hover(blank.get(), QPoint(96, 20));
    // No colours: a hover over a petal's place raises nothing.
    EXPECT_EQ(index.count(), 0);
    EXPECT_EQ(blank->highlighted(), -1);
}

TEST_F(HarmonyCanvasPointer, DoubleClickIsTwoReleasesCloseInTimeAndPlace)
{
    const int interval = Platform::doubleClickTime();
    struct Case {
        const char* what;
        QPoint second;
        qint64 after;
        bool isDouble;
    };
    // Two releases pair when no more than 5 pixels apart in each of x and y and at most the
    // double-click time apart; 6 pixels, one tick past the interval, or a second release outside
    // the canvas breaks the pair.
    const Case cases[] = {
        {"3 px, quick", {53, 53}, 10, true},
        {"5 px, at the interval", {55, 45}, interval, true},
        {"6 px in x", {56, 50}, 10, false},
        {"6 px in y", {50, 56}, 10, false},
        {"after the interval", {50, 50}, interval + 1, false},
        {"second release outside", {-2, 50}, 10, false},
    };
    for (const Case& k : cases) {
        // A fresh canvas per case, and now moved 10000 ahead, so the first release pairs with
        // nothing before it.
        canvas = makeCanvas(0, 6, 30);
        QSignalSpy dbl(canvas.get(), &harmoniesCanvas::PetalDoubleClicked);
        releaseAt({50, 50}, now += 10000);
        releaseAt(k.second, now + k.after);
        EXPECT_EQ(dbl.count(), k.isDouble ? 1 : 0) << k.what;
    }

    // A third quick click begins a new pair.
    canvas = makeCanvas(0, 6, 30);
    QSignalSpy dbl(canvas.get(), &harmoniesCanvas::PetalDoubleClicked);
    // Releases 1 and 2 pair; release 3 starts over instead of pairing with 2, and release 4
    // completes the second pair.
    releaseAt({50, 50}, now += 10000);
    releaseAt({51, 50}, now + 50);
    releaseAt({52, 50}, now + 50);
    EXPECT_EQ(dbl.count(), 1);
    releaseAt({52, 50}, now + 50);
    EXPECT_EQ(dbl.count(), 2);
}

TEST_F(HarmonyCanvasPointer, AltDragAsksForMoreOrFewerColours)
{
    QSignalSpy more(canvas.get(), &harmoniesCanvas::MoreHarmonies);
    QSignalSpy fewer(canvas.get(), &harmoniesCanvas::FewerHarmonies);
    canvas->SetPetal(2);
    mods = Qt::AltModifier;
    // With Alt a press clears the highlight and shows the horizontal resize cursor; the four drags
    // that follow raise MoreHarmonies twice, with 2 and 38, and FewerHarmonies once, with 1.
    ctltest::press(canvas.get(), {100, 90});
    EXPECT_EQ(canvas->highlighted(), -1);
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeHorCursor);
    ctltest::drag(canvas.get(), {112, 140}); // y plays no part
    ctltest::drag(canvas.get(), {111, 90});
    ctltest::drag(canvas.get(), {111, 20});
    ctltest::drag(canvas.get(), {300, 90}); // nor the canvas's bounds
    ASSERT_EQ(more.count(), 2);
    EXPECT_EQ(more[0][0].toInt(), 2);
    EXPECT_EQ(more[1][0].toInt(), 38);
    ASSERT_EQ(fewer.count(), 1);
    EXPECT_EQ(fewer[0][0].toInt(), 1);
    ctltest::release(canvas.get(), {300, 90});
    // The arrow returns on release.
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);

    // Without Alt a drag asks for nothing.
    mods = Qt::NoModifier;
    ctltest::press(canvas.get(), {100, 90});
    ctltest::drag(canvas.get(), {140, 90});
    ctltest::release(canvas.get(), {140, 90});
    EXPECT_EQ(more.count(), 2);
}

TEST_F(HarmonyCanvasPointer, AltMoveClearsTheHighlightUntilItIsLetGo)
{
    QSignalSpy index(canvas.get(), &harmoniesCanvas::mouseOverIndex);
    // Without Alt the first hover highlights colour 1 and raises one mouseOverIndex.
    ctltest::hover(canvas.get(), QPoint(96, 20));
    mods = Qt::AltModifier;
    // With Alt held a move clears the highlight silently and shows the resize cursor; once Alt is
    // up the next move brings back colour 1 and the arrow.
    ctltest::hover(canvas.get(), QPoint(96, 21));
    EXPECT_EQ(canvas->highlighted(), -1);
    EXPECT_EQ(canvas->cursor().shape(), Qt::SizeHorCursor);
    EXPECT_EQ(index.count(), 1);
    mods = Qt::NoModifier;
    ctltest::hover(canvas.get(), QPoint(96, 22));
    EXPECT_EQ(canvas->highlighted(), 1);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

} // namespace

// The gallery shows a flower with a highlighted petal and a band square.
std::vector<std::pair<QString, std::function<QWidget*()>>> harmonyGalleryControls()
{
    // Each entry builds its widget only when its function is called.
    std::vector<std::pair<QString, std::function<QWidget*()>>> list;
    list.emplace_back(QStringLiteral("harmoniesCanvas flower"), [] {
        auto c = makeCanvas(0, 7, 20);
        c->SetPetal(3);
        // release hands ownership to the caller, who must delete or parent the widget.
        return static_cast<QWidget*>(c.release());
    });
    list.emplace_back(QStringLiteral("bands"), [] {
        auto c = makeCanvas(1, 9, 0, 4);
        c->SetPetal(6);
        return static_cast<QWidget*>(c.release());
    });
    list.emplace_back(QStringLiteral("two colours"), [] { return static_cast<QWidget*>(makeCanvas(0, 2, 200).release()); });
    return list;
}
