// The vertical (pipette averaging) slider: odd values, press, drag, picture.
#include "controls/sliders/vSlider.h"
#include "control_events.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using ctltest::sendMouse;

// The pipette windows' averaging slider: 12 by 78, 1..11 in steps of 2.
struct AverageSlider {
    vSlider s;
    std::vector<std::string> log;

    explicit AverageSlider(int pageStep = 2, int min = 1, int max = 11)
    {
        s.resize(12, 78);
        s.Min = min;
        s.Max = max;
        s.PageStep = pageStep;
        s.KnobColor = QColor(0x7F, 0x7F, 0x7F);
        QObject::connect(&s, &vSlider::ValueChanged, [this](int v) { log.push_back("changed " + std::to_string(v)); });
        QObject::connect(&s, &vSlider::Working, [this] { log.push_back("working"); });
        QObject::connect(&s, &vSlider::Idle, [this] { log.push_back("idle"); });
        s.open();
    }
};

TEST(VSliderTest, OpensAtMinWithOneValueChanged)
{
    AverageSlider a;
    EXPECT_EQ(a.log, std::vector<std::string>{"changed 1"});
    EXPECT_EQ(a.s.Value(), 1);
    EXPECT_EQ(a.s.knobTop(), 0);
}

TEST(VSliderTest, TrackAndKnobPixels)
{
    AverageSlider a;
    const QImage& pic = a.s.picture();
    const QPalette pal = QApplication::palette();
    // Outlines over x 5..8, fill at x 6 and 7, the whole height; nothing beside.
    EXPECT_EQ(pic.pixelColor(5, 40).rgb(), pal.color(QPalette::Dark).rgb());
    EXPECT_EQ(pic.pixelColor(6, 40).rgb(), pal.color(QPalette::Button).rgb());
    EXPECT_EQ(pic.pixelColor(7, 40).rgb(), pal.color(QPalette::Button).rgb());
    EXPECT_EQ(pic.pixelColor(8, 40).rgb(), pal.color(QPalette::Light).rgb());
    EXPECT_EQ(qAlpha(pic.pixel(4, 40)), 0);
    EXPECT_EQ(qAlpha(pic.pixel(9, 40)), 0);
    // The knob (1, 0, 11, 11) at the value 1; at 11 it sits at (1, 67).
    EXPECT_EQ(qAlpha(pic.pixel(2, 5)), 255);
    a.s.setValue(11);
    EXPECT_EQ(a.s.knobTop(), 67);
    EXPECT_EQ(qAlpha(a.s.picture().pixel(2, 72)), 255);
    EXPECT_EQ(qAlpha(a.s.picture().pixel(2, 5)), 0);
}

TEST(VSliderTest, AssignmentSnapsToOddValuesAndIgnoresOutOfRange)
{
    struct Case {
        int assign;
        int stored;
        bool raised;
    };
    const Case cases[] = {{4, 5, true}, {11, 11, true}, {12, 11, false}, {0, 11, false}, {11, 11, true},
                          {2, 3, true}, {1, 1, true}, {6, 7, true}};
    AverageSlider a;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assign);
        a.log.clear();
        a.s.setValue(c.assign);
        EXPECT_EQ(a.s.Value(), c.stored);
        if (c.raised)
            EXPECT_EQ(a.log, std::vector<std::string>{"changed " + std::to_string(c.stored)});
        else
            EXPECT_TRUE(a.log.empty());
    }
}

TEST(VSliderTest, PressAndDragSnapToOddValues)
{
    // y / 6.7 + 1, then odd: y 0 → 1, y 7 → 2 → 3, y 14 → 3, y 21 → 4 → 5, y 67 and beyond → 11.
    struct Case {
        int y;
        int value;
    };
    for (const Case c : {Case{0, 1}, Case{7, 3}, Case{14, 3}, Case{21, 5}, Case{67, 11}, Case{77, 11}}) {
        SCOPED_TRACE(c.y);
        AverageSlider a;
        a.log.clear();
        sendMouse(&a.s, QEvent::MouseButtonPress, 0, c.y);
        EXPECT_EQ(a.s.Value(), c.value);
        EXPECT_EQ(a.log.back(), "working");
    }
    AverageSlider a;
    sendMouse(&a.s, QEvent::MouseButtonPress, 6, 30);
    sendMouse(&a.s, QEvent::MouseMove, 6, 300);
    EXPECT_EQ(a.s.Value(), 11);
    sendMouse(&a.s, QEvent::MouseMove, 6, -40);
    EXPECT_EQ(a.s.Value(), 1);
    a.log.clear();
    sendMouse(&a.s, QEvent::MouseButtonRelease, 6, -40);
    EXPECT_EQ(a.log, std::vector<std::string>{"idle"});
}

TEST(VSliderTest, PressOnKnobOrOnItsOwnValueKeepsTheValueButReports)
{
    AverageSlider a;
    a.s.setValue(5);
    const int top = a.s.knobTop();
    for (int x : {5, 0}) { // on the knob, then beside it level with its top edge
        a.log.clear();
        sendMouse(&a.s, QEvent::MouseButtonPress, x, top);
        EXPECT_EQ(a.log, (std::vector<std::string>{"changed 5", "working"}));
        sendMouse(&a.s, QEvent::MouseButtonRelease, x, top);
        EXPECT_EQ(a.log.back(), "idle");
    }
}

TEST(VSliderTest, StepsThatDoNotFitAndEmptyRangesStayInRange)
{
    // No grid for a PageStep of 0 or less.
    for (int step : {0, -2}) {
        AverageSlider a(step);
        a.s.setValue(4);
        EXPECT_EQ(a.s.Value(), 4);
        sendMouse(&a.s, QEvent::MouseButtonPress, 0, 14);
        EXPECT_EQ(a.s.Value(), 3);
    }
    // A grid of 4 on 1..11 would carry 11 to 13: held at the maximum.
    AverageSlider four(4);
    four.s.setValue(11);
    EXPECT_EQ(four.s.Value(), 11);
    four.s.setValue(10);
    EXPECT_EQ(four.s.Value(), 11);
    // An empty range keeps the knob at the top with the minimum value.
    AverageSlider empty(2, 3, 3);
    EXPECT_EQ(empty.s.knobTop(), 0);
    sendMouse(&empty.s, QEvent::MouseButtonPress, 0, 60);
    sendMouse(&empty.s, QEvent::MouseMove, 0, 70);
    EXPECT_EQ(empty.s.Value(), 3);
    EXPECT_EQ(empty.s.knobTop(), 0);
}

} // namespace
