// The hue, lightness and chroma range slider of the colour-range filter.
#include "controls/sliders/HLCDoubleSlider.h"
#include "controls/platform/Platform.h"
#include "control_events.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

qint64 g_now = 0;

using ctltest::sendMouse;

// One of the colour-range window's three sliders, with every event logged.
struct RangeSlider {
    HLCDoubleSlider s;
    std::vector<std::array<int, 3>> soft;
    std::vector<std::pair<int, int>> released;
    std::vector<std::string> log;

    RangeSlider(int type, int width, int max, bool middle = false)
    {
        s.resize(width, 30);
        s.HLCType = type;
        s.Minimum = 0;
        s.Maximum = max;
        s.hasMiddle = middle;
        s.knobColor = QColor(0x7F, 0x7F, 0x7F);
        QObject::connect(&s, &HLCDoubleSlider::SoftChanged, [this](int a, int b, int c) { soft.push_back({a, b, c}); });
        QObject::connect(&s, &HLCDoubleSlider::ValuesChanged, [this](int a, int b) {
            released.emplace_back(a, b);
            log.push_back("values");
        });
        QObject::connect(&s, &HLCDoubleSlider::Reversed,
                         [this](bool r) { log.push_back(r ? "reversed true" : "reversed false"); });
        s.open();
    }
    void press(int x) { sendMouse(&s, QEvent::MouseButtonPress, x, 5); }
    void drag(int x) { sendMouse(&s, QEvent::MouseMove, x, 5); }
    void release(int x) { sendMouse(&s, QEvent::MouseButtonRelease, x, 5); }
    // A drag of the knob whose edge is at `from` so that its edge lands at `to`.
    void dragKnob(int from, int to, bool lower)
    {
        const int off = lower ? -3 : 4; // the knob's centre lies 11/3 inside its edge
        press(from + off);
        drag(to + off);
        release(to + off);
    }
    QRgb pixel(int x, int y) const { return s.composedPicture().pixel(x, y); }
};

class HLCDoubleSliderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 500000;
        Platform::setClock([] { return g_now; });
        Platform::setKeyboardModifiers([this] { return mods; });
        QApplication::setDoubleClickInterval(400);
    }
    void TearDown() override { Platform::reset(); }
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

TEST_F(HLCDoubleSliderTest, OpensWithTheFullRange)
{
    struct Case {
        int type, width, max;
        std::array<int, 3> soft;
    };
    for (const Case c : {Case{0, 383, 360, {0, 180, 360}}, Case{1, 184, 100, {0, 50, 100}},
                         Case{2, 186, 135, {0, 67, 135}}}) {
        SCOPED_TRACE(c.type);
        RangeSlider r(c.type, c.width, c.max);
        EXPECT_EQ(r.s.height(), 22);
        EXPECT_EQ(r.soft, (std::vector<std::array<int, 3>>{c.soft}));
        EXPECT_EQ(r.s.lowerKnobX(), 12);
        EXPECT_EQ(r.s.upperKnobX(), c.width - 11);
        EXPECT_EQ(r.s.GetRangeAsString(), "0.." + QString::number(c.max));
    }
}

TEST_F(HLCDoubleSliderTest, PressOnThePivotTakesNoKnobAndReleaseReportsOldValues)
{
    RangeSlider r(0, 383, 360);
    r.press(192); // halfway between 12 and 372
    EXPECT_EQ(r.s.lowerKnobX(), 12);
    EXPECT_EQ(r.s.upperKnobX(), 372);
    r.drag(100);
    EXPECT_EQ(r.soft.size(), 1u); // no knob taken: drags do nothing
    r.release(100);
    EXPECT_EQ(r.released, (std::vector<std::pair<int, int>>{{0, 360}}));
}

TEST_F(HLCDoubleSliderTest, PressWithoutDragJumpsAndReturnsTheKnob)
{
    RangeSlider r(0, 383, 360);
    r.s.SetValues(60, 180, 300);
    r.press(100);
    EXPECT_EQ(r.s.lowerKnobX(), 103);
    EXPECT_EQ(r.s.lowerValue(), 60);
    r.release(100);
    EXPECT_EQ(r.s.lowerKnobX(), 72);
    EXPECT_EQ(r.released.back(), std::make_pair(60, 300));
}

TEST_F(HLCDoubleSliderTest, DragsStopAtTheStopsAndKnobsNeverCross)
{
    RangeSlider r(0, 383, 360);
    r.press(0);
    EXPECT_EQ(r.s.lowerKnobX(), 12);
    r.drag(-40);
    EXPECT_EQ(r.s.lowerValue(), 0);
    r.drag(400); // past the upper knob: the knobs meet
    EXPECT_EQ(r.s.lowerKnobX(), 372);
    EXPECT_EQ(r.s.lowerValue(), 360);
    r.release(400);
    r.s.SetValues(0, 180, 300);
    r.press(380);
    r.drag(600);
    EXPECT_EQ(r.s.upperKnobX(), 372);
    EXPECT_EQ(r.s.upperValue(), 360);
    r.release(600);
    EXPECT_LE(r.s.lowerKnobX(), r.s.upperKnobX());

    // Every drag event reports, also when nothing changed.
    const size_t before = r.soft.size();
    r.press(100);
    r.drag(100);
    r.drag(100);
    r.drag(100);
    EXPECT_EQ(r.soft.size(), before + 3);
    r.release(100);
}

TEST_F(HLCDoubleSliderTest, UntouchedKnobKeepsItsValueAcrossManyDrags)
{
    // 184-pixel lightness slider, dW 161: the lower value 33 snaps to P(33) = 65,
    // whose pixel reads back as 32. Dragging the other knob must leave it at 33.
    RangeSlider r(1, 184, 100);
    r.dragKnob(12, 66, true);
    ASSERT_EQ(r.s.lowerValue(), 33);
    ASSERT_EQ(r.s.lowerKnobX(), 65);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> upperPos(120, 173), lowerPos(12, 90);
    for (int i = 0; i < 40; ++i) {
        r.dragKnob(r.s.upperKnobX(), upperPos(rng), false);
        EXPECT_EQ(r.s.lowerValue(), 33) << i;
        EXPECT_EQ(r.soft.back()[0], 33) << i;
        EXPECT_EQ(r.released.back().first, 33) << i;
    }
    const int upper = r.s.upperValue();
    for (int i = 0; i < 40; ++i) {
        r.dragKnob(r.s.lowerKnobX(), lowerPos(rng), true);
        EXPECT_EQ(r.s.upperValue(), upper) << i;
    }
}

TEST_F(HLCDoubleSliderTest, OptionDragKeepsTheInterval)
{
    RangeSlider r(0, 383, 360);
    r.s.SetValues(60, 180, 120);
    ASSERT_EQ(r.s.lowerKnobX(), 72);
    ASSERT_EQ(r.s.upperKnobX(), 132);
    mods = Qt::AltModifier;
    r.press(69); // takes the lower knob, edge at 72
    mods = Qt::NoModifier; // only the state at the press counts
    r.drag(99);
    EXPECT_EQ(r.s.lowerKnobX(), 102);
    EXPECT_EQ(r.s.upperKnobX(), 162);
    EXPECT_EQ(r.soft.back(), (std::array<int, 3>{90, 180, 150}));
    r.drag(1000); // the pair stops when the upper knob reaches its stop
    EXPECT_EQ(r.s.upperKnobX(), 372);
    EXPECT_EQ(r.s.lowerKnobX(), 312);
    EXPECT_EQ(r.s.upperValue(), 360);
    EXPECT_EQ(r.s.lowerValue(), 300);
    r.release(1000);
    EXPECT_EQ(r.released.back(), std::make_pair(300, 360));

    mods = Qt::AltModifier;
    r.press(376); // the upper knob, dragged fully left
    r.drag(-100);
    EXPECT_EQ(r.s.lowerKnobX(), 12);
    EXPECT_EQ(r.s.upperKnobX(), 72);
    EXPECT_EQ(r.s.lowerValue(), 0);
    EXPECT_EQ(r.s.upperValue(), 60);
    r.release(-100);
}

TEST_F(HLCDoubleSliderTest, DoubleClickReversesTheHueRange)
{
    RangeSlider hue(0, 383, 360);
    hue.s.SetValues(60, 180, 300);
    hue.log.clear();
    for (int i = 0; i < 2; ++i) { // a double click on the pivot moves no knob
        g_now += 80;
        hue.press(192);
        hue.release(192);
    }
    EXPECT_EQ(hue.log, (std::vector<std::string>{"values", "reversed true", "values"}));
    EXPECT_TRUE(hue.s.reversed());
    EXPECT_EQ(hue.s.GetRangeAsString(), "300..60");
    EXPECT_EQ(hue.s.lowerValue(), 60);
    // The dim stripe along the bar's bottom now lies outside the knobs.
    EXPECT_LT(qAlpha(hue.pixel(40, 13)), 120);
    EXPECT_EQ(qAlpha(hue.pixel(192, 13)), 255);
    EXPECT_EQ(qAlpha(hue.pixel(378, 13)), 0); // nothing past the bar's end (374)

    g_now += 2000;
    for (int i = 0; i < 2; ++i) {
        g_now += 80;
        hue.press(192);
        hue.release(192);
    }
    EXPECT_EQ(hue.log.back(), "values");
    EXPECT_EQ(hue.log[hue.log.size() - 2], "reversed false");
    EXPECT_EQ(hue.s.GetRangeAsString(), "60..300");
    EXPECT_EQ(qAlpha(hue.pixel(40, 13)), 255);
    EXPECT_LT(qAlpha(hue.pixel(192, 13)), 120);

    RangeSlider light(1, 184, 100);
    light.log.clear();
    for (int i = 0; i < 2; ++i) {
        g_now += 80;
        light.press(92);
        light.release(92);
    }
    EXPECT_EQ(light.log, (std::vector<std::string>{"values", "values"}));
    EXPECT_EQ(light.s.GetRangeAsString(), "0..100");
}

TEST_F(HLCDoubleSliderTest, SetValuesWithMiddleKnob)
{
    RangeSlider r(-1, 123, 100, true); // dW 100: one pixel per value
    r.soft.clear();
    r.s.SetValues(10, 50, 90);
    EXPECT_EQ(r.soft, (std::vector<std::array<int, 3>>{{10, 50, 90}}));
    EXPECT_EQ(r.s.middleKnobX(), 62);
    EXPECT_EQ(r.s.lowerKnobX(), 22);
    EXPECT_EQ(r.s.upperKnobX(), 102);
    // The middle knob is the pivot and bounds both knobs.
    r.press(61);
    r.drag(200);
    EXPECT_EQ(r.s.lowerKnobX(), 62);
    EXPECT_EQ(r.s.lowerValue(), 50);
    r.release(200);
    r.s.SetValues(0, 50, 100);
    EXPECT_EQ(r.s.lowerKnobX(), 12);
    EXPECT_EQ(r.s.upperKnobX(), 112);
}

TEST_F(HLCDoubleSliderTest, TrackGradientsAndKnobShading)
{
    RangeSlider hue(0, 383, 360);
    // Row 12 lies in the fully shown part of the bar; one pixel per degree from x 12.
    const QColor red = QColor::fromRgb(hue.pixel(14, 12));
    const QColor green = QColor::fromRgb(hue.pixel(12 + 120, 12));
    const QColor blue = QColor::fromRgb(hue.pixel(12 + 240, 12));
    EXPECT_GT(red.red(), 150);
    EXPECT_LT(red.green(), 80);
    EXPECT_GT(green.green(), 150);
    EXPECT_LT(green.red(), 80);
    EXPECT_GT(blue.blue(), 150);
    EXPECT_LT(blue.green(), 80);
    // The bar's top rows show faded, nothing shows under it.
    EXPECT_LT(qAlpha(hue.pixel(100, 7)), 200);
    EXPECT_EQ(qAlpha(hue.pixel(100, 19)), 0);

    RangeSlider light(1, 184, 100);
    EXPECT_LT(qGray(light.pixel(20, 12)), 40);
    EXPECT_GT(qGray(light.pixel(165, 12)), 200);

    // Knob faces of #7F7F7F on a gradient track: row 0 is 131, row 11 (the tips) 175.
    EXPECT_EQ(light.pixel(8, 0), qRgb(131, 131, 131));
    EXPECT_EQ(light.pixel(12, 11), qRgb(175, 175, 175));
    EXPECT_EQ(light.pixel(176, 0), qRgb(131, 131, 131));
    EXPECT_EQ(qAlpha(light.pixel(0, 0)), 0); // left of the lower knob's 12 pixels (1..12)
}

TEST_F(HLCDoubleSliderTest, EmptyRangeOrNarrowControlGivesTheMinimum)
{
    struct Case {
        int width, min, max;
    };
    for (const Case c : {Case{184, 50, 50}, Case{184, 60, 40}, Case{20, 0, 100}}) {
        SCOPED_TRACE(testing::Message() << c.width << " " << c.min << ".." << c.max);
        HLCDoubleSlider s;
        s.resize(c.width, 22);
        s.Minimum = c.min;
        s.Maximum = c.max;
        s.hasMiddle = false;
        s.open();
        sendMouse(&s, QEvent::MouseButtonPress, 2, 5);
        sendMouse(&s, QEvent::MouseMove, 10, 5);
        sendMouse(&s, QEvent::MouseButtonRelease, 10, 5);
        EXPECT_EQ(s.lowerValue(), c.min);
        EXPECT_EQ(s.GetRangeAsString(), QString::number(c.min) + ".." + QString::number(c.max));
    }
}

} // namespace
