// The horizontal slider: value mapping, assignment, drag, press-and-hold repeat.
#include "controls/sliders/hSlider.h"
#include "controls/sliders/sliderTimer.h"
#include "control_events.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

using ctltest::sendMouse;

// A slider configured by its owner's Initialize handler, as the windows do it.
struct HSliderFixture {
    hSlider s;
    // changes records ValueChanged values and actions records Action values, in the order they are
    // raised.
    std::vector<int> changes, actions;
    int idles = 0;

    HSliderFixture(int w, int h, int min, int max, int value, QColor knob = QColor(0x41, 0x41, 0x41))
    {
        s.resize(w, h);
        s.KnobColor = knob;
        // The Initialize handler is connected before open() so open() applies the range and start
        // value.
        QObject::connect(&s, &hSlider::Initialize, [=, this] {
            s.Max = max;
            s.Min = min;
            s.setValue(value);
        });
        s.open();
        // The recorders are connected after open(), so the events of the initial assignment are
        // not logged.
        QObject::connect(&s, &hSlider::ValueChanged, [this](int v) { changes.push_back(v); });
        QObject::connect(&s, &hSlider::Action, [this](int v) { actions.push_back(v); });
        QObject::connect(&s, &hSlider::Idle, [this] { ++idles; });
    }
    // Reads the slider's picture, not the screen, so the tests need no shown window.
    QRgb pixel(int x, int y) const { return s.picture().pixel(x, y); }
};

TEST(HSliderTest, HueStepSliderGeometry)
{
    // With a 122 px track and a 12 px knob, the knob's left edge runs from 0 at Min to 110 at Max
    // over 18 steps, about 6.1 px a step.
    HSliderFixture f(122, 16, 2, 20, 6);
    EXPECT_EQ(f.s.Value(), 6);
    f.s.setValue(2);
    EXPECT_EQ(f.s.knobLeft(), 0);
    f.s.setValue(20);
    EXPECT_EQ(f.s.knobLeft(), 110);

    // Groove rows 5..10 away from the knob: rim, then the inner shading.
    const unsigned rows[6] = {0x7F7F7F, 0x7F7F7F, 0x9A9A9A, 0xB6B6B6, 0xD2D2D2, 0x7F7F7F};
    // Pixels at x 40, one per row of the groove from 5 to 10.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(qAlpha(f.pixel(40, 5 + i)), 255);
        EXPECT_EQ(f.pixel(40, 5 + i) & 0xFFFFFF, rows[i]);
    }
    // The rows just above and below the groove are transparent.
    EXPECT_EQ(qAlpha(f.pixel(40, 4)), 0);
    EXPECT_EQ(qAlpha(f.pixel(40, 11)), 0);
    // The knob disc (110, 2, 12, 12) shows its rim colour left of centre and
    // lightens towards a point just below its centre.
    EXPECT_EQ(qAlpha(f.pixel(116, 8)), 255);
    EXPECT_GT(qRed(f.pixel(116, 8)), 170);
    EXPECT_LT(qRed(f.pixel(111, 8)), 110);
    EXPECT_EQ(qAlpha(f.pixel(116, 0)), 0);
}

TEST(HSliderTest, InitializeAssignmentRaisesEventsAndOutOfRangeIsIgnored)
{
    hSlider s;
    s.resize(122, 16);
    std::vector<std::string> log;
    QObject::connect(&s, &hSlider::ValueChanged, [&](int v) { log.push_back("changed " + std::to_string(v)); });
    QObject::connect(&s, &hSlider::Action, [&](int v) { log.push_back("action " + std::to_string(v)); });
    QObject::connect(&s, &hSlider::Initialize, [&] {
        s.Max = 20;
        s.Min = 2;
        s.setValue(6);
    });
    s.open();
    // open() raises ValueChanged and then Action for the value assigned inside Initialize.
    EXPECT_EQ(log, (std::vector<std::string>{"changed 6", "action 6"}));

    log.clear();
    // Values outside Min..Max are ignored and raise nothing.
    s.setValue(21);
    s.setValue(1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(s.Value(), 6);

    s.setValue(6); // the current value: Action only
    EXPECT_EQ(log, (std::vector<std::string>{"action 6"}));

    log.clear();
    s.setValueNoAction(9); // the call form raises no Action
    EXPECT_EQ(log, (std::vector<std::string>{"changed 9"}));
}

TEST(HSliderTest, HeldPressStepsWithTheRepeatTimeline)
{
    HSliderFixture f(122, 16, 2, 20, 10);
    sliderTimer* t = f.s.repeatTimer();
    ASSERT_NE(t, nullptr);
    f.changes.clear();
    f.actions.clear();

    // Value 10 puts the knob at 48, so x 13 lies left of it; the press steps one value toward the
    // pointer and starts the repeat timer at 250 ms.
    sendMouse(&f.s, QEvent::MouseButtonPress, 13, 8); // the value of x 13 is 4
    EXPECT_EQ(f.changes, std::vector<int>{9});
    EXPECT_EQ(f.s.knobLeft(), 48); // the first step does not move the knob
    EXPECT_TRUE(t->isActive());
    EXPECT_EQ(t->interval(), 250);

    // Each tick steps once; the period falls to 100 ms, then to 50 ms at the fifth repeat step.
    const int expectedValue[6] = {8, 7, 6, 5, 4, 4};
    const int expectedPeriod[6] = {100, 100, 100, 100, 50, 50};
    for (int i = 0; i < 6; ++i) {
        // Ticks are driven directly instead of waiting, so the timeline is checked step by step.
        t->Event_Action();
        EXPECT_EQ(f.s.Value(), expectedValue[i]) << i;
        EXPECT_EQ(t->interval(), expectedPeriod[i]) << i;
    }
    EXPECT_EQ(f.changes, (std::vector<int>{9, 8, 7, 6, 5, 4}));
    EXPECT_TRUE(t->isActive()); // idle until the release

    sendMouse(&f.s, QEvent::MouseButtonRelease, 13, 8);
    EXPECT_FALSE(t->isActive());
    // Only the release moves the knob to value 4: 110 / 18 * 2 = 12.2, truncated to 12.
    EXPECT_EQ(f.s.knobLeft(), static_cast<int>(110.0 / 18 * 2));
    EXPECT_EQ(f.actions, std::vector<int>{4});
    EXPECT_EQ(f.idles, 1);
}

TEST(HSliderTest, LongHoldRepeatsAtFiftyMillisecondsFromTheFifthStep)
{
    HSliderFixture f(122, 16, 2, 20, 2);
    sliderTimer* t = f.s.repeatTimer();
    // A press at the right end steps from 2 to 3; eight ticks raise it to 11.
    sendMouse(&f.s, QEvent::MouseButtonPress, 121, 8);
    EXPECT_EQ(f.s.Value(), 3);
    std::vector<int> periods;
    for (int i = 0; i < 8; ++i) {
        t->Event_Action();
        periods.push_back(t->interval());
    }
    EXPECT_EQ(periods, (std::vector<int>{100, 100, 100, 100, 50, 50, 50, 50}));
    EXPECT_EQ(f.s.Value(), 11);
    sendMouse(&f.s, QEvent::MouseButtonRelease, 121, 8);
}

TEST(HSliderTest, ShortenedTimerRunsTheRepeatOnItsOwn)
{
    HSliderFixture f(122, 16, 2, 20, 10);
    sliderTimer* t = f.s.repeatTimer();
    // Shortened intervals let the real timer run the whole repeat within the wait.
    t->firstInterval = 5;
    t->repeatInterval = 2;
    t->fastInterval = 1;
    f.changes.clear();
    sendMouse(&f.s, QEvent::MouseButtonPress, 13, 8);
    EXPECT_EQ(t->interval(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(f.s.Value(), 4, 5000);
    // The knob has reached the pointer: further ticks of the held button step nothing.
    QSignalSpy ticks(t, &QTimer::timeout);
    // At least three more ticks after value 4 is reached show that the held button steps no
    // further.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() >= 3; }, 5000));
    EXPECT_EQ(f.changes, (std::vector<int>{9, 8, 7, 6, 5, 4}));
    EXPECT_EQ(t->interval(), 1);
    sendMouse(&f.s, QEvent::MouseButtonRelease, 13, 8);
    EXPECT_EQ(f.actions.back(), 4);
}

TEST(HSliderTest, PressBesideKnobOnItsOwnValueStepsNothing)
{
    HSliderFixture f(122, 16, 2, 20, 10);
    f.changes.clear();
    f.actions.clear();
    sendMouse(&f.s, QEvent::MouseButtonPress, 50, 15); // below the knob's square, value 10
    // A tick while the pointer rests on the current value changes nothing, and the release still
    // raises Action.
    f.s.repeatTimer()->Event_Action();
    sendMouse(&f.s, QEvent::MouseButtonRelease, 50, 15);
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.actions, std::vector<int>{10});
    EXPECT_EQ(f.s.knobLeft(), 48);
}

TEST(HSliderTest, PressOnKnobTakesThePressedValueAndReleaseMovesTheKnob)
{
    HSliderFixture f(122, 16, 2, 20, 10);
    f.changes.clear();
    // The knob spans 48..59, so x 57 is on it; the press takes value 11 but leaves the knob at 48.
    sendMouse(&f.s, QEvent::MouseButtonPress, 57, 8); // 3 px right of the knob's centre
    EXPECT_EQ(f.s.Value(), 11);
    EXPECT_EQ(f.s.knobLeft(), 48);
    sendMouse(&f.s, QEvent::MouseButtonRelease, 57, 8);
    // The release shifts the knob by the pointer's 3 px offset, from 48 to 51.
    EXPECT_EQ(f.s.knobLeft(), 51);
    EXPECT_EQ(f.s.Value(), 11);
    EXPECT_EQ(f.actions.back(), 11);
    EXPECT_EQ(f.idles, 1);
}

TEST(HSliderTest, DragFollowsInJumpsAndStopsAtTheEnds)
{
    HSliderFixture f(155, 16, 75, 300, 220, QColor(0, 0, 0));
    const int k = f.s.knobLeft();
    // The knob is grabbed at its centre, 6 px from its left edge.
    sendMouse(&f.s, QEvent::MouseButtonPress, k + 6, 8);
    sendMouse(&f.s, QEvent::MouseMove, 12, 8);
    EXPECT_EQ(f.s.knobLeft(), 0);
    EXPECT_GT(f.s.Value(), 75); // the value at x 6 lies above Min
    sendMouse(&f.s, QEvent::MouseMove, 400, 8);
    // Moves past either end hold the knob at 0 or 143 (155 - 12) and the value at Max or Min.
    EXPECT_EQ(f.s.knobLeft(), 143);
    EXPECT_EQ(f.s.Value(), 300);
    sendMouse(&f.s, QEvent::MouseMove, -50, 8);
    EXPECT_EQ(f.s.Value(), 75);
    sendMouse(&f.s, QEvent::MouseButtonRelease, -50, 8);
    EXPECT_EQ(f.actions.back(), 75);
}

TEST(HSliderTest, KnobShadingSteps)
{
    // #414141 steps by 27 per disc, #000000 by 36; the innermost drawn disc is the lightest.
    HSliderFixture grey(122, 16, 2, 20, 2, QColor(0x41, 0x41, 0x41));
    HSliderFixture black(122, 16, 2, 20, 2, QColor(0, 0, 0));
    // The tolerance of 30 allows for where the sampled pixel falls among the drawn discs.
    EXPECT_NEAR(qRed(grey.pixel(6, 9)), 65 + 5 * 27, 30);
    EXPECT_NEAR(qRed(black.pixel(6, 9)), 5 * 36, 30);
    EXPECT_GT(qRed(grey.pixel(6, 9)), qRed(black.pixel(6, 9)));
}

TEST(HSliderTest, EmptyRangeOrShortTrackKeepsTheKnobAtItsStart)
{
    struct Case {
        int w, min, max;
    };
    // The cases are an empty range, Min above Max, and tracks of 10 and 12 px, no wider than the
    // 12 px knob.
    for (const Case c : {Case{122, 5, 5}, Case{122, 9, 4}, Case{10, 0, 10}, Case{12, 0, 10}}) {
        SCOPED_TRACE(testing::Message() << c.w << " " << c.min << ".." << c.max);
        hSlider s;
        s.resize(c.w, 16);
        s.Min = c.min;
        s.Max = c.max;
        s.open();
        EXPECT_EQ(s.knobLeft(), 0);
        EXPECT_EQ(s.Value(), c.min);
        s.setValue(c.max);
        sendMouse(&s, QEvent::MouseButtonPress, c.w - 1, 8);
        sendMouse(&s, QEvent::MouseMove, c.w + 30, 8);
        sendMouse(&s, QEvent::MouseButtonRelease, c.w + 30, 8);
        EXPECT_GE(s.knobLeft(), 0);
        // The knob must stay within 0..w-12, which is only 0 for the two short tracks.
        EXPECT_LE(s.knobLeft(), std::max(0, c.w - 12));
        if (c.max <= c.min) {
            EXPECT_EQ(s.Value(), c.min);
        }
    }
}

} // namespace
