#include "controls/lists/VerticalScrollBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

void mouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButtons buttons)
{
    const QPointF p(x, y);
    QMouseEvent e(type, p, w->mapToGlobal(p), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void press(QWidget* w, int x, int y) { mouse(w, QEvent::MouseButtonPress, x, y, Qt::LeftButton); }
void drag(QWidget* w, int x, int y) { mouse(w, QEvent::MouseMove, x, y, Qt::LeftButton); }
void release(QWidget* w, int x, int y) { mouse(w, QEvent::MouseButtonRelease, x, y, Qt::NoButton); }

// A bar of 16 by 200 on a host, with the layout's values and a list of 110
// rows of which 10 fit a page.
struct Bar {
    QWidget host;
    VerticalScroll* bar;
    explicit Bar(int maximum = 100, int pageStep = 10, int h = 200)
    {
        bar = new VerticalScroll(&host);
        bar->setGeometry(0, 0, 16, h);
        bar->PageStep = pageStep;
        bar->setMaximum(maximum);
        bar->setValue(0);
        host.resize(40, h);
    }
    int h() const { return bar->height(); }
};

QRgb px(const VerticalScroll* b, int x, int y)
{
    return b->picture().pixel(x, y) & 0xFFFFFF;
}

TEST(VerticalScrollRepeat, TimelineOfAHeldArrow)
{
    Bar b;
    QSignalSpy spy(b.bar, &VerticalScroll::ValueChanged);
    press(b.bar, 8, b.h() - 9); // down arrow
    EXPECT_EQ(b.bar->Value(), 1);
    EXPECT_TRUE(b.bar->tmrScroll->isActive());
    EXPECT_EQ(b.bar->tmrScroll->interval(), 500);
    EXPECT_EQ(b.bar->pressedCell(), 4);

    b.bar->NextFrame(); // 500 ms later: single steps every 20 ms, PageStep of them
    EXPECT_EQ(b.bar->tmrScroll->interval(), 20);
    EXPECT_EQ(b.bar->Value(), 2);
    for (int i = 0; i < 10; ++i)
        b.bar->NextFrame();
    EXPECT_EQ(b.bar->Value(), 12);
    EXPECT_EQ(b.bar->tmrScroll->interval(), 20);

    b.bar->NextFrame(); // then triple steps every 5 ms
    EXPECT_EQ(b.bar->tmrScroll->interval(), 5);
    EXPECT_EQ(b.bar->Value(), 15);
    b.bar->NextFrame();
    EXPECT_EQ(b.bar->Value(), 18);

    // Within a page of the end the steps are single again.
    b.bar->setValue(89);
    spy.clear();
    b.bar->NextFrame();
    EXPECT_EQ(b.bar->Value(), 92);
    b.bar->NextFrame();
    EXPECT_EQ(b.bar->Value(), 93);

    release(b.bar, 8, b.h() - 9);
    EXPECT_FALSE(b.bar->tmrScroll->isActive());
    EXPECT_EQ(b.bar->tmrScroll->interval(), 500);
    EXPECT_EQ(b.bar->pressedCell(), -1);
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.last().at(0).toInt(), 93);
}

TEST(VerticalScrollRepeat, PageStepZeroSkipsTheSingleStepPhase)
{
    Bar b(100, 0);
    EXPECT_EQ(b.bar->knobSize(), 18);
    press(b.bar, 8, b.h() - 9);
    b.bar->NextFrame();
    EXPECT_EQ(b.bar->tmrScroll->interval(), 20);
    b.bar->NextFrame();
    EXPECT_EQ(b.bar->tmrScroll->interval(), 5);
    EXPECT_EQ(b.bar->Value(), 1 + 1 + 3);
    release(b.bar, 8, b.h() - 9);
}

TEST(VerticalScrollRepeat, UpArrowAtZeroStepsNothingButReportsAtRelease)
{
    Bar b;
    QSignalSpy spy(b.bar, &VerticalScroll::ValueChanged);
    press(b.bar, 8, b.h() - 27);
    EXPECT_TRUE(b.bar->tmrScroll->isActive());
    b.bar->NextFrame();
    b.bar->NextFrame();
    EXPECT_EQ(spy.count(), 0);
    release(b.bar, 8, b.h() - 27);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 0);
}

TEST(VerticalScrollRepeat, PageRunStopsWhenTheKnobReachesThePressRow)
{
    Bar b;
    // Track 200 - 37 - 18 = 145 rows for 100 positions; press near the end of the track.
    press(b.bar, 8, 150);
    EXPECT_EQ(b.bar->Value(), 10);
    for (int i = 0; i < 40 && b.bar->tmrScroll->isActive(); ++i)
        b.bar->NextFrame();
    EXPECT_FALSE(b.bar->tmrScroll->isActive());
    EXPECT_TRUE(b.bar->pageRunEnded());
    EXPECT_LT(b.bar->knobTop(), 150);
    EXPECT_GT(b.bar->knobTop() + b.bar->knobSize(), 150);
    const int v = b.bar->Value();
    drag(b.bar, 8, 20); // dragging after the run does nothing
    EXPECT_EQ(b.bar->Value(), v);
    release(b.bar, 8, 20);
    EXPECT_FALSE(b.bar->pageRunEnded());

    b.bar->setValue(95); // page down near the end lands exactly on the maximum
    press(b.bar, 8, b.bar->knobTop() + b.bar->knobSize() + 2);
    EXPECT_EQ(b.bar->Value(), 100);
    release(b.bar, 0, 0);
}

TEST(VerticalScrollDrag, DragPinsAtBothEndsAndLiveRefreshDecidesTheEvents)
{
    Bar b;
    QSignalSpy spy(b.bar, &VerticalScroll::ValueChanged);
    press(b.bar, 8, 5); // on the knob at the top
    drag(b.bar, 8, 40);
    EXPECT_GT(b.bar->Value(), 0);
    EXPECT_FALSE(spy.isEmpty());
    drag(b.bar, 8, 400);
    EXPECT_EQ(b.bar->Value(), 100);
    EXPECT_EQ(b.bar->knobTop(), b.h() - 37 - b.bar->knobSize());
    drag(b.bar, 8, -300);
    EXPECT_EQ(b.bar->Value(), 0);
    release(b.bar, 8, -300);

    b.bar->LiveRefresh = false;
    spy.clear();
    press(b.bar, 8, 5);
    drag(b.bar, 8, 60);
    drag(b.bar, 8, 80);
    EXPECT_EQ(spy.count(), 0);
    release(b.bar, 8, 80);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_GT(spy.at(0).at(0).toInt(), 0);

    // The wheel: towards the user moves the knob down, without events here.
    spy.clear();
    const int before = b.bar->Value();
    QWheelEvent wheel(QPointF(8, 50), b.bar->mapToGlobal(QPointF(8, 50)), QPoint(), QPoint(0, -120 * 5),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(b.bar, &wheel);
    EXPECT_GT(b.bar->Value(), before);
    EXPECT_EQ(spy.count(), 0);
}

TEST(VerticalScrollLimits, ZeroMaximumAndPageStepAndOutOfRangeValues)
{
    Bar b(0, 10);
    b.bar->Reset(0, 10);
    EXPECT_EQ(b.bar->knobSize(), b.h() - 42); // everything fits: a full-size knob
    EXPECT_EQ(b.bar->knobTop(), 0);
    press(b.bar, 8, b.h() - 9);
    b.bar->NextFrame();
    drag(b.bar, 8, 50);
    release(b.bar, 8, 50);
    EXPECT_EQ(b.bar->Value(), 0);
    press(b.bar, 8, 5); // the knob
    drag(b.bar, 8, 90);
    release(b.bar, 8, 90);
    EXPECT_EQ(b.bar->Value(), 0);

    QSignalSpy spy(b.bar, &VerticalScroll::ValueChanged);
    b.bar->setValue(-5);
    EXPECT_EQ(b.bar->Value(), 0);
    EXPECT_EQ(spy.last().at(0).toInt(), 0);

    b.bar->setMaximum(-3); // fewer rows than a page
    b.bar->setValue(7);
    EXPECT_EQ(b.bar->Value(), 0);

    b.bar->setMaximum(100);
    b.bar->setValue(500);
    EXPECT_EQ(b.bar->Value(), 100);
    EXPECT_EQ(spy.last().at(0).toInt(), 100);
    EXPECT_EQ(b.bar->knobTop(), b.h() - 37 - b.bar->knobSize());
    b.bar->setMaximum(40);
    EXPECT_LE(b.bar->Value(), 40);

    // A bar too short for its arrows still draws without dividing by zero.
    Bar tiny(100, 10, 30);
    EXPECT_GE(tiny.bar->knobSize(), 0);
    press(tiny.bar, 8, 3);
    drag(tiny.bar, 8, 9);
    release(tiny.bar, 8, 9);
}

TEST(VerticalScrollLimits, KnobSizeFollowsThePage)
{
    Bar b(20, 10, 200); // 163 * 10 / 20 = 81
    EXPECT_EQ(b.bar->knobSize(), 81);
    Bar big;
    big.bar->Reset(1, 100); // lowered to H - 42
    EXPECT_EQ(big.bar->knobSize(), 158);
}

TEST(VerticalScrollVisibility, HidesBelowPageStepMinusSix)
{
    Bar b(100, 10);
    QSignalSpy opened(b.bar, &VerticalScroll::Open);
    QSignalSpy reported(b.bar, &VerticalScroll::ValueChanged);
    b.host.show();
    EXPECT_EQ(opened.count(), 1); // opening reports the value once
    EXPECT_EQ(reported.count(), 1);
    QSignalSpy gone(b.bar, &VerticalScroll::IDontMakeSense);
    QSignalSpy back(b.bar, &VerticalScroll::IMakeSense);
    bool hiddenAtIMakeSense = false;
    QObject::connect(b.bar, &VerticalScroll::IMakeSense, [&] { hiddenAtIMakeSense = b.bar->isHidden(); });
    b.bar->setMaximum(3);
    EXPECT_TRUE(b.bar->isHidden());
    EXPECT_EQ(gone.count(), 1);
    b.bar->setMaximum(2);
    EXPECT_EQ(gone.count(), 1);
    b.bar->setMaximum(4);
    EXPECT_FALSE(b.bar->isHidden());
    EXPECT_EQ(back.count(), 1);
    EXPECT_TRUE(hiddenAtIMakeSense);
    b.bar->setMaximum(50);
    EXPECT_EQ(back.count(), 1);
}

TEST(VerticalScrollPaint, TrackKnobArrowsAndFrame)
{
    Bar b;
    const int h = b.h();
    EXPECT_EQ(px(b.bar, 0, 50), 0xCCCCCCu);               // frame
    EXPECT_EQ(px(b.bar, 14, 100), 0xF0F0F0u);             // track: 198 + 3 * 14
    EXPECT_EQ(px(b.bar, 1, 100), 0xC9C9C9u);
    EXPECT_EQ(px(b.bar, 5, 10), 0x323232u);               // knob at rest, column 5: +50
    EXPECT_EQ(px(b.bar, 1, 10), 0x141414u);               // column 1: +20
    EXPECT_EQ(px(b.bar, 13, 10), 0x000000u);              // knob colour itself
    EXPECT_EQ(px(b.bar, 5, h - 37), 0xBEBEBEu);           // separators
    EXPECT_EQ(px(b.bar, 5, h - 18), 0xBEBEBEu);
    EXPECT_EQ(px(b.bar, 5, h - 30), 0x323232u);           // up cell at rest
    EXPECT_EQ(px(b.bar, 8, h - 29), 0xAAAAAAu);           // tip of the up glyph
    EXPECT_EQ(px(b.bar, 8, h - 7), 0xAAAAAAu);            // tip of the down glyph

    press(b.bar, 8, h - 27);
    EXPECT_EQ(px(b.bar, 5, h - 32), 0x191919u);           // pressed cell: +25
    EXPECT_EQ(px(b.bar, 5, h - 5), 0x323232u);            // the other cell at rest
    EXPECT_EQ(px(b.bar, 8, h - 29), 0xFEFEFEu);           // pressed glyph
    release(b.bar, 8, h - 27);
    EXPECT_EQ(px(b.bar, 5, h - 32), 0x323232u);
}

} // namespace

namespace {

// The repeat timer itself drives the steps (periods shortened for the test).
TEST(VerticalScrollRepeat, HeldArrowRepeatsOnItsTimer)
{
    Bar b(100, 2);
    b.bar->periodFirst = 30;
    b.bar->periodRepeat = 5;
    b.bar->periodFast = 2;
    press(b.bar, 8, b.h() - 9);
    EXPECT_EQ(b.bar->tmrScroll->interval(), 30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.bar->Value() > 5; }, 5000));
    release(b.bar, 8, b.h() - 9);
    EXPECT_FALSE(b.bar->tmrScroll->isActive()) << "the release stops the repeat";
    EXPECT_EQ(b.bar->tmrScroll->interval(), 30);
}

} // namespace
