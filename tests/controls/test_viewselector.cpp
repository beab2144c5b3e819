// The harmony view selector: how many views the screen allows, and the toggles.
#include "control_events.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/harmonieViewSelector.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <array>
#include <memory>
#include <vector>

namespace {

using Flags = std::array<bool, 4>;

struct Selector {
    harmonieViewSelector s;
    std::vector<Flags> updates;

    explicit Selector(int screenWidth)
    {
        Platform::setScreenSize([screenWidth] { return QSize(screenWidth, 768); });
        QObject::connect(&s, &harmonieViewSelector::UpdateViews,
                         [this](bool a, bool b, bool c, bool d) { updates.push_back({a, b, c, d}); });
        s.open();
        Platform::reset();
    }
    void click(int view) { ctltest::click(s.views()[view], QPoint(20, 20)); }
    std::array<bool, 3> pressed() const
    {
        return {s.views()[0]->IsPressed(), s.views()[1]->IsPressed(), s.views()[2]->IsPressed()};
    }
};

TEST(HarmonieViewSelectorTest, ScreenWidthDecidesHowManyViewsOpen)
{
    struct Case {
        int width;
        int maxGroup;
    };
    // Every width gives one to three views, the thresholds themselves included.
    const Case cases[] = {{320, 1}, {465, 1}, {466, 1}, {675, 1}, {676, 2}, {677, 2}, {800, 2},
                          {886, 2}, {887, 3}, {888, 3}, {1024, 3}, {0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Selector sel(c.width);
        EXPECT_EQ(sel.s.maxGroup, c.maxGroup);
        EXPECT_EQ(sel.s.lastActivated, c.maxGroup - 1);
        EXPECT_EQ(sel.s.activeViews, c.maxGroup);
        const Flags expected = {c.maxGroup >= 1, c.maxGroup >= 2, c.maxGroup >= 3, false};
        ASSERT_EQ(sel.updates.size(), 1u);
        EXPECT_EQ(sel.updates[0], expected);
        EXPECT_EQ(sel.pressed(), (std::array<bool, 3>{expected[0], expected[1], expected[2]}));
        // A press on a released view always finds a view to give way.
        for (int v = 0; v < 3; ++v)
            sel.click(v);
        EXPECT_GE(sel.s.activeViews, 1);
        EXPECT_LE(sel.s.activeViews, c.maxGroup);
    }
}

TEST(HarmonieViewSelectorTest, ButtonsAreTheThreeViewToggles)
{
    Selector sel(1024);
    EXPECT_EQ(sel.s.size(), QSize(215, 42));
    const int lefts[3] = {1, 87, 174};
    const char* captions[3] = {"Komplementärkontrast", "Helligkeitsvariation", "Sättigungsvariation"};
    for (int i = 0; i < 3; ++i) {
        const GUIButton* b = sel.s.views()[i];
        EXPECT_EQ(b->geometry(), QRect(lefts[i], 1, 40, 40));
        EXPECT_EQ(b->Caption, QString::fromUtf8(captions[i]));
        EXPECT_TRUE(b->Toggles);
        EXPECT_FALSE(b->mIconU.isNull());
        EXPECT_EQ(b->ColorFace, QApplication::palette().color(QPalette::Window));
    }
}

TEST(HarmonieViewSelectorTest, TwoViewsReplaceTheOneSwitchedOnLast)
{
    Selector sel(800);
    sel.click(2); // chroma: lightness gives way
    EXPECT_EQ(sel.updates.back(), (Flags{true, false, true, false}));
    EXPECT_EQ(sel.pressed(), (std::array<bool, 3>{true, false, true}));
    sel.click(1); // lightness: chroma gives way, hue stays
    EXPECT_EQ(sel.updates.back(), (Flags{true, true, false, false}));
    EXPECT_EQ(sel.pressed(), (std::array<bool, 3>{true, true, false}));
    EXPECT_EQ(sel.s.lastActivated, 1);
    EXPECT_EQ(sel.s.activeViews, 2);
    // Pressed views show the dark toggle face, the released one the window's fill.
    EXPECT_EQ(sel.s.views()[1]->FaceColour(), QColor(0x25, 0x25, 0x25));
    EXPECT_EQ(sel.s.views()[2]->FaceColour(), QApplication::palette().color(QPalette::Window));
}

TEST(HarmonieViewSelectorTest, OneViewBehavesAsRadioButtons)
{
    Selector sel(640);
    sel.click(1);
    EXPECT_EQ(sel.updates.back(), (Flags{false, true, false, false}));
    EXPECT_EQ(sel.pressed(), (std::array<bool, 3>{false, true, false}));
    sel.click(1); // the only view on cannot be released
    EXPECT_EQ(sel.updates.size(), 3u);
    EXPECT_EQ(sel.updates.back(), (Flags{false, true, false, false}));
    EXPECT_TRUE(sel.s.views()[1]->IsPressed());
}

TEST(HarmonieViewSelectorTest, ThreeViewsReleaseDownToOne)
{
    Selector sel(1024);
    sel.click(0);
    sel.click(2);
    EXPECT_EQ(sel.updates.back(), (Flags{false, true, false, false}));
    sel.click(1); // the last one stays
    EXPECT_EQ(sel.updates.back(), (Flags{false, true, false, false}));
    EXPECT_TRUE(sel.s.views()[1]->IsPressed());
    sel.click(2); // a released view comes back without switching another off
    EXPECT_EQ(sel.updates.back(), (Flags{false, true, true, false}));
    EXPECT_EQ(sel.pressed(), (std::array<bool, 3>{false, true, true}));
}

TEST(HarmonieViewSelectorTest, SetViewShowsPressedWithoutUpdate)
{
    Selector sel(640);
    sel.s.SetView(2);
    EXPECT_TRUE(sel.s.views()[2]->IsPressed());
    EXPECT_EQ(sel.updates.size(), 1u);
    EXPECT_FALSE(sel.s.panelsViews[2]);
    sel.s.SetView(7); // no such view
}

} // namespace
