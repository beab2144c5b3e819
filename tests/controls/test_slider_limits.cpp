// The limits slider of the harmonies window's lightness and chroma panels.
#include "controls/sliders/doubleSlider.h"
#include "control_events.h"

#include <QApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <array>
#include <random>
#include <vector>

namespace {

using ctltest::sendMouse;

// limitsLight (LCType 0) or limitsChromas (LCType 1): 144 by 22, knob #414141.
struct LimitsSlider {
    doubleSlider s;
    std::vector<std::array<int, 3>> soft;
    std::vector<std::pair<int, int>> released;

    explicit LimitsSlider(int type, int width = 144)
    {
        s.resize(width, 22);
        s.LCType = type;
        s.knobColor = QColor(0x41, 0x41, 0x41);
        QObject::connect(&s, &doubleSlider::SoftChanged, [this](int a, int b, int c) { soft.push_back({a, b, c}); });
        QObject::connect(&s, &doubleSlider::ValuesChanged,
                         [this](int mid, int max) { released.emplace_back(mid, max); });
        s.open();
    }
    void press(int x) { sendMouse(&s, QEvent::MouseButtonPress, x, 5); }
    void drag(int x) { sendMouse(&s, QEvent::MouseMove, x, 5); }
    void release(int x) { sendMouse(&s, QEvent::MouseButtonRelease, x, 5); }
    void dragKnob(int from, int to, bool lower)
    {
        const int off = lower ? -3 : 4;
        press(from + off);
        drag(to + off);
        release(to + off);
    }
    QRgb pixel(int x, int y) const { return s.composedPicture().pixel(x, y); }
};

TEST(DoubleSliderTest, OpensOnItsScale)
{
    LimitsSlider light(0), chroma(1);
    EXPECT_EQ(light.soft, (std::vector<std::array<int, 3>>{{0, 50, 100}}));
    EXPECT_EQ(chroma.soft, (std::vector<std::array<int, 3>>{{0, 67, 135}}));
    EXPECT_EQ(light.s.lowerKnobX(), 12);
    EXPECT_EQ(light.s.upperKnobX(), 132);
    EXPECT_EQ(light.s.middleKnobX(), 73);
}

TEST(DoubleSliderTest, ReportsThreeValuesWhileDraggedAndMiddleAndUpperOnRelease)
{
    LimitsSlider light(0);
    light.s.SetValues(25, 50, 75);
    EXPECT_EQ(light.s.lowerKnobX(), 42);
    EXPECT_EQ(light.s.middleKnobX(), 73);
    EXPECT_EQ(light.s.upperKnobX(), 103);
    light.soft.clear();
    light.press(38);
    EXPECT_TRUE(light.soft.empty()); // a press changes no value
    light.drag(20);
    light.drag(20);
    ASSERT_EQ(light.soft.size(), 2u); // every drag event reports
    EXPECT_EQ(light.soft[0], (std::array<int, 3>{9, 50, 75})); // edge 23: (23 - 11) * 100 / 122
    EXPECT_EQ(light.soft[1], light.soft[0]);
    light.drag(-50);
    EXPECT_EQ(light.s.lowerKnobX(), 12);
    EXPECT_EQ(light.soft.back(), (std::array<int, 3>{0, 50, 75}));
    light.drag(200); // held at the middle knob
    EXPECT_EQ(light.s.lowerKnobX(), 73);
    light.release(200);
    EXPECT_EQ(light.released, (std::vector<std::pair<int, int>>{{50, 75}}));

    // The upper knob reaches exactly the top of the scale at its stop.
    light.press(120);
    light.drag(500);
    EXPECT_EQ(light.s.upperKnobX(), 132);
    EXPECT_EQ(light.s.upperValue(), 100);
    light.release(500);

    // The chroma scale's lower stop reads 1, not 0.
    LimitsSlider chroma(1);
    chroma.press(20);
    chroma.drag(-20);
    EXPECT_EQ(chroma.soft.back()[0], 1);
    chroma.drag(2000); // held at the middle knob
    chroma.release(2000);
    chroma.press(140);
    chroma.drag(2000);
    EXPECT_EQ(chroma.s.upperValue(), 135);
    chroma.release(2000);
}

TEST(DoubleSliderTest, PressSidesAroundTheMiddleKnob)
{
    LimitsSlider light(0);
    light.s.SetValues(50, 100, 100); // the middle knob at 134, past the upper stop 132
    EXPECT_EQ(light.s.middleKnobX(), 134);
    light.press(130);
    light.drag(133);
    EXPECT_EQ(light.s.upperValue(), 100); // the press took the lower knob
    light.release(133);

    LimitsSlider pivot(0);
    pivot.s.SetValues(20, 50, 80);
    pivot.press(73); // exactly on the middle knob: no knob
    pivot.drag(10);
    EXPECT_EQ(pivot.soft.size(), 2u); // opening and SetValues only
    pivot.release(10);
    EXPECT_EQ(pivot.released.back(), std::make_pair(50, 80));
    EXPECT_EQ(pivot.s.lowerValue(), 20);
}

TEST(DoubleSliderTest, UntouchedLimitsStayPutAcrossManyDrags)
{
    // SetValues(25, 50, 75): the upper knob at 103 would read back as 76, the
    // lower one at 42 as 25; only the dragged knob may change its value.
    LimitsSlider light(0);
    light.s.SetValues(25, 50, 75);
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> lowerPos(12, 73), upperPos(73, 132);
    for (int i = 0; i < 30; ++i) {
        light.dragKnob(light.s.lowerKnobX(), lowerPos(rng), true);
        EXPECT_EQ(light.s.upperValue(), 75) << i;
        EXPECT_EQ(light.soft.back()[2], 75) << i;
        EXPECT_EQ(light.released.back().second, 75) << i;
    }
    const int lower = light.s.lowerValue();
    for (int i = 0; i < 30; ++i) {
        light.dragKnob(light.s.upperKnobX(), upperPos(rng), false);
        EXPECT_EQ(light.s.lowerValue(), lower) << i;
        EXPECT_EQ(light.s.middleValue(), 50) << i;
    }
}

TEST(DoubleSliderTest, GrooveKnobsAndMiddleKnobPixels)
{
    LimitsSlider light(0);
    // Knob rows of #414141 towards 240: 78, 91, ... 221 at row 11.
    EXPECT_EQ(light.pixel(6, 0), qRgb(78, 78, 78));
    EXPECT_EQ(light.pixel(12, 11), qRgb(221, 221, 221));
    EXPECT_EQ(light.pixel(132, 11), qRgb(221, 221, 221));
    // The groove rows 8..13 from x 11 to 132, middle knob dot at (73, 17).
    EXPECT_EQ(qAlpha(light.pixel(40, 8)), 255);
    EXPECT_EQ(light.pixel(40, 8) & 0xFFFFFF, 0x7F7F7Fu);
    EXPECT_EQ(light.pixel(40, 12) & 0xFFFFFF, 0xD2D2D2u);
    EXPECT_EQ(qAlpha(light.pixel(40, 14)), 0);
    EXPECT_EQ(light.pixel(73, 17), qRgb(0xE5, 0xE5, 0xE5));
    EXPECT_EQ(qAlpha(light.pixel(73, 6)), 255);
    EXPECT_EQ(qAlpha(light.pixel(60, 3)), 0);
}

TEST(DoubleSliderTest, TooNarrowControlDoesNotDivideByZero)
{
    for (int width : {22, 23, 10}) {
        SCOPED_TRACE(width);
        LimitsSlider s(0, width);
        s.press(1);
        s.drag(-5);
        s.drag(40);
        s.release(40);
        EXPECT_EQ(s.released.size(), 1u);
    }
}

} // namespace
