// The result disc and the clipboard chips by pixel probes: the wedges, the
// source circle, the white half and the transparent rest where the geometry
// puts them, on screen, in the report picture and in the panel; the chips'
// bands by variant; the copy notes and the variant menu.
#include "NextFixture.h"

#include "controls/buttons/GUIButton.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/pictures/AppPictures.h"
#include "data/ObjectExtends.h"
#include "tools/next/NextChip.h"
#include "tools/next/NextControl.h"
#include "tools/next/NextDisc.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using NextDisc::Zone;

// Four colours far apart from each other, so that each zone of the disc can be told from the
// others by its pixel colour alone.
const QColor kRed(200, 30, 30), kGreen(30, 180, 60), kBlue(40, 60, 210), kSource(230, 200, 40);
// Results 0, 1 and 2 come first, then the source colour. expectedAt reads both the wedge colours
// and the source colour from this set.
const NextDisc::Colours kColours{{kRed, kGreen, kBlue}, kSource};

// Maps each zone to the colour draw should paint there. The result wedges take their result,
// Source takes the source, White is pure white, SampleRing is a mid grey, and Outside is fully
// transparent.
QColor expectedAt(Zone z, const NextDisc::Colours& c)
{
    switch (z) {
    case Zone::Result0:
        return c.results[0];
    case Zone::Result1:
        return c.results[1];
    case Zone::Result2:
        return c.results[2];
    case Zone::Source:
        return c.source;
    case Zone::White:
        return Qt::white;
    case Zone::SampleRing:
        return QColor(0x7F, 0x7F, 0x7F);
    case Zone::Outside:
        // Outside is checked only by its alpha in sweep, so the RGB of this transparent colour
        // plays no part.
        return QColor(0, 0, 0, 0);
    }
    // Reached only for a value outside the listed zones. It gives an invalid QColor, which matches
    // no painted pixel.
    return {};
}

// Reads the pixel at the integer index (x, y). zoneAt, by contrast, is asked about the pixel's
// centre at x + 0.5.
QColor px(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Every point of a grid that lies well inside one zone (its neighbours three
// pixels away in the same zone, clear of the smoothed edges and the white
// rims) shows that zone's colour.
void sweep(const NextDisc::Geometry& g, const QImage& picture, bool optimum, int step)
{
    // Counts the probes that were really compared. The test requires more than 100, so a grid too
    // coarse, or a geometry with no clean interior, fails instead of passing with nothing checked.
    int checked = 0;
    // The 3-pixel margin on every side keeps the neighbour probes at ±3 inside the picture.
    for (int y = 3; y < picture.height() - 3; y += step)
        for (int x = 3; x < picture.width() - 3; x += step) {
            // Pixel (x, y) covers [x, x+1), so its centre (x + 0.5, y + 0.5) is the point whose
            // zone the painted colour should match.
            const Zone z = NextDisc::zoneAt(g, QPointF(x + 0.5, y + 0.5), optimum);
            bool inside = true;
            // Tests nine points, the offsets -3, 0 and 3 in each direction (the point itself
            // included). The loop stops at the first neighbour that lies in another zone.
            for (int dy = -3; dy <= 3 && inside; dy += 3)
                for (int dx = -3; dx <= 3 && inside; dx += 3)
                    inside = NextDisc::zoneAt(g, QPointF(x + dx + 0.5, y + dy + 0.5), optimum) == z;
            // A point near any zone border is skipped, because the smoothed edges blend the
            // colours there.
            if (!inside)
                continue;
            ++checked;
            const QColor want = expectedAt(z, kColours), got = px(picture, x, y);
            // For Outside only the alpha is compared, since the RGB of a fully transparent pixel
            // has no meaning.
            if (z == Zone::Outside)
                ASSERT_EQ(got.alpha(), 0) << x << "," << y;
            else
                ASSERT_EQ(got, want) << x << "," << y << " zone " << int(z);
        }
    // The ASSERTs above return from sweep at the first wrong pixel. This check runs only when
    // every compared pixel was right. For the 936×912 report picture with step 11, the grid has
    // about 85 × 83 points.
    EXPECT_GT(checked, 100);
}

// The screen geometry for a 324×343 panel gives a 472×304 picture. The probes sit at the top
// (red), the right (green) and the bottom (blue) wedges, at the source circle (152, 152), in the
// white half at the far left and in the transparent top-right corner.
TEST(NextDisc, PlainDiscByTheProbes)
{
    const NextDisc::Geometry g = NextDisc::screen(324, 343);
    const QImage picture = NextDisc::draw(g, &kColours, false, QImage());
    ASSERT_EQ(picture.size(), QSize(472, 304));
    EXPECT_EQ(px(picture, 212, 48), kRed);
    EXPECT_EQ(px(picture, 272, 152), kGreen);
    EXPECT_EQ(px(picture, 212, 256), kBlue);
    EXPECT_EQ(px(picture, 152, 152), kSource);
    EXPECT_EQ(px(picture, 40, 152), QColor(Qt::white));
    EXPECT_EQ(px(picture, 400, 10).alpha(), 0);
    sweep(g, picture, false, 5);
}

// Every probe is the screen probe times 3, for example (212, 48) becomes (636, 144). The height is
// 3 × 304 = 912, but the width is 936, not 3 × 472.
TEST(NextDisc, ReportPictureIsTheSameFigureThreeTimesLarger)
{
    const NextDisc::Geometry g = NextDisc::report();
    const QImage picture = NextDisc::draw(g, &kColours, false, QImage());
    ASSERT_EQ(picture.size(), QSize(936, 912));
    EXPECT_EQ(px(picture, 636, 144), kRed);
    EXPECT_EQ(px(picture, 816, 456), kGreen);
    EXPECT_EQ(px(picture, 636, 768), kBlue);
    EXPECT_EQ(px(picture, 456, 456), kSource);
    EXPECT_EQ(px(picture, 120, 456), QColor(Qt::white));
    EXPECT_EQ(px(picture, 930, 30).alpha(), 0); // (1200, 30) lies beyond the picture
    // A larger step keeps the number of grid points moderate on the tripled picture.
    sweep(g, picture, false, 11);

    // Before any search: the white disc alone.
    const QImage blank = NextDisc::draw(g, nullptr, false, QImage());
    // With no colours (nullptr), the wedge positions and the source position all show white.
    for (const QPoint p : {QPoint(636, 144), QPoint(816, 456), QPoint(456, 456), QPoint(120, 456)})
        EXPECT_EQ(px(blank, p.x(), p.y()), QColor(Qt::white)) << p.x() << "," << p.y();
    EXPECT_EQ(px(blank, 930, 30).alpha(), 0);
}

// With optimum on, both the right and the lower wedge take result 0. The sample mask picture adds
// small circles that show the three results.
TEST(NextDisc, OptimumDiscFillsTheHalfWithTheNearestAndShowsSamples)
{
    const NextDisc::Geometry g = NextDisc::screen(324, 343);
    // The plain draws pass an empty QImage. Here the sample mask is loaded from the application
    // pictures.
    const QImage picture = NextDisc::draw(g, &kColours, true, AppPictures::get(QStringLiteral("NextSampleMask")));
    EXPECT_EQ(px(picture, 212, 256), kRed) << "the lower wedge takes the nearest colour";
    EXPECT_EQ(px(picture, 272, 152), kRed);
    // The sample circles at W - 129, W - 91 and W - 95 show results 0, 1, 2.
    EXPECT_EQ(px(picture, 324 - 129 + 30, 34 + 30), kRed);
    EXPECT_EQ(px(picture, 324 - 91 + 30, 91 + 30), kGreen);
    EXPECT_EQ(px(picture, 324 - 95 + 30, 158 + 30), kBlue);
    // Step 3 so that the small sample circles get grid points well inside them.
    sweep(g, picture, true, 3);
}

// The result panel with its clipboard routed to this fixture. Each copy is recorded and counted
// instead of reaching the system clipboard.
class NextPanelPictures : public nextfixture::PanelOnCollections {
protected:
    void SetUp() override
    {
        PanelOnCollections::SetUp();
        // Called once per copy. The test then inspects clip, the last content, and copies, the
        // number of copies so far.
        Platform::setClipboard([this](const Platform::ClipboardContent& c) {
            clip = c;
            ++copies;
        });
    }
    // RGB of the k-th search result, the colour the chips and the disc should show. It needs a
    // finished search, because outcome() is dereferenced.
    QColor result(int k) const { return ObjectExtends::rgb(panel->outcome()->results[size_t(k)]->GetRGBColor()); }
    void click(int chip, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // (10, 10) lies inside the 20×20 chip whose geometry is checked further down.
        QTest::mouseClick(panel->tChips[size_t(chip)], Qt::LeftButton, mods, QPoint(10, 10));
    }
    // The contextual menu's "user": picks the item at index pick (-1 dismisses)
    // and remembers what the menu offered.
    void menuPicks(int pick)
    {
        // Replaces the real menu popup. QList::value returns nullptr for an index out of range, so
        // pick = -1 and a too-large pick both act as a dismissal.
        PopupMenu::setChooser([this, pick](QMenu& menu, const QPoint&) -> QAction* {
            offered.clear();
            // Stays -1 when no item of the menu is checked.
            checked = -1;
            const auto items = menu.actions();
            for (int k = 0; k < items.size(); ++k) {
                offered << items[k]->text();
                if (items[k]->isChecked())
                    checked = k;
            }
            return pick >= 0 ? items.value(pick) : nullptr;
        });
    }

    // The content passed to the last copy.
    Platform::ClipboardContent clip;
    int copies = 0;
    // The item texts of the last menu shown, in order.
    QStringList offered;
    int checked = -1;
};

// The panel shows only the right half of the screen disc. A screen-disc x becomes x - 171 (343 / 2
// in integer division), so red is probed at column 41. The source probe would land at 152 - 171 =
// -19, so it is moved 20 to the right, to column 1.
TEST_F(NextPanelPictures, PanelShowsTheRightHalfOfTheDisc)
{
    panel->ChangeTarget(QStringLiteral("Probe Farben"), QStringLiteral("Farbsystem"));
    panel->InitColor(lab(47, 50, 37));
    // grab renders the panel with its children as they stand after the search.
    const QImage shown = panel->grab().toImage();
    const int left = -(343 / 2);
    EXPECT_EQ(px(shown, 212 + left, 48), result(0));
    EXPECT_EQ(px(shown, 272 + left, 152), result(1));
    EXPECT_EQ(px(shown, 212 + left, 256), result(2));
    EXPECT_EQ(px(shown, 152 + left + 20, 152), ObjectExtends::rgb(panel->theColor->GetRGBColor()));
    // The report picture carries the same colours.
    const QImage report = panel->GetPDFPicture();
    EXPECT_EQ(px(report, 636, 144), result(0));
    EXPECT_EQ(px(report, 816, 456), result(1));
    EXPECT_EQ(px(report, 636, 768), result(2));
}

// Expected bands per chip variant: 0 has none; 1 has a top band; 2 and 3 have a top band and a
// 15-pixel bottom band; 4 has a top band and a 26-pixel bottom band; 7, outside the menu's range,
// has none. y = 90 lies in both bottom bands (from 85 and from 74), y = 75 only in the tall one.
TEST(NextChip, BandsByVariant)
{
    const QColor fill(20, 120, 200);
    const QColor white(Qt::white);
    struct Case {
        int variant;
        bool top, bottom15, bottom26;
    };
    const Case cases[] = {
        {0, false, false, false}, {1, true, false, false}, {2, true, true, false},
        {3, true, true, false},   {4, true, false, true},  {7, false, false, false},
    };
    for (const Case& c : cases) {
        const QImage chip = NextChip::build(c.variant, fill, QStringLiteral("Name"), QStringLiteral("Werte\nZweite"));
        // Every variant gives a 200×100 chip.
        ASSERT_EQ(chip.size(), QSize(200, 100));
        EXPECT_EQ(px(chip, 100, 50), fill) << c.variant;
        // The corner pixel (1, 1) stays in the fill colour even when a top band is drawn.
        EXPECT_EQ(px(chip, 1, 1), fill) << c.variant;
        EXPECT_EQ(px(chip, 190, 9), c.top ? white : fill) << c.variant;
        EXPECT_EQ(px(chip, 190, 90), c.bottom15 || c.bottom26 ? white : fill) << c.variant;
        EXPECT_EQ(px(chip, 190, 75), c.bottom26 ? white : fill) << c.variant;
        // Text is black inside the bands.
        const auto darkIn = [&](int y0, int y1) {
            for (int y = y0; y < y1; ++y)
                for (int x = 4; x < 120; ++x)
                    if (px(chip, x, y).lightness() < 80)
                        return true;
            return false;
        };
        EXPECT_EQ(darkIn(3, 17), c.top) << c.variant;
        EXPECT_EQ(darkIn(84, 98), c.bottom15 || c.bottom26) << c.variant;
        EXPECT_EQ(darkIn(73, 83), c.bottom26) << c.variant << ": the first of two lines starts at 72";
    }
}

// A plain click copies the chip in its current variant and shows that chip's note, hidden again by
// a 3-second single-shot timer.
TEST_F(NextPanelPictures, PlainClickCopiesAndShowsTheNoteForThreeSeconds)
{
    // Nothing to copy before the first search.
    click(0);
    // Before any search there is no result, so the click copies nothing and starts no timer.
    EXPECT_EQ(copies, 0);
    EXPECT_FALSE(panel->tmrChip[0]->isActive());

    panel->ChangeTarget(QStringLiteral("Probe Farben"), QStringLiteral("Farbsystem"));
    panel->InitColor(lab(47, 50, 37));
    for (QLabel* note : panel->lblColorCopied)
        EXPECT_FALSE(note->isVisibleTo(panel.get()));
    for (QTimer* t : panel->tmrChip) {
        EXPECT_EQ(t->interval(), 3000);
        EXPECT_TRUE(t->isSingleShot());
        EXPECT_FALSE(t->isActive());
    }

    // Chip 1 is still in variant 0, a chip without bands, so both the top row and the bottom row
    // show result 1.
    click(1);
    ASSERT_EQ(copies, 1);
    EXPECT_EQ(clip.image.size(), QSize(200, 100));
    EXPECT_EQ(px(clip.image, 190, 9), result(1)) << "the colour alone";
    EXPECT_EQ(px(clip.image, 100, 90), result(1));
    EXPECT_TRUE(panel->lblColorCopied[1]->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->tmrChip[1]->isActive());

    // Another chip within the three seconds: only its note shows; the first
    // timer later finds its note hidden.
    for (QTimer* t : panel->tmrChip)
        t->setInterval(20);
    // Clicking chip 0 and then chip 2 leaves only chip 2's note visible.
    click(0);
    click(2);
    EXPECT_FALSE(panel->lblColorCopied[0]->isVisibleTo(panel.get()));
    EXPECT_FALSE(panel->lblColorCopied[1]->isVisibleTo(panel.get()));
    EXPECT_TRUE(panel->lblColorCopied[2]->isVisibleTo(panel.get()));
    // qWaitFor polls with its default timeout, which is far longer than the 20 ms interval.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->lblColorCopied[2]->isVisibleTo(panel.get()); }));
    // Chip 0's timer, started earlier with the same 20 ms, has fired by now and left its note
    // hidden.
    EXPECT_FALSE(panel->lblColorCopied[0]->isVisibleTo(panel.get()));

    // A new colour hides a shown note.
    click(0);
    // Searching a new colour hides the note that chip 0 had just shown.
    panel->InitColor(lab(60, -40, 30));
    EXPECT_FALSE(panel->lblColorCopied[0]->isVisibleTo(panel.get()));
}

// Ctrl+click opens the variant menu. The chosen variant is stored per target group and per chip in
// CopyMarks, and the chip is copied in it without a note.
TEST_F(NextPanelPictures, ContextualClickChoosesTheVariantPerGroupAndChip)
{
    // Before a target, the menu does not open and nothing is copied.
    panel->InitColor(lab(47, 50, 37));
    // The chooser is installed, but it should never be asked, because no target has been set yet.
    menuPicks(1);
    click(0, Qt::ControlModifier);
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(copies, 0);

    panel->ChangeTarget(QStringLiteral("Probe Farben"), QStringLiteral("Farbsystem"));
    menuPicks(4);
    click(0, Qt::ControlModifier);
    EXPECT_EQ(offered, (QStringList{"Farbprobe", "Farbprobe/Name", "Farbprobe/Name/La*b*", "Farbprobe/Name/RGB",
                                    "Farbprobe/Name/La*b*/RGB"}));
    // Before this choice, the first item (variant 0) was the checked one.
    EXPECT_EQ(checked, 0);
    ASSERT_EQ(copies, 1);
    EXPECT_EQ(px(clip.image, 190, 75), QColor(Qt::white)) << "variant 4: the tall bottom band";
    // The first index selects the group's row (0 here, 2 for the CMYK atlas below), the second
    // index selects the chip.
    EXPECT_EQ(panel->CopyMarks[0][0], 4);
    EXPECT_FALSE(panel->lblColorCopied[0]->isVisibleTo(panel.get())) << "no note on this path";

    // A dismissed menu still copies, in the checked variant.
    menuPicks(-1);
    click(0, Qt::ControlModifier);
    EXPECT_EQ(checked, 4);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(px(clip.image, 190, 75), QColor(Qt::white));
    // The other chips keep their own choice.
    click(1);
    EXPECT_EQ(px(clip.image, 190, 9), result(1));

    // An atlas offers three variants and keeps its own row.
    panel->ChangeTarget(QStringLiteral("Probe Atlas"), QStringLiteral("CMYK Atlanten"));
    // Index 2 is "Farbprobe/Name/Atlas". It draws the 15-pixel bottom band only, so y = 90 is
    // white and y = 75 keeps the result colour.
    menuPicks(2);
    click(0, Qt::ControlModifier);
    EXPECT_EQ(offered, (QStringList{"Farbprobe", "Farbprobe/Name", "Farbprobe/Name/Atlas"}));
    EXPECT_EQ(checked, 0);
    EXPECT_EQ(panel->CopyMarks[2][0], 2);
    EXPECT_EQ(panel->CopyMarks[0][0], 4);
    EXPECT_EQ(px(clip.image, 190, 90), QColor(Qt::white));
    EXPECT_EQ(px(clip.image, 190, 75), result(0));
    const CompleteColor& r = *panel->outcome()->results[0];
    // For a CMYK atlas, variant 2 gives the atlas text passed in, unchanged. For a colour system,
    // variant 2 gives the La*b* text, and variant 4 gives La*b* and RGB on two lines.
    EXPECT_EQ(NextChip::valueText(2, NextTexts::Group::CMYKAtlas, r, QStringLiteral("Atlas: Se01  Ze01  Sp01  ")),
              QStringLiteral("Atlas: Se01  Ze01  Sp01  "));
    EXPECT_EQ(NextChip::valueText(2, NextTexts::Group::ColorSystem, r, QString()), r.LabString);
    EXPECT_EQ(NextChip::valueText(4, NextTexts::Group::ColorSystem, r, QString()),
              r.LabString + QStringLiteral("\n") + r.RGBString);
}

// A chip's tooltip is empty until the mouse enters it. The enter event sets the help text.
TEST_F(NextPanelPictures, ChipsTakeTheirHelpOnEnterAndHideTogether)
{
    GUIButton* chip = panel->tChips[1];
    EXPECT_TRUE(chip->toolTip().isEmpty());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(chip, &enter);
    EXPECT_EQ(chip->toolTip(),
              QStringLiteral("Export dieser Farbe über die Zwischenablage. Strg+Klick für Optionsauswahl..."));
    // The chip is 20×20, which the click position (10, 10) in click() relies on.
    EXPECT_EQ(chip->geometry(), QRect(292, 155, 20, 20));
    panel->ShowHideChips(false);
    for (GUIButton* c : panel->tChips)
        EXPECT_FALSE(c->isVisibleTo(panel.get()));
    panel->ShowHideChips(true);
    for (GUIButton* c : panel->tChips)
        EXPECT_TRUE(c->isVisibleTo(panel.get()));
    // The notes are right-aligned, bold, the first one taller.
    EXPECT_TRUE(panel->lblColorCopied[0]->alignment() & Qt::AlignRight);
    EXPECT_TRUE(panel->lblColorCopied[0]->font().bold());
    EXPECT_EQ(panel->lblColorCopied[0]->height(), 33);
    EXPECT_EQ(panel->lblColorCopied[2]->height(), 28);
}

} // namespace
