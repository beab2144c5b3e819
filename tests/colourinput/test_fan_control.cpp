// The fan control: coming to rest, opening at the hovered petal one fold step
// per tick, the colour events, paging and small fans.
#include "colourinput/cvFanSelector.h"
#include "controls/platform/Platform.h"
#include "fan_fixture.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using FanSelector::cvFanSelector;
using fantest::chipPoint;
using fantest::FanOf;
using fantest::visibleChip;

// Each test gets a 320 by 252 control over a fan of twelve strips of seven colours. The faked
// cursor and buttons read the fixture's `mouse` and `buttons`, so every `CheckMouse` sees whatever
// the test last set.
class FanControl : public ::testing::Test {
protected:
    FanControl() : fan(12, 7)
    {
        control.setGeometry(0, 0, 320, 252);
        // The cursor is given in control coordinates and mapped to global here. The default (-1,
        // -1) lies outside the control, so nothing is hovered until a test moves it.
        Platform::setCursorPos([this] { return control.mapToGlobal(mouse); });
        Platform::setMouseButtons([this] { return buttons; });
    }

    // `ElasticTime` is set ahead of `Start`, and the rest test then finds 80 as `ActionTimer`'s
    // interval.
    void start(const Fan& f)
    {
        control.ElasticTime = 80;
        control.Start(f);
    }
    // Fold state of each petal: 3 is the rest state and 0 the fully opened one, as the opening
    // plan below shows.
    std::array<int, 12> states() const
    {
        std::array<int, 12> s{};
        for (int i = 0; i < 12; ++i)
            s[size_t(i)] = control.petal(i)->fCurrent;
        return s;
    }
    // Points the mouse at a chip of that petal that lies on top, and ticks.
    void hover(int petal, int ticks = 1)
    {
        // Chip positions depend on the petal's current fold, so the point is computed for the
        // state the petal is in now.
        const int state = control.petal(petal)->fCurrent;
        const int chip = visibleChip(control, petal, state, 6);
        // A failed `ASSERT` returns from `hover` before any tick, so a petal with no visible chip
        // never moves the mouse.
        ASSERT_GE(chip, 0) << "petal " << petal << " shows no chip";
        mouse = chipPoint(petal, state, chip, 6);
        for (int i = 0; i < ticks; ++i)
            control.CheckMouse();
    }
    // The alpha byte is masked off so pixels compare with `rgb() & 0xFFFFFF` of the strip colours.
    QRgb shown(QPoint p) const { return control.fanPicture().pixel(p) & 0xFFFFFFu; }

    // Members are destroyed in reverse order, so `control` goes before `fakes`, and the fakes
    // outlive every call the control makes.
    Platform::ScopedFakes fakes;
    FanOf fan;
    cvFanSelector control;
    QPoint mouse{-1, -1};
    Qt::MouseButtons buttons = Qt::NoButton;
};

TEST_F(FanControl, StartComesToRestWithoutColourEvents)
{
    // The spies are made before `Start`, so they record what `Start` itself emits.
    QSignalSpy petal(&control, &cvFanSelector::OverPetal);
    QSignalSpy over(&control, &cvFanSelector::OverColor);
    QSignalSpy clicked(&control, &cvFanSelector::ColorClicked);
    start(*fan.fan);
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), -1);
    EXPECT_EQ(over.size() + clicked.size(), 0);
    for (int s : states())
        EXPECT_EQ(s, 3);
    EXPECT_EQ(control.ActionTimer->interval(), 80);
    EXPECT_FALSE(control.ActionTimer->isActive());
    // The closed fan shows petal 0's chips on top, over the black background.
    for (int chip = 0; chip <= 6; ++chip)
        EXPECT_EQ(shown(chipPoint(0, 3, chip, 6)), fan.fan->Ranges[0].Colors[size_t(chip)].rgb() & 0xFFFFFFu);
    EXPECT_EQ(shown(QPoint(2, 2)), 0u);
    // White in the hit picture names no petal.
    EXPECT_EQ(control.hitPicture().pixel(2, 2) & 0xFFFFFFu, 0xFFFFFFu);
}

// Where a petal lies on top, the centres of its chips carry the chip colours.
TEST_F(FanControl, ChipCentresCarryTheirColours)
{
    start(*fan.fan);
    int checked = 0;
    for (int p = 0; p < 12; ++p)
        for (int chip = 0; chip <= 6; ++chip) {
            const QPoint at = chipPoint(p, 3, chip, 6);
            // Petals overlap; only chips where petal p's hit colour wins are on top and can be
            // checked.
            if ((control.hitPicture().pixel(at) & 0xFFFFFFu) != FanSelector::mColors[size_t(p)])
                continue;
            ++checked;
            EXPECT_EQ(shown(at), fan.fan->Ranges[size_t(p)].Colors[size_t(chip)].rgb() & 0xFFFFFFu)
                << "petal " << p << " chip " << chip;
        }
    // Requiring more than 24 checked chips keeps the loop from passing with next to nothing
    // compared.
    EXPECT_GT(checked, 12 * 2);
}

TEST_F(FanControl, OpeningPlan)
{
    struct Case {
        int hovered;
        std::array<int, 12> states;
    };
    // The hovered petal h stays at 3, while h-1, h-2 and h-3 open to 0, 1 and 2. For h = 2 only
    // petals 1 and 0 exist below it, giving 0 and 1. Hovering petal 0 or nothing leaves all at
    // rest.
    const Case cases[] = {
        {-1, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {0, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {1, {0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {2, {1, 0, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {11, {3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0, 3}},
    };
    for (const Case& c : cases)
        for (int p = 0; p < 12; ++p)
            EXPECT_EQ(FanGeometry::destination(p, c.hovered), c.states[size_t(p)]) << c.hovered << " " << p;
}

TEST_F(FanControl, HoverOpensOneFoldStepPerTick)
{
    start(*fan.fan);
    QSignalSpy petal(&control, &cvFanSelector::OverPetal);
    // Each tick moves every petal one state toward its destination. For petal 11, petals 8 to 10
    // first drop from 3 to 2, then 9 and 10 go on to 1 and 0 in the next two ticks.
    hover(11);
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), 11);
    EXPECT_EQ(control.openPetal(), 11);
    EXPECT_EQ(states(), (std::array<int, 12>{3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2, 3}));
    control.CheckMouse();
    control.CheckMouse();
    EXPECT_EQ(states(), (std::array<int, 12>{3, 3, 3, 3, 3, 3, 3, 3, 2, 1, 0, 3}));
    // Further ticks over the same petal emit no new `OverPetal`.
    EXPECT_EQ(petal.size(), 1);

    // From petal 5 to petal 7: one OverPetal, then one step per tick.
    hover(5, 3);
    // Three ticks were enough to close 8 to 10 again and to open 2 to 4 fully.
    ASSERT_EQ(states(), (std::array<int, 12>{3, 3, 2, 1, 0, 3, 3, 3, 3, 3, 3, 3}));
    petal.clear();
    hover(7);
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), 7);
    // The move to 7 retargets 6, 5 and 4 to 0, 1 and 2 and closes 2 and 3. From {2:2, 3:1, 4:0},
    // one tick gives 2→3, 3→2, 4→1, 5→2 and 6→2.
    EXPECT_EQ(states(), (std::array<int, 12>{3, 3, 3, 2, 1, 2, 2, 3, 3, 3, 3, 3}));
    control.CheckMouse();
    EXPECT_EQ(states(), (std::array<int, 12>{3, 3, 3, 3, 2, 1, 1, 3, 3, 3, 3, 3}));
    control.CheckMouse();
    EXPECT_EQ(states(), (std::array<int, 12>{3, 3, 3, 3, 2, 1, 0, 3, 3, 3, 3, 3}));
}

TEST_F(FanControl, ColourEventsEveryTickAndTheMark)
{
    start(*fan.fan);
    hover(3, 3);
    const int chip = control.selectedChip();
    ASSERT_GE(chip, 0);
    const QRgb colour = fan.fan->Ranges[3].Colors[size_t(chip)].rgb() & 0xFFFFFFu;
    QSignalSpy over(&control, &cvFanSelector::OverColor);
    QSignalSpy clicked(&control, &cvFanSelector::ColorClicked);
    control.CheckMouse();
    control.CheckMouse();
    // `OverColor` is emitted on every tick over a chip, not only when the chip changes. Its
    // arguments are the colour and then the chip.
    ASSERT_EQ(over.size(), 2);
    EXPECT_EQ(clicked.size(), 0);
    EXPECT_EQ(over[1][1].toInt(), chip);
    EXPECT_EQ(over[1][0].value<QColor>().rgb() & 0xFFFFFFu, colour);
    EXPECT_EQ(control.petal(3)->fSelection, chip);
    buttons = Qt::LeftButton;
    control.CheckMouse();
    control.CheckMouse();
    control.CheckMouse();
    // While the button is held, each tick emits `ColorClicked` instead of `OverColor`.
    ASSERT_EQ(clicked.size(), 3);
    EXPECT_EQ(over.size(), 2);
    EXPECT_EQ(clicked[2][1].toInt(), chip);
}

TEST_F(FanControl, BackgroundLinesAndGapsGiveNoChip)
{
    // Chip 3 of strip 0 is a gap.
    FanOf gappy(12, 7, {{0, 3}});
    start(*gappy.fan);
    QSignalSpy over(&control, &cvFanSelector::OverColor);
    // Between chips 1 and 2 of petal 0: the background column after chip 1's right line.
    const FanShape::PetalSize ps = FanShape::petalSize(320);
    // The first chip starts at 30 and is 15 wide, so its line is at 45, the background column at
    // 46 and the next chip at 47. The point 46.5 lies mid-column, halfway across the strip's
    // breadth.
    const QPointF bg = FanGeometry::stripToFan(QPointF(30 + 15 + 1.5, ps.breadth / 2.0), 0, 3, 320, 252);
    mouse = QPoint(int(bg.x()), int(bg.y()));
    control.CheckMouse();
    // The petal opens even though no chip is hit.
    ASSERT_EQ(control.openPetal(), 0);
    ASSERT_EQ(over.size(), 1);
    EXPECT_EQ(over[0][1].toInt(), -1);
    EXPECT_EQ(control.petal(0)->fSelection, -1);
    mouse = chipPoint(0, 3, 3, 6); // the gap
    control.CheckMouse();
    ASSERT_EQ(over.size(), 2);
    EXPECT_EQ(over[1][1].toInt(), -1);
    // A gap reports no chip but still sends the strip's background colour.
    EXPECT_EQ(over[1][0].value<QColor>().rgb() & 0xFFFFFFu, 0xF2F2F2u);
}

TEST_F(FanControl, LeavingOrAMouseOutsideClosesTheFan)
{
    start(*fan.fan);
    hover(6, 3);
    QSignalSpy petal(&control, &cvFanSelector::OverPetal);
    // The control is 320 wide, so x = 400 hits no picture.
    mouse = QPoint(400, 20); // outside the pictures: no petal
    control.CheckMouse();
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), -1);
    control.CheckMouse();
    // Petal 5 had opened to 0, so closing takes three ticks: this one and the two before it.
    control.CheckMouse();
    for (int s : states())
        EXPECT_EQ(s, 3);

    hover(6, 3);
    // The timer is started so the `Leave` below has to stop it.
    control.ActionTimer->start();
    petal.clear();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&control, &leave);
    EXPECT_FALSE(control.ActionTimer->isActive());
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), -1);
    for (int s : states())
        EXPECT_EQ(s, 3); // closed in one refresh
    EXPECT_EQ(control.petal(6)->fSelection, -1);
}

TEST_F(FanControl, ResetRangesShowsTheStripsFromTheNewStart)
{
    FanOf wide(30, 7);
    start(*wide.fan);
    // After `ShiftRight(5)`, `ResetRanges` redraws from strip 5. Petal 0 shows `Ranges[5]` and
    // petal 11 shows `Ranges[5 + 11]`.
    wide.fan->ShiftRight(5);
    QSignalSpy petal(&control, &cvFanSelector::OverPetal);
    control.ResetRanges(*wide.fan);
    ASSERT_EQ(petal.size(), 1);
    EXPECT_EQ(petal[0][0].toInt(), -1);
    for (int chip = 0; chip <= 6; ++chip)
        EXPECT_EQ(shown(chipPoint(0, 3, chip, 6)), wide.fan->Ranges[5].Colors[size_t(chip)].rgb() & 0xFFFFFFu);
    hover(11);
    const QPoint at = chipPoint(11, 3, visibleChip(control, 11, 3, 6), 6);
    EXPECT_EQ(shown(at), wide.fan->Ranges[16].Colors[size_t(control.selectedChip())].rgb() & 0xFFFFFFu);
}

// A fan of fewer than twelve strips fills only as many petals; one without
// strips shows the bare background and answers nothing.
TEST_F(FanControl, SmallFansDrawOnlyTheirStrips)
{
    // Four strips fill petals 0 to 3, and an empty fan shows no hit colour at all.
    for (int strips : {4, 0}) {
        SCOPED_TRACE(strips);
        FanOf small(strips, 7);
        start(*small.fan);
        EXPECT_EQ(control.visibleStrips(), strips);
        QSet<QRgb> hits;
        const QImage& m = control.hitPicture();
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                hits.insert(m.pixel(x, y) & 0xFFFFFFu);
        for (int p = 0; p < 12; ++p)
            EXPECT_EQ(hits.contains(FanSelector::mColors[size_t(p)]), p < strips) << p;
        QSignalSpy over(&control, &cvFanSelector::OverColor);
        mouse = chipPoint(8, 3, 6, 6); // where petal 8 would lie
        control.CheckMouse();
        EXPECT_EQ(control.openPetal(), -1);
        EXPECT_EQ(over.size(), 0);
        // Only a fan with strips has a petal to open.
        if (strips > 0) {
            hover(2, 3);
            EXPECT_EQ(control.openPetal(), 2);
        }
    }
}

} // namespace
