// The fan's shared tables, hit colours, fold and hit masks, the petal's
// positions and its chip layout.
#include "colourinput/FanGeometry.h"
#include "colourinput/FanPetal.h"
#include "colourinput/FanSelector.h"
#include "controls/pictures/AppPictures.h"
#include "data/ObjectExtends.h"
#include "fan_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

constexpr double kDeg = 57.2958;

// Written apart from the program: the angle of petal i in state s in whole
// degrees, and a clockwise turn on the screen (y down) by it.
int angleOf(int i, int s)
{
    const int offset[] = {30, 18, 9, 0};
    return (std::abs((360 - 18 * i) % 360) + offset[s]) % 360;
}

QPointF turn(QPointF p, int degrees)
{
    const double a = degrees / kDeg;
    return {p.x() * std::cos(a) - p.y() * std::sin(a), p.x() * std::sin(a) + p.y() * std::cos(a)};
}

// Inside a rectangle of l by b centred at 0 with corners rounded by radius r.
bool inRoundedRect(QPointF p, double l, double b, double r)
{
    const double x = std::abs(p.x()), y = std::abs(p.y());
    if (x > l / 2 || y > b / 2)
        return false;
    const double cx = l / 2 - r, cy = b / 2 - r;
    if (x <= cx || y <= cy)
        return true;
    return std::hypot(x - cx, y - cy) <= r;
}

class FanTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FanSelector::Init(); }
};

TEST_F(FanTables, DegreesUseTheFixedDivisor)
{
    EXPECT_NEAR(FanSelector::Radians[90], 1.5707957651, 1e-10);
    EXPECT_NEAR(FanSelector::Cosas[90], 5.6e-7, 0.1e-7);
    EXPECT_NEAR(FanSelector::Sinas[180], 1.12e-6, 0.02e-6);
    EXPECT_EQ(FanSelector::Sinas[0], 0.0);
    EXPECT_EQ(FanSelector::Cosas[0], 1.0);
    EXPECT_EQ(FanSelector::Radians[360], 0.0);
    EXPECT_EQ(FanSelector::Sinas[360], 0.0);
    EXPECT_EQ(FanSelector::Cosas[360], 0.0);
}

TEST_F(FanTables, HitColoursNamePetalsAndNothingElse)
{
    ASSERT_EQ(FanSelector::mColors.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(FanSelector::HitIndex(0xFF000000u | FanSelector::mColors[size_t(i)]), i);
    EXPECT_EQ(FanSelector::HitIndex(0xFFFFFFFFu), -1);
    EXPECT_EQ(FanSelector::HitIndex(0xFF000000u), -1);
    EXPECT_EQ(FanSelector::HitIndex(0xFF7F7F00u), 11);
    EXPECT_EQ(FanSelector::HitIndex(0xFF0000FEu), -1);
}

TEST_F(FanTables, InitTwiceBuildsNothingNew)
{
    const qint64 key = FanSelector::pMasks[0].cacheKey();
    FanSelector::Init();
    EXPECT_EQ(FanSelector::mColors.size(), 12u);
    ASSERT_EQ(FanSelector::pMasks.size(), 48u);
    EXPECT_EQ(FanSelector::pMasks[0].cacheKey(), key);
}

TEST_F(FanTables, FoldMasksComeFromThePictureStoreByName)
{
    EXPECT_EQ(FanShape::foldMaskName(5, 2), QStringLiteral("f0902"));
    EXPECT_EQ(FanShape::foldMaskName(0, 0), QStringLiteral("f0000"));
    EXPECT_EQ(FanShape::foldMaskName(11, 3), QStringLiteral("f1983"));
    EXPECT_EQ(FanSelector::GetXMask(5, 2).cacheKey(), AppPictures::get(QStringLiteral("f0902")).cacheKey());
    for (auto [p, s] : {std::pair{12, 0}, {0, 4}, {-1, 0}, {0, -1}})
        EXPECT_TRUE(FanSelector::GetXMask(p, s).isNull()) << p << "," << s;
    // Fold states at the same angle share one picture; other angles do not.
    for (int p = 1; p < 12; ++p) {
        EXPECT_EQ(FanSelector::GetXMask(p, 1).cacheKey(), FanSelector::GetXMask(p - 1, 3).cacheKey()) << p;
        EXPECT_NE(FanSelector::GetXMask(p, 0).cacheKey(), FanSelector::GetXMask(p - 1, 2).cacheKey()) << p;
    }
    EXPECT_NE(FanSelector::GetXMask(0, 1).cacheKey(), FanSelector::GetXMask(11, 3).cacheKey());
}

// Every hit mask is the petal's turned rounded strip in its hit colour: opaque
// in the middle and just inside the edges, transparent at the cut corners and
// just outside; and every pixel is exactly the hit colour or nothing.
TEST_F(FanTables, HitMasksAreTheTurnedStripInOneColour)
{
    const FanShape::PetalSize ps = FanShape::petalSize(320);
    ASSERT_EQ(FanSelector::pMasks.size(), 48u);
    const double l = ps.length, b = ps.breadth, c = ps.yw / 2;
    struct Probe {
        QPointF local;
        bool inside;
    };
    const Probe probes[] = {
        {{0, 0}, true},
        {{0, b / 2 - 1.5}, true},          {{0, b / 2 + 1.5}, false},
        {{-l / 4, -b / 2 + 1.5}, true},    {{-l / 4, -b / 2 - 1.5}, false},
        {{l / 2 - 1.5, 0}, true},          {{l / 2 + 1.5, 0}, false},
        {{-l / 2 + 1.5, 0}, true},         {{-l / 2 - 1.5, 0}, false},
        {{l / 2 - 1, b / 2 - 1}, false},   {{-l / 2 + 1, -b / 2 + 1}, false},
        {{l / 2 - 8, b / 2 - 2}, true},
    };
    for (int i = 0; i < 12; ++i)
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "petal " << i << " state " << s);
            const QImage& m = FanSelector::pMasks[size_t(4 * i + s)];
            ASSERT_EQ(m.size(), QSize(160, 160));
            const QRgb hit = 0xFF000000u | FanSelector::mColors[size_t(i)];
            for (const Probe& pr : probes) {
                ASSERT_EQ(inRoundedRect(pr.local, l, b, 8), pr.inside); // the probe itself
                const QPointF at = turn(pr.local, angleOf(i, s)) + QPointF(c, c);
                const QPoint px(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
                EXPECT_EQ(m.pixel(px), pr.inside ? hit : 0u) << pr.local.x() << "," << pr.local.y();
            }
            for (int y = 0; y < m.height(); ++y)
                for (int x = 0; x < m.width(); ++x) {
                    const QRgb v = m.pixel(x, y);
                    ASSERT_TRUE(v == 0u || v == hit) << x << "," << y;
                }
        }
}

TEST_F(FanTables, PetalAnglesAndMaskIndexes)
{
    struct Case {
        int petal;
        int angles[4];
    };
    const Case cases[] = {{0, {30, 18, 9, 0}}, {1, {12, 0, 351, 342}}, {11, {192, 180, 171, 162}}};
    for (const Case& c : cases) {
        FanSelector::Petal p(18 * c.petal, 320, 252);
        EXPECT_EQ(p.fIndex, c.petal);
        EXPECT_EQ(p.fIndex4, 4 * c.petal);
        for (int s = 0; s < 4; ++s) {
            EXPECT_EQ(FanShape::stateAngle(c.petal, s), c.angles[s]);
            EXPECT_EQ(p.mFolds[size_t(s)].cacheKey(), FanSelector::pMasks[size_t(4 * c.petal + s)].cacheKey());
        }
    }
}

// Every petal in every state turns about one pivot, checked with a turn
// written apart from the program: a turn the wrong way moves it by far.
TEST_F(FanTables, EveryPetalAndStateKeepsThePivot)
{
    FanSelector::Petal p0(0, 320, 252);
    EXPECT_NEAR(p0.w, 152, 1e-12);
    EXPECT_NEAR(p0.h, 52.8, 1e-12);
    EXPECT_NEAR(p0.yw, 160.9094, 1e-4);
    EXPECT_NEAR(p0.fX[3], 151.0906, 1e-4);
    EXPECT_NEAR(p0.fY[3], 111.0906, 1e-4);
    EXPECT_EQ(FanGeometry::foldOrigin(0, 3, 320, 252), QPoint(151, 111));

    const double l = 152, b = 52; // the strip picture's whole size
    const QPointF pivot(320 - p0.yw / 2 - l / 2 - 4, 252 - p0.yw / 2 - b / 2 + 24);
    EXPECT_NEAR(pivot.x(), 159.5, 0.1);
    EXPECT_NEAR(pivot.y(), 169.5, 0.1);
    for (int i = 0; i < 12; ++i) {
        FanSelector::Petal p(18 * i, 320, 252);
        for (int s = 0; s < 4; ++s) {
            SCOPED_TRACE(testing::Message() << "petal " << i << " state " << s);
            const QPointF centre(p.fX[size_t(s)] + p.mx, p.fY[size_t(s)] + p.my);
            const QPointF at = centre + turn(QPointF(4 - l / 2, 4 - b / 2), angleOf(i, s));
            EXPECT_NEAR(at.x(), pivot.x(), 1e-6);
            EXPECT_NEAR(at.y(), pivot.y(), 1e-6);
            // The geometry the control draws and hit-tests with: at whole pixels.
            const QPointF g = FanGeometry::stripToFan(QPointF(4, 4), i, s, 320, 252);
            EXPECT_NEAR(g.x(), pivot.x(), 1.0);
            EXPECT_NEAR(g.y(), pivot.y(), 1.0);
            const QPointF back = FanGeometry::fanToStrip(g, i, s, 320, 252);
            EXPECT_NEAR(back.x(), 4, 1e-9);
            EXPECT_NEAR(back.y(), 4, 1e-9);
        }
    }
    // At rest, petal 5 points straight up from the pivot and petal 10 to the left.
    const QPointF up = FanGeometry::stripToFan(QPointF(140, 4), 5, 3, 320, 252);
    EXPECT_NEAR(up.x(), pivot.x(), 1.0);
    EXPECT_LT(up.y(), pivot.y() - 130);
    const QPointF left = FanGeometry::stripToFan(QPointF(140, 4), 10, 3, 320, 252);
    EXPECT_LT(left.x(), pivot.x() - 130);
}

TEST(FanChips, LayoutOfTheStrip)
{
    struct Case {
        int count;
        int g;
    };
    for (const Case& c : {Case{6, 15}, Case{0, 117}, Case{-1, 0}, Case{60, 0}})
        EXPECT_EQ(FanGeometry::chipWidth(152, c.count), c.g) << c.count;
    const int lefts[] = {30, 47, 64, 81, 98, 115, 132};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(FanGeometry::chipLeft(i, 15), lefts[i]);

    const FanShape::PetalSize ps = FanShape::petalSize(320);
    struct Hit {
        double x;
        int chip;
    };
    // A chip's rectangle holds it; the pixel after its right line and the
    // background before the first chip do not.
    for (const Hit& h : {Hit{64, 2}, Hit{78.9, 2}, Hit{79, -1}, Hit{80.5, -1}, Hit{81, 3}, Hit{29.5, -1},
                         Hit{146.9, 6}, Hit{149, -1}})
        EXPECT_EQ(FanGeometry::chipAt(QPointF(h.x, 20), 6, ps), h.chip) << h.x;
    EXPECT_EQ(FanGeometry::chipAt(QPointF(70, -0.5), 6, ps), -1);
    EXPECT_EQ(FanGeometry::chipAt(QPointF(70, 52), 6, ps), -1);
    EXPECT_EQ(FanGeometry::chipAt(QPointF(70, 20), 60, ps), -1); // chips too narrow to draw
}

// The strip picture: chips with their lines, a gap showing the background,
// the frame of a marked chip; long strips without room for chips draw none.
TEST_F(FanTables, StripPictureAndMark)
{
    fantest::FanOf f(1, 7, {{0, 4}});
    const ColorRange& r = f.fan->Ranges[0];
    FanSelector::Petal p(0, 320, 252);
    p.UpdateFolds(r);
    const QImage& s = p.myPetal;
    ASSERT_EQ(s.size(), QSize(152, 52));
    const auto at = [](const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; };
    const QRgb chip2 = r.Colors[2].rgb() & 0xFFFFFFu;
    EXPECT_EQ(at(s, 64, 20), 0xC1C1C1u);
    EXPECT_EQ(at(s, 65, 20), chip2);
    EXPECT_EQ(at(s, 78, 20), chip2);
    EXPECT_EQ(at(s, 79, 20), 0xC1C1C1u);
    EXPECT_EQ(at(s, 80, 20), 0xF2F2F2u);
    EXPECT_EQ(at(s, 105, 20), 0xF2F2F2u); // chip 4 is a gap
    EXPECT_EQ(at(s, 98, 20), 0xF2F2F2u);  // ... without lines
    EXPECT_EQ(qAlpha(s.pixel(0, 0)), 0);  // rounded corner
    EXPECT_EQ(qAlpha(s.pixel(76, 26)), 255);

    p.SetSelection(2);
    EXPECT_EQ(at(p.mySelection, 63, 20), 0xFF5100u);
    EXPECT_EQ(at(p.mySelection, 64, 20), 0xFF5100u);
    EXPECT_EQ(at(p.mySelection, 78, 20), 0xFF5100u);
    EXPECT_EQ(at(p.mySelection, 79, 20), 0xFF5100u);
    EXPECT_EQ(at(p.mySelection, 70, 20), chip2);
    EXPECT_EQ(at(p.mySelection, 62, 20), 0xC1C1C1u); // the next chip's line stays
    const QImage marked = p.fFolds[3];
    EXPECT_NE(marked, p.noSelection);
    p.SetSelection(-1);
    EXPECT_EQ(p.fFolds[3], p.noSelection);

    // Sixty-one chips leave no room: only the background and the outline.
    fantest::FanOf longStrip(1, 61);
    FanSelector::Petal q(0, 320, 252);
    q.UpdateFolds(longStrip.fan->Ranges[0]);
    for (int x = 30; x < 145; x += 5)
        EXPECT_EQ(at(q.myPetal, x, 26), 0xF2F2F2u) << x;
    q.SetSelection(3); // no chip to frame; nothing breaks
}

TEST_F(FanTables, FoldStepsOneStatePerDraw)
{
    fantest::FanOf f(1, 3);
    FanSelector::Petal p(18 * 4, 320, 252);
    p.UpdateFolds(f.fan->Ranges[0]);
    QImage a(320, 252, QImage::Format_ARGB32_Premultiplied), b(320, 252, QImage::Format_RGB32);
    QPainter fan(&a), hit(&b);
    const auto step = [&] {
        p.DrawTo(fan, hit);
        return std::pair{p.fCurrent, p.isDrawed};
    };
    p.SetDestination(3);
    EXPECT_EQ(step(), (std::pair{3, false}));
    EXPECT_EQ(step(), (std::pair{3, true}));
    p.SetDestination(0);
    EXPECT_EQ(step(), (std::pair{2, false}));
    EXPECT_EQ(step(), (std::pair{1, false}));
    p.SetDestination(3); // reverses half-way
    EXPECT_EQ(step(), (std::pair{2, false}));
    EXPECT_EQ(step(), (std::pair{3, false}));
    EXPECT_EQ(step(), (std::pair{3, true}));
}

} // namespace
