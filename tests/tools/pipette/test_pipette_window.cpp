// The pipette window: opening, the value rows against independent references,
// copying, freezing, folding, closing and handing the colour over.
#include "common/ModuleRestore.h"
#include "controls/buttons/GUIButton.h"
#include "controls/pipette/PipetteParts.h"
#include "controls/pipette/PipetteSwatch.h"
#include "controls/pipette/cvSPipette.h"
#include "controls/pipette/localePipette.h"
#include "controls/pipette_fakes.h"
#include "controls/control_events.h"
#include "controls/buttons/roundButton.h"
#include "controls/sliders/vSlider.h"
#include "engine/ColorEngineSetup.h"
#include "engine/NumberFormat.h"
#include "engine/RGBSpaceConstants.h"
#include "controls/platform/HandOver.h"
#include "tools/pipette/PipetteRows.h"
#include "tools/pipette/wndPipette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>
#include <lcms2.h>

using KeyState::Key;
using pipettetest::FakeScreen;

namespace {

// Each test builds the colour engine's state itself, takes the fake screen's colour, keys,
// modifiers and clipboard as the pipette's input, and records every hand-over instead of passing
// it on; the restoring members undo the locale, working space and averaging changes after
// TearDown.
class PipetteWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The CMYK steps are built first, and SetCalibrationCore is called only after the observer
        // and the profile string are assigned.
        ColorEngineSetup::BuildCMYKSTEPS();
        RGBSpaceConstants::Observer = 2;
        // The sRGB preset: sRGB curve, D65, sRGB primaries.
        RGBSpaceConstants::crtProfile = "-1;0.3127;0.329;0.64;0.33;0.3;0.6;0.15;0.06;2";
        ColorEngineSetup::SetCalibrationCore();
        // Replacing the hand-over with a recorder keeps colours away from other tools; the tests
        // check the target and the three numbers in `handed`.
        HandOver::colourToTool.set([this](HandOver::ColourTaker t, int r, int g, int b) {
            handed << Handed{t, r, g, b};
        });
    }
    // QPointer::data() is null when a test has already closed the window, and deleting null does
    // nothing. Flushing deferred deletes here removes a window scheduled by deleteLater before the
    // fakes and restores are destroyed.
    void TearDown() override
    {
        delete w.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Stopping the catcher timer means sampling and key reading happen only when a test calls
    // tick(), so each step runs in a known order.
    class wndPipette* open()
    {
        w = wndPipette();
        w->tmrCatcher->stop();
        return w;
    }
    void tick() { w->tmrCatcher_Action(); }
    // Column 1 holds the values; the copy-all case shows rows 0 to 4 are CIELa*b*, RGB, HEX, HLC
    // and HSV.
    QString cell(int row) const { return w->lstAll->item(row, 1)->text(); }
    // White while sampling, 0x333333 once frozen.
    QColor hint() const { return w->lblHowTo->palette().color(QPalette::WindowText); }

    struct Handed {
        HandOver::ColourTaker target;
        int r, g, b;
    };
    QList<Handed> handed;
    // The working-space text is read with strtod, which follows the process
    // locale that QApplication takes from the environment; until the engine
    // reads it locale-free, the numbers are read the C way here.
    CLocaleOverride numbers{LC_NUMERIC, "C"};
    DisplayLocaleRestore locale{QLocale::c()};
    WorkingSpaceRestore workingSpace;
    // Averaging is set to 1 for each test, which gives the 1x1 start size checked below.
    Restore<int> average{localePipette::pipetteAverage, 1};
    Platform::ScopedFakes fakes;
    FakeScreen screen{Qt::white};
    QPointer<class wndPipette> w;
};

TEST_F(PipetteWindow, OpensFoldedSamplingWithTheStartSize)
{
    open();
    EXPECT_EQ(w->windowTitle(), "Farbpipette");
    EXPECT_EQ(w->size(), QSize(225, 196));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w->isActive);
    EXPECT_EQ(hint(), QColor(Qt::white));
    EXPECT_EQ(w->lblHowTo->text(), "ENTER: Farbe aufnehmen");
    EXPECT_FALSE(w->btn2Next->isEnabled());
    EXPECT_FALSE(w->btn2Harmonies->isEnabled());
    EXPECT_EQ(w->parts->lblSize->text(), "Größe: 1x1");
    EXPECT_EQ(w->parts->sldAverage->toolTip(), "Pipettenbereich: 1x1 Pixel");
    // The first sample was white: nothing reported, the built numbers stay.
    EXPECT_EQ(w->parts->lblRGBs[0]->text(), "255");
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(w->lstAll->item(row, 0)->text(), PipetteRows::labels()[size_t(row)]);
        EXPECT_TRUE(cell(row).isEmpty());
    }
    EXPECT_FALSE(w->parts->cvGetColor->hasColor());
    // The slider's stops resize the magnifier and rewrite the texts.
    w->parts->sldAverage->setValue(6);
    EXPECT_EQ(w->parts->cvGrid->sampleSize(), 7);
    EXPECT_EQ(w->parts->lblSize->text(), "Größe: 7x7");
    EXPECT_EQ(wndPipette(), w.data()); // one window
}

// LittleCMS converts sRGB to its Lab v4 profile as an independent reference for the Lab and HLC
// rows, and Qt's getHsvF is the reference for the HSV row.
TEST_F(PipetteWindow, RowsAgreeWithLittleCMSAndQtHsv)
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE lab = cmsCreateLab4Profile(nullptr);
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, lab, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    open();
    const QColor colours[] = {QColor(200, 100, 50), QColor(12, 34, 230), QColor(128, 128, 128), QColor(5, 250, 9)};
    for (const QColor& c : colours) {
        screen.fill(c);
        tick();
        const double in[3] = {c.redF(), c.greenF(), c.blueF()};
        cmsCIELab want;
        cmsDoTransform(toLab, in, &want, 1);
        // Values in a row are separated by three spaces.
        const QStringList labText = cell(0).split("   ");
        ASSERT_EQ(labText.size(), 3) << cell(0).toStdString();
        EXPECT_NEAR(labText[0].toDouble(), want.L, 0.02) << c.name().toStdString();
        EXPECT_NEAR(labText[1].toDouble(), want.a, 0.05) << c.name().toStdString();
        EXPECT_NEAR(labText[2].toDouble(), want.b, 0.05) << c.name().toStdString();
        EXPECT_EQ(cell(1), QString("%1   %2   %3").arg(c.red()).arg(c.green()).arg(c.blue()));
        EXPECT_EQ(cell(2), "#" + c.name().mid(1).toUpper());
        const QStringList hlc = cell(3).split("   ");
        ASSERT_EQ(hlc.size(), 3);
        const double chroma = std::hypot(want.a, want.b);
        double hue = std::atan2(want.b, want.a) * 180 / M_PI;
        // atan2 returns degrees in -180..180; for example -30 becomes 330, matching a hue range of
        // 0..360.
        if (hue < 0)
            hue += 360;
        // For near-greys such as 128,128,128, a and b are tiny and their angle is not meaningful,
        // so the hue is checked only above chroma 1.
        if (chroma > 1) {
            EXPECT_NEAR(hlc[0].toDouble(), hue, 1.0) << c.name().toStdString();
        }
        EXPECT_NEAR(hlc[1].toDouble(), want.L, 1.0);
        EXPECT_NEAR(hlc[2].toDouble(), chroma, 1.0);
        float h, s, v;
        c.getHsvF(&h, &s, &v);
        const QStringList hsv = cell(4).split("   ");
        ASSERT_EQ(hsv.size(), 3);
        // Qt reports hue -1 for achromatic colours, so 0 is expected then. Hue, saturation and
        // value are scaled from 0..1 to 0..100, and the 0.5001 tolerance allows for rounding to
        // whole numbers.
        EXPECT_NEAR(hsv[0].toDouble(), h < 0 ? 0 : h * 100, 0.5001) << c.name().toStdString();
        EXPECT_NEAR(hsv[1].toDouble(), s * 100, 0.5001);
        EXPECT_NEAR(hsv[2].toDouble(), v * 100, 0.5001);
        EXPECT_EQ(w->parts->shownRGB(), (std::array<int, 3>{c.red(), c.green(), c.blue()}));
        // Masking with 0xFFFFFF drops the alpha byte, so only the RGB of the magnifier's centre
        // pixel is compared.
        EXPECT_EQ(ctltest::rgbAt(w->parts->cvGetColor->picture(), 39, 39), c.rgb() & 0xFFFFFFu);
    }
    cmsDeleteTransform(toLab);
    cmsCloseProfile(lab);
    cmsCloseProfile(srgb);
}

TEST_F(PipetteWindow, CopiesOneRowPerPress)
{
    open();
    screen.mods = Qt::ControlModifier;
    screen.held = {Key::C};
    tick();
    ASSERT_EQ(screen.clipboard.size(), 1);
    // Nothing has been reported yet, so the RGB line has no numbers.
    EXPECT_EQ(screen.clipboard.last(), "RGB: "); // before any colour
    screen.held.clear();
    screen.fill(QColor(1, 22, 133));
    tick();

    // With no row selected, Ctrl+C copies the RGB row; a selected row is copied instead;
    // Ctrl+Alt+C copies all five rows joined by newlines.
    const struct {
        int selected; // -1 none
        Qt::KeyboardModifiers mods;
        QString text;
    } cases[] = {
        {-1, Qt::ControlModifier, "RGB: 1   22   133"},
        {2, Qt::ControlModifier, "HEX: #011685"},
        {-1, Qt::ControlModifier | Qt::AltModifier,
         "CIELa*b*: " + cell(0) + "\nRGB: 1   22   133\nHEX: #011685\nHLC: " + cell(3) + "\nHSV: " + cell(4)},
    };
    for (const auto& c : cases) {
        w->lstAll->clearSelection();
        if (c.selected >= 0)
            w->lstAll->selectRow(c.selected);
        screen.clipboard.clear();
        screen.mods = c.mods;
        screen.held = {Key::C};
        tick();
        // Copying happens on the press, so a key still held on the next tick adds no second entry.
        tick(); // held: no second copy
        screen.held.clear();
        tick();
        ASSERT_EQ(screen.clipboard.size(), 1) << c.text.toStdString();
        EXPECT_EQ(screen.clipboard[0], c.text);
    }
    // C without Ctrl copies nothing.
    screen.clipboard.clear();
    // Without Ctrl, C is ignored.
    screen.mods = Qt::NoModifier;
    screen.held = {Key::C};
    tick();
    EXPECT_TRUE(screen.clipboard.isEmpty());
}

TEST_F(PipetteWindow, ReturnFreezesAndResumes)
{
    open();
    screen.fill(QColor(40, 50, 60));
    tick();
    screen.held = {Key::Return};
    tick();
    EXPECT_FALSE(w->isActive);
    EXPECT_EQ(hint(), QColor(0x33, 0x33, 0x33));
    EXPECT_TRUE(w->btn2Next->isEnabled());
    EXPECT_TRUE(w->btn2Harmonies->isEnabled());
    // After a toggle the period lengthens to 300 ms, and it returns to 10 ms once no key is held
    // (checked below).
    EXPECT_EQ(w->tmrCatcher->interval(), 300);
    screen.held.clear();
    const qsizetype samples = screen.sampled.size();
    screen.fill(QColor(1, 1, 1));
    tick();
    tick();
    EXPECT_EQ(w->tmrCatcher->interval(), 10);
    // While frozen, ticks take no new screen sample, so the shown numbers stay at 40, 50, 60.
    EXPECT_EQ(screen.sampled.size(), samples); // frozen: no sampling
    EXPECT_EQ(w->parts->shownRGB(), (std::array<int, 3>{40, 50, 60}));

    // The hand-over sends the frozen numbers.
    ctltest::click(w->btn2Next, QPoint(20, 12));
    ctltest::click(w->btn2Harmonies, QPoint(20, 12));
    ASSERT_EQ(handed.size(), 2);
    EXPECT_EQ(handed[0].target, HandOver::ColourTaker::Next);
    EXPECT_EQ(handed[1].target, HandOver::ColourTaker::Harmonies);
    EXPECT_EQ(handed[1].r, 40);
    EXPECT_EQ(handed[1].g, 50);
    EXPECT_EQ(handed[1].b, 60);

    // Held, Return flips every tick (300 ms apart); Enter acts alike.
    screen.held = {Key::Enter};
    tick();
    EXPECT_TRUE(w->isActive);
    EXPECT_EQ(hint(), QColor(Qt::white));
    EXPECT_FALSE(w->btn2Next->isEnabled());
    EXPECT_EQ(w->parts->shownRGB(), (std::array<int, 3>{1, 1, 1}));
    tick();
    EXPECT_FALSE(w->isActive);
    screen.held.clear();
    tick();

    // Over the magnifier the key changes nothing but the period.
    w->parts->tmpState = true;
    screen.held = {Key::Return};
    tick();
    EXPECT_FALSE(w->isActive);
    EXPECT_EQ(w->tmrCatcher->interval(), 300);
    screen.held.clear();
    w->parts->tmpState = false;

    // A click on the window's background resumes; one on the list does not.
    ctltest::click(w->lstAll->viewport(), QPoint(10, 5));
    EXPECT_FALSE(w->isActive);
    ctltest::click(w->centralWidget(), QPoint(3, 150));
    EXPECT_TRUE(w->isActive);
}

// While sampling, the hand-over buttons are disabled, so clicking them records nothing.
TEST_F(PipetteWindow, SamplingButtonsHandNothingOver)
{
    open();
    screen.fill(QColor(9, 9, 9));
    tick();
    ctltest::click(w->btn2Next, QPoint(20, 12));
    EXPECT_TRUE(handed.isEmpty());
}

// A Return already down when the window opens is ignored until it is released; only a fresh press
// freezes.
TEST_F(PipetteWindow, AReturnHeldWhenItOpensDoesNotFreeze)
{
    screen.held = {Key::Return};
    open();
    tick();
    tick();
    EXPECT_TRUE(w->isActive);
    screen.held.clear();
    tick();
    screen.held = {Key::Return};
    tick();
    EXPECT_FALSE(w->isActive);
}

TEST_F(PipetteWindow, FoldsAndUnfolds)
{
    open();
    const int top = w->y();
    EXPECT_EQ(w->btnUpDown->upCaption, "down");
    EXPECT_EQ(w->btnUpDown->shapeForm, 1);
    ctltest::click(w->btnUpDown, QPoint(8, 8));
    // Unfolding adds 86 pixels of height (196 to 282), and folding back restores the same top
    // edge.
    EXPECT_EQ(w->size(), QSize(225, 282));
    EXPECT_EQ(w->btnUpDown->upCaption, "up");
    EXPECT_EQ(w->btnUpDown->toolTip(), "Weniger Info...");
    ctltest::click(w->btnUpDown, QPoint(8, 8));
    EXPECT_EQ(w->size(), QSize(225, 196));
    EXPECT_EQ(w->btnUpDown->toolTip(), "Mehr Info...");
    EXPECT_EQ(w->y(), top);
}

TEST_F(PipetteWindow, EscapeClosesSamplingOrFrozen)
{
    // Each pass opens a new window; Escape schedules its deletion, so deferred deletes are flushed
    // before the QPointer is checked.
    for (bool frozen : {false, true}) {
        open();
        w->isActive = !frozen;
        screen.held = {Key::Escape};
        tick();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull()) << frozen;
        screen.held.clear();
    }
}

} // namespace
