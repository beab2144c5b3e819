#include "controls/buttons/ActionLabel.h"
#include "controls/pictures/AppPictures.h"
#include "controls/plates/FrameBox.h"
#include "controls/plates/colorSampleCanvas.h"
#include "controls/plates/cvRoundRectangle.h"
#include "controls/buttons/roundButton.h"
#include "controls/plates/yellowBar.h"
#include "data/Graphics.h"

#include "control_events.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using namespace ctltest;

namespace {

// ---------------------------------------------------------------- round button

// Glyphs are scaled smoothly: allow a few levels per channel.
bool near(unsigned a, unsigned b, int tol = 4)
{
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tol)
            return false;
    return true;
}

std::unique_ptr<roundButton> openRound(int size, std::function<void(roundButton*)> init = {})
{
    auto b = std::make_unique<roundButton>();
    b->resize(size, size);
    if (init)
        QObject::connect(b.get(), &roundButton::Init, [&b, init] { init(b.get()); });
    b->open();
    return b;
}

TEST(RoundButtonLooks, FaceOutlineAndMaskPerState)
{
    auto b = openRound(20);
    const QImage normal = b->picture();
    EXPECT_EQ(alphaAt(normal, 0, 0), 0);    // outside the oval
    EXPECT_EQ(alphaAt(normal, 10, 0), 0);   // the outer frame stays transparent
    EXPECT_EQ(alphaAt(normal, 10, 10), 255);
    // A raised face, lit from the upper left.
    EXPECT_GT(qRed(normal.pixel(6, 6)), qRed(normal.pixel(14, 14)));

    press(b.get(), QPoint(10, 10));
    EXPECT_EQ(b->State(), 2);
    // Pressed in: the smallest, darkest shape lies over the middle (37 + 0 - 20).
    EXPECT_EQ(rgbAt(b->picture(), 10, 10), 0x111111u);
}

TEST(RoundButtonLooks, GlyphTintedInTheCaptionColourOfEachState)
{
    auto b = openRound(20, [](roundButton* r) {
        r->upMask = AppPictures::get(QStringLiteral("mask_plus"));
        r->upCaption = QStringLiteral("+");
    });
    EXPECT_TRUE(near(rgbAt(b->picture(), 10, 10), 0xE5E5E5u));
    enter(b.get());
    EXPECT_TRUE(near(rgbAt(b->picture(), 10, 10), 0xFFFFFFu));
    // No glyph for the pressed state: its caption text (here empty) is drawn.
    press(b.get(), QPoint(10, 10));
    EXPECT_FALSE(near(rgbAt(b->picture(), 10, 10), 0x7F7F7Fu, 40));
    b->Disable();
    EXPECT_TRUE(near(rgbAt(b->picture(), 10, 10), 0x333333u));

    // A caption colour given from outside lasts only until the next draw.
    b->captionColor = QColor(1, 2, 3);
    b->DrawMe();
    EXPECT_EQ(b->captionColor, QColor(0x33, 0x33, 0x33));
}

TEST(RoundButtonLooks, UnknownShapeLeavesTheButtonInvisible)
{
    auto b = openRound(20, [](roundButton* r) { r->shapeForm = 2; });
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(alphaAt(b->picture(), x, y), 0);
    auto rounded = openRound(14, [](roundButton* r) { r->shapeForm = 1; });
    EXPECT_EQ(alphaAt(rounded->picture(), 2, 7), 255); // a rounded rectangle reaches the side
    EXPECT_EQ(alphaAt(rounded->picture(), 0, 0), 0);
}

TEST(RoundButtonMouse, PushButtonSequences)
{
    struct Case {
        const char* name;
        std::function<void(roundButton*)> run;
        int actions;
        int state;
    };
    const Case cases[] = {
        {"click", [](roundButton* b) { enter(b); click(b, QPoint(10, 10)); }, 1, 1},
        {"drag out and release outside",
         [](roundButton* b) {
             press(b, QPoint(10, 10));
             drag(b, QPoint(25, 10));
             EXPECT_EQ(b->State(), -1);
             release(b, QPoint(25, 10));
         },
         0, 0},
        {"drag out and back",
         [](roundButton* b) {
             press(b, QPoint(10, 10));
             drag(b, QPoint(0, 10)); // column 0 is outside
             EXPECT_EQ(b->State(), -1);
             drag(b, QPoint(5, 10));
             EXPECT_EQ(b->State(), 2);
             release(b, QPoint(5, 10));
         },
         1, 1},
        {"disabled refuses the press",
         [](roundButton* b) {
             b->Disable();
             click(b, QPoint(10, 10));
         },
         0, -1},
        {"push on a disabled button", [](roundButton* b) { b->Disable(); b->Push(); }, 1, -1},
        {"enable under the pointer",
         [](roundButton* b) {
             b->Disable();
             enter(b);
             b->Enable();
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = openRound(20);
        QSignalSpy action(b.get(), &roundButton::Action);
        c.run(b.get());
        EXPECT_EQ(action.count(), c.actions);
        EXPECT_EQ(b->State(), c.state);
    }
}

TEST(RoundButtonMouse, DisabledButtonStillRaisesMouseEnterAndShowsDisabledOnExit)
{
    auto b = openRound(18);
    QSignalSpy entered(b.get(), &roundButton::MouseEnter);
    b->Disable();
    const qint64 key = b->picture().cacheKey();
    b->Disable(); // already disabled: no redraw
    EXPECT_EQ(b->picture().cacheKey(), key);
    enter(b.get());
    leave(b.get());
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(b->State(), -1);
}

TEST(RoundButtonMouse, ActionChangesShowAtOnceAfterRelease)
{
    auto b = openRound(20);
    QObject::connect(b.get(), &roundButton::Action,
                     [&b] { b->upMask = AppPictures::get(QStringLiteral("mask_minus")); });
    enter(b.get());
    click(b.get(), QPoint(10, 10));
    EXPECT_TRUE(near(rgbAt(b->picture(), 10, 10), 0xFFFFFFu, 16)); // the new glyph, in the over look
    EXPECT_FALSE(near(rgbAt(b->picture(), 10, 5), 0xFFFFFFu, 60));   // a minus has no stem
}

TEST(RoundButtonMouse, ToggleFlipsOnEveryPress)
{
    auto b = openRound(20, [](roundButton* r) { r->Toggles = true; });
    QSignalSpy action(b.get(), &roundButton::Action);
    enter(b.get());
    EXPECT_EQ(b->State(), 0);
    press(b.get(), QPoint(10, 10));
    EXPECT_EQ(b->State(), 2);
    EXPECT_TRUE(b->isDown);
    drag(b.get(), QPoint(30, 30));
    release(b.get(), QPoint(30, 30));
    leave(b.get());
    EXPECT_EQ(b->State(), 2);
    click(b.get(), QPoint(10, 10));
    EXPECT_EQ(b->State(), 0);
    EXPECT_FALSE(b->isDown);
    EXPECT_EQ(action.count(), 2);
}

// ------------------------------------------------------------------ link label

struct LabelCase {
    const char* name;
    bool enabled;
    bool handlerAccepts;
    std::function<void(ActionLabel*)> run;
    unsigned colour;
    bool underlined;
    Qt::CursorShape cursor;
    int actions;
};

TEST(ActionLabelMouse, LooksAndCursorFollowThePointer)
{
    const LabelCase cases[] = {
        {"hover", true, false, [](ActionLabel* l) { enter(l); }, 0xFFFFFF, true, Qt::PointingHandCursor, 0},
        {"click, handler declines: stays pressed until leaving", true, false,
         [](ActionLabel* l) {
             enter(l);
             click(l, QPoint(5, 5));
             hover(l, QPoint(6, 6));
         },
         0xCCCCCC, true, Qt::PointingHandCursor, 1},
        {"then leave", true, false,
         [](ActionLabel* l) {
             enter(l);
             click(l, QPoint(5, 5));
             leave(l);
         },
         0xBDBDBD, false, Qt::ArrowCursor, 1},
        {"handler accepts, release inside", true, true,
         [](ActionLabel* l) {
             enter(l);
             click(l, QPoint(5, 5));
         },
         0xFFFFFF, true, Qt::PointingHandCursor, 1},
        {"handler accepts, release outside", true, true,
         [](ActionLabel* l) {
             enter(l);
             press(l, QPoint(5, 5));
             release(l, QPoint(60, 5));
         },
         0xCCCCCC, true, Qt::PointingHandCursor, 1},
        {"disabled", false, true,
         [](ActionLabel* l) {
             enter(l);
             click(l, QPoint(5, 5));
         },
         0xBFBFBF, false, Qt::ArrowCursor, 0},
        {"move over a label left plain by a declined press", true, false,
         [](ActionLabel* l) {
             enter(l);
             leave(l);
             hover(l, QPoint(4, 4));
         },
         0xFFFFFF, true, Qt::ArrowCursor, 0},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.name);
        ActionLabel l(QStringLiteral("Hilfe"));
        l.setGeometry(8, 451, 29, 14);
        l.TextNormal = QColor(0xBD, 0xBD, 0xBD);
        l.TextOver = QColor(0xFF, 0xFF, 0xFF);
        l.TextDown = QColor(0xCC, 0xCC, 0xCC);
        l.setTextColor(QColor(0xBF, 0xBF, 0xBF));
        l.setEnabled(c.enabled);
        int actions = 0;
        const bool accepts = c.handlerAccepts;
        QObject::connect(&l, &ActionLabel::Action, [&actions, accepts](bool* accept) {
            ++actions;
            *accept = accepts;
        });
        c.run(&l);
        EXPECT_EQ(l.TextColor().rgb() & 0xFFFFFFu, c.colour);
        EXPECT_EQ(l.Underline(), c.underlined);
        EXPECT_EQ(l.cursor().shape(), c.cursor);
        EXPECT_EQ(actions, c.actions);
    }
}

TEST(ActionLabelMouse, DisabledLabelResetsTheCursorOnLeaving)
{
    ActionLabel l(QStringLiteral("Kontakt"));
    l.resize(49, 14);
    enter(&l);
    EXPECT_EQ(l.cursor().shape(), Qt::PointingHandCursor);
    l.setEnabled(false);
    leave(&l);
    EXPECT_EQ(l.cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(l.Underline()); // disabled: the look stays
}

// ---------------------------------------------------------------- titled frame

std::unique_ptr<FrameBox> layoutFrame(int w, int h, const QString& title)
{
    auto f = std::make_unique<FrameBox>();
    f->resize(w, h);
    f->useLayoutValues();
    f->setFrameText(title);
    return f;
}

int titleWidth(const QString& title, bool bold)
{
    QImage img = NewPicture(10, 10);
    Graphics g(img);
    g.TextSize = 10;
    g.Bold = bold;
    return g.StringWidth(title);
}

TEST(FrameBoxLook, OutlineBandAndReliefWithTheLayoutValues)
{
    auto f = layoutFrame(200, 100, QStringLiteral("Farbprobe"));
    const QImage img = f->picture();
    EXPECT_EQ(f->clearH, 13);
    // Main outline on row 6 in the border colour, the shadow inside it at top
    // and left, the highlight (clamped to white) inside it at right and bottom.
    EXPECT_EQ(rgbAt(img, 170, 6), 0xDBDBDBu);
    EXPECT_EQ(alphaAt(img, 170, 6), 255);
    EXPECT_EQ(rgbAt(img, 170, 7), 0x959595u);
    EXPECT_EQ(rgbAt(img, 0, 50), 0xDBDBDBu);
    EXPECT_EQ(rgbAt(img, 1, 50), 0x959595u);
    EXPECT_EQ(rgbAt(img, 199, 50), 0xDBDBDBu);
    EXPECT_EQ(rgbAt(img, 198, 50), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(img, 100, 99), 0xDBDBDBu);
    EXPECT_EQ(rgbAt(img, 100, 98), 0xFFFFFFu);
    // Everything else lets the window show through.
    EXPECT_EQ(alphaAt(img, 100, 50), 0);
    EXPECT_EQ(alphaAt(img, 170, 5), 0);
    EXPECT_EQ(alphaAt(img, 100, 97), 0);
    // The plate: from x = 8, title width + 10 wide, rows 0 to 12, black.
    const int w = titleWidth(QStringLiteral("Farbprobe"), true);
    EXPECT_EQ(alphaAt(img, 7, 2), 0);
    EXPECT_EQ(alphaAt(img, 8, 0), 255);
    EXPECT_EQ(rgbAt(img, 8, 0), 0u);
    EXPECT_EQ(alphaAt(img, 8 + w + 9, 12), 255);
    EXPECT_EQ(alphaAt(img, 8 + w + 10, 2), 0);
    EXPECT_EQ(alphaAt(img, 10, 13), 0);
    // The title's ink starts at x = 13.
    int inkLeft = 1000;
    for (int y = 0; y < 13; ++y)
        for (int x = 8; x < 8 + w + 10; ++x)
            if (qRed(img.pixel(x, y)) > 128)
                inkLeft = std::min(inkLeft, x);
    EXPECT_GE(inkLeft, 13);
    EXPECT_LE(inkLeft, 15);
}

TEST(FrameBoxLook, TitlePlatePositions)
{
    struct Case {
        const char* name;
        int width, cornerW, cornerH, alignment;
        QString title;
        std::function<int(int w)> plateLeft;
    };
    const QString t = QStringLiteral("La*b*/HLC/RGB");
    const Case cases[] = {
        {"left, 16 by 16", 234, 16, 16, 0, t, [](int) { return 8; }},
        {"left, 100 by 60", 234, 100, 60, 0, t, [](int) { return 20; }},
        {"left, 8 by 30", 234, 8, 30, 0, t, [](int) { return 4; }},
        {"left, 15 by 15", 234, 15, 15, 0, t, [](int) { return 7; }},
        {"centre", 200, 16, 16, 1, t, [](int w) { return (200 - w) / 2; }},
        {"right", 234, 16, 16, 2, t, [](int w) { return 234 - w - 16; }},
        {"right, large corners", 234, 40, 40, 2, t, [](int w) { return 234 - w - 25; }},
        {"seven is right", 234, 16, 16, 7, t, [](int w) { return 234 - w - 16; }},
        {"too wide, right", 60, 16, 16, 2, t + t, [](int) { return 5; }},
        {"too wide, centre", 60, 16, 16, 1, t + t, [](int) { return 5; }},
        {"empty title", 234, 16, 16, 0, QString(), [](int) { return 8; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = std::make_unique<FrameBox>();
        f->resize(c.width, 80);
        f->useLayoutValues();
        f->setCornerWidth(c.cornerW);
        f->setCornerHeight(c.cornerH);
        f->setTextAlignment(c.alignment);
        f->setFrameText(c.title);
        const int w = titleWidth(c.title, true);
        const int L = c.plateLeft(w);
        const QImage img = f->picture();
        EXPECT_EQ(alphaAt(img, L, 0), 255);
        EXPECT_EQ(rgbAt(img, L, 0), 0u);
        if (L > 0) {
            EXPECT_EQ(alphaAt(img, L - 1, 0), 0);
        }
        if (L + w + 10 < c.width) {
            EXPECT_EQ(alphaAt(img, L + w + 9, 0), 255);
            EXPECT_EQ(alphaAt(img, L + w + 10, 0), 0);
        }
    }
}

TEST(FrameBoxLook, DefaultsAndRebuilding)
{
    FrameBox f;
    f.resize(150, 60);
    f.UpdateMe();
    EXPECT_EQ(f.FrameText(), QStringLiteral("Untitled Frame"));
    EXPECT_EQ(alphaAt(f.picture(), 0, 0), 255); // plate at L = 0 for corners of 0
    EXPECT_EQ(f.clearH, 13);

    auto g = layoutFrame(120, 60, QStringLiteral("Werte"));
    g->resize(220, 60);
    EXPECT_EQ(g->picture().width(), 120); // the owner has not asked yet
    const qint64 key = g->picture().cacheKey();
    g->setFrameText(g->FrameText()); // same value: built again
    EXPECT_NE(g->picture().cacheKey(), key);
    EXPECT_EQ(g->picture().width(), 220);
    EXPECT_EQ(rgbAt(g->picture(), 219, 30), 0xDBDBDBu);

    // A frame of no size keeps its old picture.
    g->resize(0, 0);
    g->UpdateMe();
    EXPECT_EQ(g->picture().width(), 220);
}

// The frame's picture built whole: picture and mask at the frame's full size,
// the mask's greys made alpha.
QImage wholeFramePicture(FrameBox& f)
{
    QImage picture = NewPicture(f.width(), f.height());
    QImage mask = AppPictures::NewMask(f.width(), f.height());
    {
        Graphics g(picture);
        g.ClearRect(0, 0, f.width(), f.height());
        f.DrawElements(&g, false);
    }
    {
        Graphics m(mask);
        f.DrawElements(&m, true);
    }
    return AppPictures::WithMask(picture, mask);
}

TEST(FrameBoxLook, PaintShowsTheWholePictureThroughItsMaskAtEverySize)
{
    struct Case {
        const char* name;
        int w, h;
        std::function<void(FrameBox&)> set;
    };
    const Case cases[] = {
        {"a screen-sized frame", 1600, 1000, [](FrameBox&) {}},
        {"a small frame", 92, 120, [](FrameBox&) {}},
        {"lower than its corners and title", 120, 24, [](FrameBox&) {}},
        {"narrower than its corners", 30, 200, [](FrameBox&) {}},
        {"no layout values",
         300, 80,
         [](FrameBox& f) {
             f.setBorderWidth(0);
             f.setCornerWidth(0);
             f.setCornerHeight(0);
             f.setBorderColor(Qt::black);
         }},
        {"large uneven corners, wide border",
         400, 300,
         [](FrameBox& f) {
             f.setCornerWidth(100);
             f.setCornerHeight(60);
             f.setBorderWidth(4);
         }},
        {"negative corners and border",
         200, 100,
         [](FrameBox& f) {
             f.setCornerWidth(-12);
             f.setCornerHeight(-3);
             f.setBorderWidth(-2);
         }},
        {"title too wide, on the right",
         60, 90,
         [](FrameBox& f) {
             f.setTextAlignment(2);
             f.setFrameText(QStringLiteral("La*b*/HLC/RGB/HBW"));
         }},
        {"centred italic title", 250, 140, [](FrameBox& f) {
             f.setTextAlignment(1);
             f.setTextItalic(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto f = layoutFrame(c.w, c.h, QStringLiteral("Ergebnisliste"));
        c.set(*f);
        const QImage expected = wholeFramePicture(*f);
        EXPECT_EQ(f->picture(), expected);
        QImage painted = NewPicture(c.w, c.h);
        f->render(&painted, QPoint(), QRegion(), QWidget::RenderFlags());
        EXPECT_EQ(painted, expected);
    }
}

// ----------------------------------------------------------------------- plate

QImage paintPlate(cvRoundRectangle& plate)
{
    QImage img = NewPicture(plate.width(), plate.height());
    Graphics g(img);
    plate.Paint(g);
    return img;
}

TEST(RoundedPlateLook, FillAndOutlineOnTheSameRectangle)
{
    struct Case {
        const char* name;
        int corner, border;
        unsigned at00; // 0 = transparent corner
        int outlineRows;
    };
    const Case cases[] = {
        {"colour-sets layout", 8, 1, 0, 1},
        {"thick border", 8, 3, 0, 3},
        {"square corners", 0, 1, 0x262626, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cvRoundRectangle plate;
        plate.resize(120, 80);
        plate.setForeColor(QColor(0xFF, 0xFF, 0xFF));
        plate.setBorderColor(QColor(0x26, 0x26, 0x26));
        plate.setCornerWidth(c.corner);
        plate.setCornerHeight(c.corner);
        plate.setBorderWidth(c.border);
        const QImage img = paintPlate(plate);
        for (int y = 0; y < c.outlineRows; ++y)
            EXPECT_EQ(rgbAt(img, 60, y), 0x262626u) << y;
        EXPECT_EQ(rgbAt(img, 60, c.outlineRows), 0xFFFFFFu);
        EXPECT_EQ(rgbAt(img, 119, 40), 0x262626u);
        EXPECT_EQ(rgbAt(img, 60, 40), 0xFFFFFFu);
        if (c.at00 == 0) {
            EXPECT_EQ(alphaAt(img, 0, 0), 0);
        } else {
            EXPECT_EQ(rgbAt(img, 0, 0), c.at00);
        }
    }
}

// ---------------------------------------------------------------------- swatch

std::unique_ptr<colorSampleCanvas> openSwatch(int w, int h, bool single = true)
{
    auto s = std::make_unique<colorSampleCanvas>();
    s->resize(w, h);
    s->isSingle = single;
    s->firstColor = QColor(10, 200, 10); // a layout's colours are replaced on opening
    s->open();
    return s;
}

TEST(ColourSwatchLook, HalvesAndMarker)
{
    const QColor red(255, 0, 0), blue(0, 0, 255);
    struct Case {
        const char* name;
        bool single;
        std::function<void(colorSampleCanvas*)> run;
        unsigned left, right;
        unsigned markerAtMiddle; // colour at (W/2, H/2); the red marker's left edge there
    };
    const Case cases[] = {
        {"fresh", true, [](colorSampleCanvas*) {}, 0x000000, 0x000000, 0x000000},
        {"locked first colour goes right", true,
         [red](colorSampleCanvas* s) {
             s->Lock();
             s->SetColor(red);
         },
         0x000000, 0xFF0000, 0xFF0000},
        {"lock, red, unlock, blue", true,
         [red, blue](colorSampleCanvas* s) {
             s->Lock();
             s->SetColor(red);
             s->Unlock();
             s->SetColor(blue);
         },
         0x0000FF, 0xFF0000, 0xFF0000},
        {"not single, locked: red marks the right half", false,
         [red](colorSampleCanvas* s) {
             s->Lock();
             s->SetColor(red);
             s->SetColor(QColor(0, 255, 0));
         },
         0x000000, 0x00FF00, 0xFF1320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = openSwatch(100, 40, c.single);
        c.run(s.get());
        const QImage img = s->picture();
        EXPECT_EQ(rgbAt(img, 20, 30), c.left);
        EXPECT_EQ(rgbAt(img, 80, 30), c.right);
        EXPECT_EQ(rgbAt(img, 50, 30), c.markerAtMiddle);
        EXPECT_EQ(rgbAt(img, 75, 0), c.single ? 0xF2F2F2u : 0xFF1320u);
        EXPECT_EQ(alphaAt(img, 0, 0), 0);
        EXPECT_EQ(alphaAt(img, 50, 20), c.single ? 255 : 255 - 0x44); // the notch
    }
}

TEST(ColourSwatchLook, ResetCutsTheNotchResizeDoesNot)
{
    auto s = openSwatch(100, 40, false);
    s->Resize(120, 50);
    EXPECT_EQ(s->size(), QSize(120, 50));
    EXPECT_EQ(alphaAt(s->picture(), 60, 25), 255);
    s->Reset();
    EXPECT_EQ(alphaAt(s->picture(), 60, 25), 255 - 0x44);
}

TEST(ColourSwatchLook, Checkerboard)
{
    struct Cell {
        int x, y; // top left corner of a 6-pixel cell
        bool grey;
    };
    struct Case {
        int w, h;
        std::vector<Cell> cells;
    };
    const Case cases[] = {
        {172, 45, {{18, 18, true}, {36, 36, true}, {24, 18, false}, {18, 24, false}, {24, 24, true}, {12, 12, true}}},
        {40, 100, {{12, 84, true}, {18, 90, true}, {18, 84, false}, {24, 60, true}, {30, 60, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto s = openSwatch(c.w, c.h);
        s->SetColor(QColor(0, 0, 255));
        s->SetUndefined();
        for (const Cell& cell : c.cells)
            for (int dy : {0, 5})
                for (int dx : {0, 5})
                    EXPECT_EQ(rgbAt(s->picture(), cell.x + dx, cell.y + dy), cell.grey ? 0xBFBFBFu : 0xFFFFFFu)
                        << cell.x + dx << "," << cell.y + dy;
        EXPECT_EQ(rgbAt(s->picture(), c.w / 2, 0), 0x414141u);
        EXPECT_EQ(rgbAt(s->picture(), c.w / 2, c.h - 1), 0x414141u);
        EXPECT_EQ(s->firstColor, QColor(0, 0, 255));
        s->SetColor(QColor(255, 0, 0));
        EXPECT_EQ(rgbAt(s->picture(), c.w / 2, c.h / 2), 0xFF0000u);
    }
}

TEST(ColourSwatchLook, ResetAfterAHeightChangeKeepsTheColours)
{
    auto s = openSwatch(172, 45);
    s->SetColor(QColor(0, 128, 255));
    s->resize(172, 90);
    s->Reset();
    EXPECT_EQ(s->picture().size(), QSize(172, 90));
    EXPECT_EQ(rgbAt(s->picture(), 86, 80), 0x0080FFu);
}

TEST(ColourSwatchLook, DrawingBeforeOpeningDrawsNothing)
{
    colorSampleCanvas s;
    s.resize(50, 30);
    s.SetColor(QColor(255, 0, 0));
    s.DrawMe();
    s.SetUndefined();
    s.Lock();
    s.SetColor(QColor(0, 255, 0));
    EXPECT_TRUE(s.picture().isNull());
    s.open(); // opening starts from black, one colour
    EXPECT_EQ(rgbAt(s.picture(), 25, 15), 0u);
    EXPECT_FALSE(s.secondInited);
}

// ---------------------------------------------------------------- progress bar

TEST(YellowBarLook, RowsAndBoundary)
{
    const unsigned yellows[6] = {0xFFF05B, 0xF7E64E, 0xF4D137, 0xE8BB24, 0xE0A911, 0xDA9E08};
    const unsigned greys[6] = {0x676767, 0x636363, 0x5D5D5D, 0x5A5A5A, 0x535353, 0x505050};
    struct Case {
        double value;
        int boundary; // first grey column
    };
    const Case cases[] = {{0.0, 0}, {1.0, 460}, {0.5, 230}, {1.7, 460}, {-0.2, 0}, {0.999, 459}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        yellowBar bar;
        bar.resize(460, 6);
        bar.open();
        bar.setValue(c.value);
        EXPECT_DOUBLE_EQ(bar.Value(), c.value);
        const QImage& img = bar.myPic;
        for (int y = 0; y < 6; ++y) {
            for (int x : {1, c.boundary - 1, c.boundary, 458}) {
                if (x < 1 || x > 458)
                    continue;
                EXPECT_EQ(rgbAt(img, x, y), x < c.boundary ? yellows[y] : greys[y]) << x << "," << y;
            }
        }
        // The corners, whatever the value.
        EXPECT_EQ(rgbAt(img, 0, 0), 0x676767u);
        EXPECT_EQ(rgbAt(img, 0, 5), 0x505050u);
        EXPECT_EQ(rgbAt(img, 459, 0), 0x676767u);
        EXPECT_EQ(rgbAt(img, 459, 5), 0x535353u);
    }
}

TEST(YellowBarLook, ValueBeforeOpeningIsReplacedAndTallBarsPaintSixRows)
{
    yellowBar bar;
    bar.resize(100, 10);
    bar.setValue(0.8);
    EXPECT_TRUE(bar.myPic.isNull());
    bar.open();
    EXPECT_DOUBLE_EQ(bar.Value(), 0.0);
    EXPECT_EQ(rgbAt(bar.myPic, 50, 0), 0x676767u);
    bar.setValue(1);
    EXPECT_EQ(alphaAt(bar.myPic, 50, 6), 0);
    EXPECT_EQ(rgbAt(bar.myPic, 50, 5), 0xDA9E08u);
}

} // namespace

namespace {

TEST(RoundButtonLooks, DrawingBeforeOpeningDrawsNothing)
{
    roundButton b;
    b.DrawMe();
    b.Push();
    EXPECT_TRUE(b.picture().isNull());
    EXPECT_EQ(b.captionColor, QColor(0xE5, 0xE5, 0xE5)); // the colour is set all the same
    FrameBox f;
    f.resize(0, 10);
    f.setFrameText(QStringLiteral("Werte")); // no picture can be made: nothing drawn
    EXPECT_TRUE(f.picture().isNull());
}

} // namespace
