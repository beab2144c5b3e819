/*
 * Checks GUIButton's painted face pixel by pixel and its mouse handling, driving it with the
 * ctltest event helpers and recording its signals. paletteButton builds a dark-palette button with
 * fixed margins and opens it, since nothing is drawn before opening. Tests then change fields such
 * as mIconU, ColorFace or Default and call UpdateMe before reading picture(). EventLog joins the
 * signals in firing order, so one string comparison checks both which came and their order. Face
 * tests trace the shading rows with their numbers; mouse tests follow presses, drags and toggles
 * through FaceColour, CaptionColour and IconState.
 */
#include "controls/buttons/GUIButton.h"

#include "control_events.h"
#include "controls/pictures/AppPictures.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace ctltest;

namespace {

// A tools-palette button: 155 by 40, the layouts' dark palette, margins 2.
std::unique_ptr<GUIButton> paletteButton(int w = 155, int h = 40, bool caption = false)
{
    auto b = std::make_unique<GUIButton>();
    b->resize(w, h);
    b->useDarkPalette();
    // Margins of 2 on a 40-high button leave a 36 by 36 icon area at (2, 2), as the shading test
    // asserts.
    b->iconX = 2;
    b->iconY = 2;
    b->captionX = 3;
    b->iconBorder = false;
    // Text only when asked, so the shading test's probe column at x 100 meets no caption.
    if (caption) {
        b->Caption = QStringLiteral("Farbwerte");
        b->Help = QStringLiteral("Die wichtigsten Farbwerte auf einen Blick");
    }
    // Opening paints the first face; before it picture() is null, as the last test shows.
    b->open();
    return b;
}

// One-colour icon, so any pixel of the icon area compares exactly with that colour.
QImage solid(const QColor& c, int w = 10, int h = 10)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(c);
    return img;
}

// Records the button's events in order.
struct EventLog {
    QStringList seen;
    explicit EventLog(GUIButton* b)
    {
        // Each connection appends the signal's name, so str() lists the signals in the order they
        // fired.
        QObject::connect(b, &GUIButton::Action, [this] { seen << "Action"; });
        QObject::connect(b, &GUIButton::ActionHelp, [this] { seen << "ActionHelp"; });
        QObject::connect(b, &GUIButton::Pressed, [this] { seen << "Pressed"; });
        QObject::connect(b, &GUIButton::TogglePress, [this] { seen << "TogglePress"; });
        QObject::connect(b, &GUIButton::ToggleUnpress, [this] { seen << "ToggleUnpress"; });
        QObject::connect(b, &GUIButton::Unpressed, [this] { seen << "Unpressed"; });
        QObject::connect(b, &GUIButton::MouseEnter, [this] { seen << "MouseEnter"; });
    }
    QString str() const { return seen.join(' '); }
};

// The worked shading example: rows and greys of a 155 by 40 face, probed in a
// column clear of icon, caption and information disc (x = 100; row 39 is the
// border).
TEST(GUIButtonFace, ShadingOfThePaletteButtonInEachLook)
{
    auto b = paletteButton();
    EXPECT_EQ(b->IconAreaSize(), QSize(36, 36));
    // Repeats v in each of red, green and blue: grey(26) is 0x1A1A1A.
    auto grey = [](int v) { return unsigned(v) * 0x010101u; };

    const QImage normal = b->picture();
    // At rest row y of the top half is 27 - y: 26 in row 1, 7 in row 20; the lower half stays 0.
    for (int y = 1; y <= 20; ++y)
        EXPECT_EQ(rgbAt(normal, 100, y), grey(27 - y)) << "normal row " << y;
    for (int y = 21; y <= 38; ++y)
        EXPECT_EQ(rgbAt(normal, 100, y), 0u) << "normal row " << y;
    EXPECT_EQ(rgbAt(normal, 100, 0), 0x262626u); // border at rest

    enter(b.get(), QPoint(100, 20));
    const QImage over = b->picture();
    // Under the mouse the slope starts higher, 92 - y: 91 in row 1, 72 in row 20, with row 30 at
    // 0x41 and the border lightened to 0x7F7F7F.
    for (int y = 1; y <= 20; ++y)
        EXPECT_EQ(rgbAt(over, 100, y), grey(92 - y)) << "over row " << y;
    EXPECT_EQ(rgbAt(over, 100, 30), 0x414141u);
    EXPECT_EQ(rgbAt(over, 100, 0), 0x7F7F7Fu);

    press(b.get(), QPoint(100, 20));
    const QImage down = b->picture();
    // Pressed, the top is flat at 0x25 and the slope moves below, falling one step per row from 37
    // in row 20 to 19 in row 38.
    for (int y = 1; y <= 19; ++y)
        EXPECT_EQ(rgbAt(down, 100, y), 0x252525u) << "pressed row " << y;
    for (int y = 20; y <= 38; ++y)
        EXPECT_EQ(rgbAt(down, 100, y), grey(37 - (y - 20))) << "pressed row " << y;

    // The face's mask rounds the corners; the middle is opaque.
    EXPECT_EQ(alphaAt(normal, 0, 0), 0);
    EXPECT_EQ(alphaAt(normal, 80, 20), 255);
}

TEST(GUIButtonFace, IconCaptionAndInformationDisc)
{
    auto b = paletteButton(155, 40, true);
    b->mIconU = solid(QColor(200, 30, 30));
    b->UpdateMe();
    const QImage img = b->picture();
    // The icon area covers x 2 to 37, so x 20 lies inside the red icon and x 39 outside it.
    EXPECT_EQ(rgbAt(img, 20, 20), 0xC81E1Eu); // icon area at (2, 2), 36 by 36
    EXPECT_NE(rgbAt(img, 39, 25), 0xC81E1Eu);
    EXPECT_TRUE(b->ShowsCaption());
    // The caption starts at x = 43: ink right of it, none just left of it.
    int ink = 0;
    for (int y = 10; y < 30; ++y) {
        EXPECT_LT(qRed(img.pixel(41, y)), 60) << y;
        for (int x = 43; x < 100; ++x)
            ink += qRed(img.pixel(x, y)) > 150;
    }
    EXPECT_GT(ink, 20);
    // The information disc at (135, 20), 18 by 18: its outline in ColorBorderDown
    // shows partly over the black face.
    const int discEdge = qRed(img.pixel(144, 20));
    EXPECT_GT(discEdge, 40);
    EXPECT_LT(discEdge, 0x65);
}

// The cases put the limit between 24 and 25 on each side: both sides must be small, so 20 by 30
// and 25 by 24 keep the full form.
TEST(GUIButtonFace, SmallFormDependsOnBothSides)
{
    struct Case {
        int w, h;
        bool small;
    };
    const Case cases[] = {{20, 20, true}, {24, 24, true}, {20, 30, false}, {25, 24, false}, {40, 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto b = paletteButton(c.w, c.h, true);
        b->mIconU = solid(QColor(30, 200, 30));
        b->UpdateMe();
        EXPECT_EQ(b->IsMinimized(), c.small);
        if (c.small) {
            // The icon fills the button; no caption, no disc.
            EXPECT_EQ(b->IconAreaSize(), QSize(c.w, c.h));
            // Green both at the centre and near the lower right corner: the icon covers the whole
            // button, not a margin-inset area.
            EXPECT_EQ(rgbAt(b->picture(), c.w / 2, c.h / 2), 0x1EC81Eu);
            EXPECT_EQ(rgbAt(b->picture(), c.w - 8, c.h - 6), 0x1EC81Eu);
        }
    }
}

TEST(GUIButtonFace, HelpTagIsHelpWithCaptionElseCaption)
{
    // With the caption shown the tooltip is Help; the 40-wide button that can't show it uses
    // Caption instead.
    auto wide = paletteButton(155, 40, true);
    enter(wide.get());
    EXPECT_EQ(wide->toolTip(), wide->Help);

    auto square = paletteButton(40, 40, true);
    EXPECT_FALSE(square->ShowsCaption()); // 40 + 5 is not less than 40
    enter(square.get());
    EXPECT_EQ(square->toolTip(), square->Caption);

    // The small form never clears the caption flag set at opening.
    auto small = paletteButton(20, 20, true);
    enter(small.get());
    EXPECT_EQ(small->toolTip(), small->Help);
}

// 20 is half the 40 height, so margins of 20 or more along either axis leave no icon area; the red
// icon then stays unpainted through every look and a resize.
TEST(GUIButtonFace, MarginsOfHalfTheHeightLeaveNoIcon)
{
    for (int margin : {20, 25, 60}) {
        for (bool alongY : {false, true}) {
            SCOPED_TRACE(testing::Message() << margin << (alongY ? " iconY" : " iconX"));
            auto b = std::make_unique<GUIButton>();
            b->resize(155, 40);
            b->useDarkPalette();
            (alongY ? b->iconY : b->iconX) = margin;
            b->mIconU = solid(QColor(200, 30, 30));
            b->open();
            EXPECT_FALSE(b->IconAreaSize().isValid());
            enter(b.get(), QPoint(60, 20));
            press(b.get(), QPoint(60, 20));
            release(b.get(), QPoint(60, 20));
            b->ResizeTo(155, 40);
            b->UpdateMe();
            EXPECT_EQ(rgbAt(b->picture(), 20, 20) == 0xC81E1Eu, false);
        }
    }
}

TEST(GUIButtonFace, ShadingComponentsAreHeldInRange)
{
    auto b = paletteButton();
    // A light face (like the system fill of the harmony view selector) above 228.
    b->ColorFace = QColor(0xF0, 0xF0, 0xF0);
    b->ColorBorder = QColor(0xF0, 0xF0, 0xF0);
    b->Unpress(false);
    // Unpress, enter and leave bring the button back to its normal look painted with the new
    // colours.
    enter(b.get());
    leave(b.get());
    EXPECT_EQ(rgbAt(b->picture(), 100, 1), 0xFFFFFFu); // 240 + 27 - 1, not wrapped to black
    EXPECT_EQ(rgbAt(b->picture(), 100, 20), 0xF7F7F7u); // 240 + 27 - 20
    // A dark pressed face: components below zero stay black.
    b->ColorFaceDown = QColor(0x05, 0x05, 0x05);
    press(b.get(), QPoint(100, 20));
    EXPECT_EQ(rgbAt(b->picture(), 100, 21), 0x040404u);
    EXPECT_EQ(rgbAt(b->picture(), 100, 30), 0x000000u);
}

// Disabled, the face is also 0x22 short of opaque, alpha 221; Enable restores ColorFace, the 0xE5
// caption and full alpha.
TEST(GUIButtonFace, DisabledLookIsSeeThroughWithDarkCaption)
{
    auto b = paletteButton(155, 40, true);
    b->Disable();
    EXPECT_EQ(b->FaceColour(), QColor(0x59, 0x59, 0x59));
    EXPECT_EQ(b->CaptionColour(), QColor(0x33, 0x33, 0x33));
    EXPECT_EQ(alphaAt(b->picture(), 80, 30), 255 - 0x22);
    b->Enable();
    EXPECT_EQ(b->FaceColour(), b->ColorFace);
    EXPECT_EQ(b->CaptionColour(), QColor(0xE5, 0xE5, 0xE5));
    EXPECT_EQ(alphaAt(b->picture(), 80, 30), 255);
}

// Without an icon row 1 of a 24-high face is 0x1A; with Default it takes 0x262626, the resting
// border colour of row 0 in the shading test, so the border is two pixels thick.
TEST(GUIButtonFace, DefaultButtonHasATwoPixelBorder)
{
    auto b = paletteButton(103, 24);
    b->showIcon = false;
    b->UpdateMe();
    EXPECT_EQ(rgbAt(b->picture(), 50, 1), 0x1A1A1Au); // shading row 1 (s = 0.6)
    b->Default = true;
    b->UpdateMe();
    EXPECT_EQ(rgbAt(b->picture(), 50, 1), 0x262626u);
}

TEST(GUIButtonFace, MissingStateIconKeepsTheLastOne)
{
    auto b = paletteButton();
    // Only mIconU is given, so the over look has no icon of its own to switch to.
    b->mIconU = solid(QColor(200, 30, 30));
    b->UpdateMe();
    enter(b.get(), QPoint(60, 20)); // no mIconO: the normal icon stays
    EXPECT_EQ(rgbAt(b->picture(), 20, 20), 0xC81E1Eu);
}

// A family's icons taken when their look is first shown paint each look as
// the four icons given at once do.
TEST(GUIButtonFace, FamilyIconsShowInEveryLookAsGivenAtOnce)
{
    auto lazy = paletteButton();
    lazy->useIconFamily(QStringLiteral("val"));
    lazy->UpdateMe();
    EXPECT_TRUE(lazy->mIconO.isNull()); // not taken before it shows
    auto eager = paletteButton();
    // Gives eager the four pictures val_u, val_o, val_d and val_x up front through pointers to its
    // icon fields.
    for (auto [slot, look] : {std::pair{&eager->mIconU, "_u"}, {&eager->mIconO, "_o"}, {&eager->mIconD, "_d"},
                              {&eager->mIconX, "_x"}})
        *slot = AppPictures::get(QStringLiteral("val") + QLatin1String(look));
    eager->UpdateMe();
    // Both buttons go through the same looks in the same order, ending disabled, and their
    // pictures must match after every step.
    const std::pair<const char*, std::function<void(GUIButton*)>> steps[] = {
        {"normal", [](GUIButton*) {}},
        {"over", [](GUIButton* b) { enter(b, QPoint(60, 20)); }},
        {"pressed", [](GUIButton* b) { press(b, QPoint(60, 20)); }},
        {"released", [](GUIButton* b) { release(b, QPoint(60, 20)); }},
        {"left", [](GUIButton* b) { leave(b); }},
        {"disabled", [](GUIButton* b) { b->setEnabled(false); b->UpdateMe(); }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step(lazy.get());
        step(eager.get());
        EXPECT_EQ(lazy->picture(), eager->picture());
    }
    // After the over look showed, lazy holds the same val_o picture eager was given.
    EXPECT_EQ(lazy->mIconO, eager->mIconO);
}

TEST(GUIButtonMouse, InformationCornerRaisesOnlyActionHelp)
{
    auto b = paletteButton(155, 40, true);
    EventLog log(b.get());
    enter(b.get(), QPoint(60, 20));
    hover(b.get(), QPoint(142, 28)); // inside W-19..W-6, H-19..H-6
    EXPECT_TRUE(b->IsInInfo());
    EXPECT_EQ(b->FaceColour(), b->ColorFace); // the corner shows the normal face
    // The press starts in the corner, so dragging far away and releasing there still counts: only
    // ActionHelp follows MouseEnter, never Action or Pressed.
    press(b.get(), QPoint(142, 28));
    drag(b.get(), QPoint(300, 80));
    release(b.get(), QPoint(300, 80)); // anywhere
    EXPECT_EQ(log.str(), "MouseEnter ActionHelp");

    hover(b.get(), QPoint(60, 20));
    EXPECT_FALSE(b->IsInInfo());
    EXPECT_EQ(b->FaceColour(), b->ColorFaceOver);
    // The corner's edges belong to the face.
    hover(b.get(), QPoint(135, 28));
    EXPECT_FALSE(b->IsInInfo());
    hover(b.get(), QPoint(150, 28));
    EXPECT_FALSE(b->IsInInfo());
}

TEST(GUIButtonMouse, DragOutAndBackFollowsTheLooks)
{
    auto b = paletteButton(155, 40, true);
    EventLog log(b.get());
    struct Step {
        const char* what;
        QPoint at;
        unsigned face;
        unsigned caption;
        int iconState;
    };
    enter(b.get(), QPoint(60, 20));
    press(b.get(), QPoint(60, 20));
    // While pressed, outside shows face 0x59 and caption 0x33, the colours of a disabled button,
    // and inside the pressed 0x25 with a 0x7F caption; IconState stays 2 either way.
    const Step steps[] = {
        {"drag out", QPoint(200, 20), 0x595959, 0x333333, 2},
        {"drag back", QPoint(60, 21), 0x252525, 0x7F7F7F, 2},
        {"drag out again", QPoint(60, 0), 0x595959, 0x333333, 2}, // row 0 counts as outside
        {"and back", QPoint(61, 1), 0x252525, 0x7F7F7F, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        drag(b.get(), s.at);
        EXPECT_EQ(b->FaceColour().rgb() & 0xFFFFFFu, s.face);
        EXPECT_EQ(b->CaptionColour().rgb() & 0xFFFFFFu, s.caption);
        EXPECT_EQ(b->IconState(), s.iconState);
    }
    // Released inside: one Action, then the over face and IconState 1.
    release(b.get(), QPoint(61, 1));
    EXPECT_EQ(log.str(), "MouseEnter Action");
    EXPECT_EQ(b->FaceColour(), b->ColorFaceOver);
    EXPECT_EQ(b->IconState(), 1);

    press(b.get(), QPoint(60, 20));
    drag(b.get(), QPoint(200, 20));
    release(b.get(), QPoint(200, 20));
    EXPECT_EQ(log.str(), "MouseEnter Action"); // released outside: nothing
    EXPECT_EQ(b->FaceColour(), b->ColorFace);
    EXPECT_EQ(b->IconState(), 0);
}

// Each case runs on a fresh 40 by 40 toggling button and checks the joined signals and the pressed
// state afterwards.
TEST(GUIButtonMouse, ToggleSequences)
{
    struct Case {
        const char* name;
        std::function<void(GUIButton*)> run;
        const char* events;
        bool pressed;
    };
    // Press(false) and Unpress(false) raise nothing, nor does Unpress(true) on a released button;
    // a disabled button ignores PushToggle.
    const Case cases[] = {
        {"two clicks", [](GUIButton* b) { click(b, QPoint(20, 20)); click(b, QPoint(20, 20)); },
         "TogglePress ToggleUnpress", false},
        {"Unpress on pressed", [](GUIButton* b) { click(b, QPoint(20, 20)); b->Unpress(true); },
         "TogglePress Unpressed ToggleUnpress", false},
        {"Unpress quietly", [](GUIButton* b) { b->Press(false); b->Unpress(false); }, "", false},
        {"Unpress on released", [](GUIButton* b) { b->Unpress(true); }, "", false},
        {"PushToggle on released", [](GUIButton* b) { b->PushToggle(); }, "Pressed TogglePress", true},
        {"PushToggle on pressed", [](GUIButton* b) { b->Press(false); b->PushToggle(); }, "ToggleUnpress", true},
        {"PushToggle disabled", [](GUIButton* b) { b->Disable(); b->PushToggle(); }, "", false},
        {"Press raising", [](GUIButton* b) { b->Press(true); }, "Pressed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = paletteButton(40, 40);
        b->Toggles = true;
        EventLog log(b.get());
        c.run(b.get());
        EXPECT_EQ(log.str().toStdString(), c.events);
        EXPECT_EQ(b->IsPressed(), c.pressed);
        if (c.pressed) {
            EXPECT_EQ(b->FaceColour(), b->ColorTogglePressed);
        }
    }
}

TEST(GUIButtonMouse, PushToggleKeepsTheIconStateAndShowsLightCaption)
{
    auto b = paletteButton(40, 40);
    b->Toggles = true;
    // PushToggle presses without the mouse: IconState stays 0 and the caption keeps the resting
    // 0xE5, not the 0x7F of a mouse press.
    b->PushToggle();
    EXPECT_EQ(b->IconState(), 0);
    EXPECT_EQ(b->CaptionColour(), QColor(0xE5, 0xE5, 0xE5));
    // A toggle never shows the information corner.
    hover(b.get(), QPoint(30, 30));
    EXPECT_FALSE(b->IsInInfo());
}

TEST(GUIButtonMouse, ContextualClicks)
{
    auto b = paletteButton(40, 40);
    EventLog log(b.get());
    const QImage before = b->picture();
    // With no slot accepting it, a right click changes neither signals nor picture.
    click(b.get(), QPoint(20, 20), Qt::RightButton); // unhandled: nothing
    EXPECT_EQ(log.str(), "");
    EXPECT_EQ(b->picture(), before);

    int asked = 0;
    QObject::connect(b.get(), &GUIButton::ActionContextualClik, [&](bool* accept) {
        ++asked;
        *accept = true;
    });
    click(b.get(), QPoint(20, 20), Qt::RightButton); // handled: the release arrives and acts
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(log.str(), "Action");
    // Ctrl with the left button is a contextual click too.
    QTest::mouseClick(b.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
    EXPECT_EQ(asked, 2);
}

TEST(GUIButtonMouse, DisabledButtonRefusesPressesButHearsEntry)
{
    auto b = paletteButton(155, 40, true);
    EventLog log(b.get());
    // Disabled: the click raises nothing, while entering still raises MouseEnter and sets the Help
    // tooltip.
    b->Disable();
    click(b.get(), QPoint(60, 20));
    enter(b.get(), QPoint(60, 20));
    EXPECT_EQ(log.str(), "MouseEnter");
    EXPECT_EQ(b->toolTip(), b->Help);
    b->Push(); // Push acts whatever the state
    EXPECT_EQ(log.str(), "MouseEnter Action");
}

TEST(GUIButtonMouse, HoverCaptionStaysWhiteAfterLeaving)
{
    auto b = paletteButton(155, 40, true);
    enter(b.get(), QPoint(60, 20));
    leave(b.get());
    // Leaving keeps the hover caption 0xFF rather than the resting 0xE5, while the face returns to
    // ColorFace.
    EXPECT_EQ(b->CaptionColour(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(b->FaceColour(), b->ColorFace);
}

TEST(GUIButtonMouse, ResizeToSwitchesTheSmallForm)
{
    auto b = paletteButton(155, 40, true);
    // ResizeTo with a position also moves the button to (3, 7); at 20 by 20 it takes the small
    // form.
    b->ResizeTo(20, 20, 3, 7);
    b->UpdateMe();
    EXPECT_TRUE(b->IsMinimized());
    EXPECT_EQ(b->pos(), QPoint(3, 7));
    EXPECT_EQ(b->IconAreaSize(), QSize(20, 20));
    // Back at 155 by 40 the 36-square icon area returns and the picture takes the new size after
    // UpdateMe.
    b->ResizeTo(155, 40);
    b->UpdateMe();
    EXPECT_FALSE(b->IsMinimized());
    EXPECT_EQ(b->IconAreaSize(), QSize(36, 36));
    EXPECT_EQ(b->picture().size(), QSize(155, 40));
}

TEST(GUIButtonMouse, DrawsNothingBeforeOpening)
{
    // Never opened: UpdateMe and Press draw nothing; show() raises Open once and only then is
    // there a picture.
    GUIButton b;
    b.resize(40, 40);
    b.UpdateMe();
    b.Press(false);
    EXPECT_TRUE(b.picture().isNull());
    QSignalSpy open(&b, &GUIButton::Open);
    b.show();
    EXPECT_EQ(open.count(), 1);
    EXPECT_FALSE(b.picture().isNull());
}

} // namespace
