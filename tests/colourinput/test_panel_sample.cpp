// The colour sample on the clipboard: its six formats by pixel probes, the
// name line, the format menu and the note.
#include "panel_fixture.h"

#include "colourinput/ColorSample.h"
#include "controls/buttons/GUIButton.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>

using namespace paneltest;

namespace {

// fakes is built before the constructor body runs, so the clipboard hook is set inside the fakes'
// lifetime. The lambda captures this, so a Capture must outlive every copy it records.
struct Capture {
    Capture()
    {
        Platform::setClipboard([this](const Platform::ClipboardContent& c) {
            images.push_back(c.image);
        });
    }
    // It returns a null image when nothing has been copied yet.
    QImage last() const { return images.empty() ? QImage() : images.back(); }
    Platform::ScopedFakes fakes;
    std::vector<QImage> images;
};

// The format menu as the user sees it: which item carries the check mark;
// the "user" then picks `pick` (-1 dismisses the menu).
struct MenuUser {
    // The chooser records the item texts and the checked index on each showing. It returns nullptr
    // when pick matches no item, for example -1. checked starts at -2, so "menu never shown" stays
    // apart from -1, "shown with nothing checked".
    explicit MenuUser(int pick)
    {
        PopupMenu::setChooser([this, pick](QMenu& menu, const QPoint&) -> QAction* {
            items.clear();
            checked = -1;
            QAction* chosen = nullptr;
            const auto actions = menu.actions();
            for (int i = 0; i < actions.size(); ++i) {
                items << actions[i]->text();
                if (actions[i]->isChecked())
                    checked = i;
                if (i == pick)
                    chosen = actions[i];
            }
            return chosen;
        });
    }
    // Resetting the chooser keeps it from answering menus in later tests.
    ~MenuUser() { PopupMenu::reset(); }
    QStringList items;
    int checked = -2;
};

// The alpha byte is masked off so the result compares with 0xRRGGBB values.
unsigned rgbAt(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFFu;
}

// QRect's right() and bottom() are inclusive, so every pixel of r is counted. A pixel counts as
// dark when its grey is below 110.
int darkPixels(const QImage& img, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 110;
    return n;
}

// A Ctrl-click at (20, 20) opens the format menu, where a plain click copies at once.
void ctrlClick(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::ControlModifier, QPoint(20, 20));
}

class PanelSample : public ::testing::Test {
protected:
    PanelEnvironment env;
};

} // namespace

TEST_F(PanelSample, EachFormatByBandsBackgroundAndText)
{
    env.addSystem("Muster Eins", {{"Tiefgruen", 60.0f, -50.0f, 50.0f}});
    struct Case {
        int format;
        std::vector<QRect> bands; // white, with the background around them
        bool printSimulation;
    };
    // The bands span x 2 to 197. top covers y 2 to 16, low covers 83 to 97, and tall covers 60 to
    // 97.
    const QRect top(2, 2, 196, 15), low(2, 83, 196, 15), tall(2, 60, 196, 38);
    // Format 0 has no band, 1 has the name band only, 2 to 4 have name and value bands, and 5 has
    // the name band plus a tall value band. Only format 4 paints the print-simulated colour.
    const Case cases[] = {{0, {}, false},         {1, {top}, false},      {2, {top, low}, false},
                          {3, {top, low}, false}, {4, {top, low}, true},  {5, {top, tall}, false}};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        NumberFormat::setDisplayLocale(locale);
        Capture clip;
        Host h;
        h.showActive();
        h.panel->FillSystems({"Muster Eins"}, 0);
        h.panel->lstColors()->setListIndex(0); // the name line is the row's name
        const CompleteColor& c = h.panel->theColor();
        CompleteColor print;
        print.SetTo("Lab", 52, -58, 38, ""); // the conversion book's node for the colour's 70/0/100/0
        ASSERT_EQ(h.texts(3), (QStringList{"70", "0", "100", "0"}));
        // Without this difference, format 4's background probes could not tell the print colour
        // from the screen colour.
        ASSERT_NE(print.GetRGBColor(), c.GetRGBColor());
        for (const Case& k : cases) {
            MenuUser user(k.format);
            ctrlClick(h.panel->tChip());
            EXPECT_EQ(h.panel->CopyMark, k.format);
            const QImage img = clip.last();
            ASSERT_EQ(img.size(), QSize(200, 100)) << k.format;
            const unsigned bg = k.printSimulation ? print.GetRGBColor() : c.GetRGBColor();
            // The probes are the two opposite corners, points near the left and right edges, and
            // the centre, all expected in the background colour.
            for (QPoint p : {QPoint(0, 0), QPoint(199, 99), QPoint(1, 40), QPoint(198, 40), QPoint(100, 50)})
                EXPECT_EQ(rgbAt(img, p.x(), p.y()), bg) << k.format << " at " << p.x() << "," << p.y();
            for (const QRect& b : k.bands) {
                for (QPoint p : {b.topLeft(), b.topRight(), b.bottomLeft(), b.bottomRight(),
                                 QPoint(b.right() - 3, b.center().y())})
                    EXPECT_EQ(rgbAt(img, p.x(), p.y()), 0xFFFFFFu) << k.format << " band at " << p.x() << "," << p.y();
                // These probes lie one pixel left, right, below and above each band and must show
                // the background, so the bands end exactly there.
                for (QPoint p : {b.topLeft() - QPoint(1, 0), b.topRight() + QPoint(1, 0), b.bottomLeft() + QPoint(0, 1),
                                 b.topLeft() - QPoint(0, 1)})
                    EXPECT_EQ(rgbAt(img, p.x(), p.y()), bg) << k.format << " outside at " << p.x() << "," << p.y();
                EXPECT_GT(darkPixels(img, b), 20) << k.format; // its text
            }
            // For format 0, every one of the 200 × 100 pixels must equal the background.
            if (k.bands.empty()) { // one plain field of the colour
                int other = 0;
                for (int y = 0; y < 100; ++y)
                    for (int x = 0; x < 200; ++x)
                        other += rgbAt(img, x, y) != bg;
                EXPECT_EQ(other, 0);
            }
            // Format 5's three lines fill its tall band downwards.
            if (k.format == 5) {
                EXPECT_GT(darkPixels(img, QRect(2, 60, 196, 13)), 10);
                EXPECT_GT(darkPixels(img, QRect(2, 85, 196, 13)), 10);
            }
        }
        // Copies chosen from the menu never raise the "copied" note.
        EXPECT_EQ(h.panel->lblColorCopied()->isHidden(), true); // the menu copies without a note
    }
}

TEST_F(PanelSample, ValuesTextRepeatsTheFieldsCharacterForCharacter)
{
    // Formats 0 and 1 give no text. Formats 2 to 4 give one line with the values separated by two
    // spaces, and format 5 joins those three lines with newlines.
    const QStringList lab{"52,25", "-8,50", "0,00"}, rgb{"12", "130", "255"}, cmyk{"40", "0", "100", "5"};
    const char* want[] = {"", "", "La*b* (52,25  -8,50  0,00)", "RGB (12  130  255)", "CMYK (40  0  100  5)",
                          "La*b* (52,25  -8,50  0,00)\nRGB (12  130  255)\nCMYK (40  0  100  5)"};
    for (int f = 0; f < 6; ++f)
        EXPECT_EQ(ColorSample::valuesText(f, lab, rgb, cmyk), want[f]) << f;
}

TEST_F(PanelSample, NameLineFollowsTheColourSource)
{
    env.addSystem("Muster Eins", {{"Tiefgruen", 60.0f, -50.0f, 50.0f}});
    Capture clip;
    Host h;
    h.showActive();
    h.panel->FillSystems({"Muster Eins"}, 0);
    const QRect top(2, 2, 196, 15);
    {
        MenuUser user(1);
        // The menu picks format 1 while no row is selected, so the name band gets no text.
        ctrlClick(h.panel->tChip()); // no row, no group: the band stays empty
    }
    EXPECT_EQ(darkPixels(clip.last(), top), 0);
    h.panel->lstColors()->setListIndex(0);
    // CopyMark is still 1 from the menu pick, so the plain click copies with the name band.
    QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20)); // a plain click keeps format 1
    const int rowName = darkPixels(clip.last(), top);
    EXPECT_GT(rowName, 20);
    h.panel->efRGB(0)->setFocus(); // a field took the focus: "Benutzerdefiniert"
    QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20));
    const int custom = darkPixels(clip.last(), top);
    // The custom name should draw more dark pixels than the row's name.
    EXPECT_GT(custom, rowName); // the longer name
}

TEST_F(PanelSample, FormatMenuCarriesTheCheckMarkAndADismissalStillCopies)
{
    Capture clip;
    Host h;
    h.showActive();
    {
        MenuUser user(3);
        ctrlClick(h.panel->tChip());
        EXPECT_EQ(user.items, ColorSample::formatNames());
        EXPECT_EQ(user.items, (QStringList{"Farbprobe", "Farbprobe/Name", "Farbprobe/Name/La*b*", "Farbprobe/Name/RGB",
                                           "Farbprobe/Name/CMYK", "Farbprobe/La*b*/RGB/CMYK"}));
        // A fresh panel has CopyMark 0, so the first item carries the check.
        EXPECT_EQ(user.checked, 0);
    }
    EXPECT_EQ(h.panel->CopyMark, 3);
    ASSERT_EQ(clip.images.size(), 1u);
    {
        // A dismissed menu leaves CopyMark at 3 and still copies, so the second image equals the
        // first.
        MenuUser user(-1); // dismissed, with the right button this time
        QTest::mouseClick(h.panel->tChip(), Qt::RightButton, {}, QPoint(20, 20));
        EXPECT_EQ(user.checked, 3);
    }
    EXPECT_EQ(h.panel->CopyMark, 3);
    ASSERT_EQ(clip.images.size(), 2u);
    EXPECT_EQ(clip.images[1], clip.images[0]);
    EXPECT_TRUE(h.panel->lblColorCopied()->isHidden());
    EXPECT_FALSE(h.panel->tmrChip()->isActive());
}

TEST_F(PanelSample, PlainClickShowsTheNoteInAReadableColourForThreeSeconds)
{
    Capture clip;
    Host h;
    h.showActive();
    struct Case {
        double L;
        unsigned text;
    };
    // The threshold is L = 70: at 70 and below the note is white, and just above it (70.01) the
    // note turns black.
    for (const Case& k : {Case{70, 0xFFFFFF}, Case{70.01, 0x000000}, Case{25, 0xFFFFFF}, Case{96, 0x000000}}) {
        h.panel->SetUserColor("La*b*", k.L, 0, 0, 0);
        QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20));
        QLabel* note = h.panel->lblColorCopied();
        EXPECT_FALSE(note->isHidden()) << k.L;
        EXPECT_EQ(note->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, k.text) << k.L;
        EXPECT_TRUE(h.panel->tmrChip()->isActive());
        EXPECT_EQ(h.panel->tmrChip()->interval(), 3000);
        EXPECT_TRUE(h.panel->tmrChip()->isSingleShot());
    }
    EXPECT_EQ(clip.images.size(), 4u);
    // The timer hides it ...
    h.panel->tmrChip()->setInterval(5);
    QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20));
    EXPECT_FALSE(h.panel->lblColorCopied()->isHidden());
    EXPECT_TRUE(QTest::qWaitFor([&] { return h.panel->lblColorCopied()->isHidden(); }, 5000));
    // ... and so does any change of the colour before it.
    h.panel->tmrChip()->setInterval(3000);
    QTest::mouseClick(h.panel->tChip(), Qt::LeftButton, {}, QPoint(20, 20));
    h.panel->SetUserColor("RGB", 1, 2, 3, 0);
    EXPECT_TRUE(h.panel->lblColorCopied()->isHidden());
}
