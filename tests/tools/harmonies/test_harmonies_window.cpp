// The harmonies window on the sample collections: opening, the panels by
// screen width, the step and limit sliders, the result lists, hover and
// double click, the reports, the menus, the pipette sheet and the fan.
#include "app/ToolRegistry.h"
#include "app/mnuTools.h"
#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "common/ToolWindowFixture.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/harmonieViewSelector.h"
#include "controls/buttons/modeSelector.h"
#include "controls/buttons/roundButton.h"
#include "controls/control_events.h"
#include "controls/harmonies/harmoniesCanvas.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/Platform.h"
#include "controls/plates/FrameBox.h"
#include "controls/sliders/doubleSlider.h"
#include "controls/sliders/hSlider.h"
#include "data/CSFiles.h"
#include "engine/ColorHarmonies.h"
#include "engine/NumberFormat.h"
#include "tools/harmonies/HarmonyKinds.h"
#include "tools/harmonies/HarmonyListBox.h"
#include "tools/harmonies/HarmonyPanel.h"
#include "tools/harmonies/ProgressWheel.h"
#include "tools/harmonies/wndHarmonies.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

// Defines PrintTo inside Qt's namespace, where argument-dependent lookup finds it, so that gtest
// prints a failing QString as readable text rather than raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

using ToolRegistry::Tool;

class HarmoniesWindow : public ToolWindowTest {
protected:
    // Fixes the display locale to C so that numbers formatted with "###.00" use a point as the
    // decimal separator, matching expected strings such as "316.23" and "100.00".
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        NumberFormat::setDisplayLocale(QLocale::c());
    }
    // Closes a window that a test left open, then restores the default locale, so neither leaks
    // into the next test.
    void TearDown() override
    {
        if (w)
            closeAndForget(w);
        NumberFormat::setDisplayLocale(QLocale());
        ToolWindowTest::TearDown();
    }
    // The elaborated "class wndHarmonies" is needed because a function of the same name, which
    // returns the open window, hides the class name. The screen size provider is set before
    // opening because the window picks its panel count from the screen width as it opens.
    class wndHarmonies* open(int screenWidth = 1280)
    {
        Platform::setScreenSize([screenWidth] { return QSize(screenWidth, 900); });
        // w is a QPointer, so it turns null by itself once the window is deleted; TearDown and the
        // tests rely on that.
        w = openTool<class wndHarmonies>(Tool::Harmonies);
        return w.data();
    }
    // The engine's arrays of a panel, to tell a recomputation: each one
    // replaces them.
    static std::array<const void*, 3> arrays()
    {
        using namespace ColorHarmonies;
        return {IdealsH.data(), IdealsL.data(), IdealsC.data()};
    }
    // Compares pointer by pointer in the order hue, lightness, chroma, so the result reads as one
    // flag per panel.
    static std::array<bool, 3> changedSince(const std::array<const void*, 3>& before)
    {
        const auto now = arrays();
        return {now[0] != before[0], now[1] != before[1], now[2] != before[2]};
    }
    // Returns one cell per row of the panel's list; in the cases below, column 0 holds the colour
    // name and column 4 the formatted distance.
    QStringList column(int panel, int c) const
    {
        QStringList out;
        for (int r = 0; r < w->panel(panel).list->ListCount(); ++r)
            out << w->panel(panel).list->Cell(r, c);
        return out;
    }
    // Maps the child's top-left corner into the window canvas's coordinates, so positions can be
    // compared whichever frame the child sits in.
    QPoint inClient(QWidget* child) const { return child->mapTo(w->canvas, QPoint(0, 0)); }
    // The lightness and the chroma limits as their labels show them.
    static QStringList limitTexts(const class wndHarmonies& window)
    {
        const HarmonyPanel &light = window.panel(1), &chroma = window.panel(2);
        return {light.lowerLimit->text(), light.upperLimit->text(), chroma.lowerLimit->text(),
                chroma.upperLimit->text()};
    }

    // Holds the window that open() made, or null after it is closed and deleted.
    QPointer<class wndHarmonies> w;
};

using Changed = std::array<bool, 3>;

// The start colour L 60, a -50, b 55 and the step counts 6, 7 and 7 are the values the opened
// window reports, checked against the engine's arrays.
TEST_F(HarmoniesWindow, OpensThroughTheRegistryOnItsStartColourWithRealColours)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Farbharmonie"));
    EXPECT_EQ(wndHarmonies(), w.data()) << "one window while it is open";
    EXPECT_TRUE(w->windowIsOpened());
    const CompleteColor& c = w->inputColor->theColor();
    EXPECT_DOUBLE_EQ(c.L(), 60);
    EXPECT_DOUBLE_EQ(c.a, -50);
    EXPECT_DOUBLE_EQ(c.b, 55);
    EXPECT_DOUBLE_EQ(w->initColor.b, 55);
    EXPECT_FALSE(w->inputColor->SysColors()->empty()) << "the fourth colour system is loaded";

    // Counts and limits: L 60 gives 30..80; C = 74.33 gives 37..104.
    EXPECT_EQ(w->panel(0).stepsValue->text(), QStringLiteral("6"));
    // The expected limits fit a rule of halfway from the value to each end of the scale, cut to
    // whole numbers. With L 60 that gives 30 and 60 + (100 - 60) / 2 = 80. With C 74.33 it gives
    // 37 and 74.33 + (135 - 74.33) / 2 = 104.67, shown as 104.
    EXPECT_EQ(w->panel(1).stepsValue->text(), QStringLiteral("7"));
    EXPECT_EQ(w->panel(2).stepsValue->text(), QStringLiteral("7"));
    EXPECT_EQ(w->panel(0).lastCount(), 6);
    const QStringList limits = limitTexts(*w);
    EXPECT_EQ(limits, (QStringList{"30", "80", "37", "104"}));
    EXPECT_EQ(w->panel(1).limits->middleValue(), 60);
    EXPECT_EQ(w->panel(2).limits->middleValue(), 74);

    // Every panel lists the nearest real colours of the engine's last computation.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const size_t i = size_t(k);
        EXPECT_TRUE(w->panel(i).check->Value());
        EXPECT_TRUE(ColorHarmonies::DoReals[i]);
        EXPECT_EQ(w->panel(i).bar->PageStep, 9);
        EXPECT_TRUE(w->panel(k).tabs->isHidden());
        EXPECT_FALSE(w->panel(i).name->isHidden());
        EXPECT_TRUE(w->panel(i).wheel->isHidden());
        const std::vector<EasyColor>& reals = ColorHarmonies::Reals(k);
        ASSERT_EQ(w->panel(i).list->ListCount(), k == 0 ? 6 : 7);
        ASSERT_EQ(int(reals.size()), w->panel(i).list->ListCount());
        QStringList names, deltas;
        for (size_t r = 0; r < reals.size(); ++r) {
            names << reals[r].Name;
            // The list shows the square root of the engine's stored distance, so column 4 is
            // rebuilt here the same way.
            deltas << NumberFormat::formatNumber(std::sqrt(ColorHarmonies::Deltas(k)[r]), QStringLiteral("###.00"));
        }
        EXPECT_EQ(column(k, 0), names);
        EXPECT_EQ(column(k, 4), deltas);
        // Passes as long as at least one row holds a named colour rather than every row falling
        // back to the ideal name.
        EXPECT_NE(names.count(ColorHarmonies::idealName()), names.size()) << "some real colours were found";
        // Up to 11 rows the bar hides and the list takes its place.
        EXPECT_TRUE(w->panel(i).bar->isHidden());
        EXPECT_EQ(w->panel(i).list->width(), 180);
        EXPECT_EQ(w->panel(i).list->columnWidth(0), 178) << "the real-colour list shows the swatch and the name";
    }
    // The first computation already runs between these limits.
    const auto& lights = ColorHarmonies::IdealsL;
    const auto& chromas = ColorHarmonies::IdealsC;
    // Seven lightness steps span six intervals, so neighbours lie (80 - 30) / 6 apart, and the
    // input lightness 60 sits at lightsFirstPos.
    EXPECT_NEAR(lights[1].L - lights[0].L, (80.0 - 30.0) / 6, 1e-6);
    EXPECT_NEAR(lights[size_t(ColorHarmonies::lightsFirstPos)].L, 60, 1e-6);
    EXPECT_NEAR(chromas[1].C() - chromas[0].C(), (104.0 - 37.0) / 6, 1e-6);
    EXPECT_EQ(w->panel(1).canvas->startHarm, ColorHarmonies::lightsFirstPos);
    EXPECT_EQ(w->panel(0).canvas->colorCount(), 5);

    // A colour without a name is named by its values for the report; a new
    // name alone recomputes nothing.
    EXPECT_EQ(w->inputNames[0], w->initColor.LabString);
    EXPECT_EQ(w->nameAdd, QStringLiteral(" - ") + w->initColor.LabString);
    const auto before = arrays();
    emit w->inputColor->NameChanged(QStringLiteral("Eigenes Grün"));
    EXPECT_EQ(w->nameAdd, QStringLiteral(" - Eigenes Grün"));
    EXPECT_EQ(w->inputNames[0], QStringLiteral("Eigenes Grün"));
    EXPECT_EQ(changedSince(before), (Changed{false, false, false}));
}

// Scanning an empty temporary directory leaves no collection loaded, so the engine finds no real
// colour for any row.
TEST_F(HarmoniesWindow, WithoutAnyCollectionEveryPanelListsItsIdealColours)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    CSFiles::ScanAllSystemsWithProgress(empty.path());
    ASSERT_TRUE(open());
    // No real colour in reach: the ideal colour under its own name, at the
    // engine's starting distance.
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const int rows = k == 0 ? 6 : 7;
        ASSERT_EQ(w->panel(size_t(k)).list->ListCount(), rows);
        EXPECT_EQ(column(k, 0), QStringList(QList<QString>(rows, ColorHarmonies::idealName())));
        // Each row keeps the engine's starting distance. Its square root reads 316.23 in the hue
        // list and 100.00 in the other two, so those stored starts are 100000 and 10000.
        EXPECT_EQ(column(k, 4), QStringList(QList<QString>(rows, k == 0 ? "316.23" : "100.00")));
    }
}

// Computes earlier arrays with real-colour matching off. A handler that ran during construction
// would change those arrays or switch DoReals back on.
TEST_F(HarmoniesWindow, BuildingTheWindowComputesNothingUntilItOpens)
{
    // An earlier computation's arrays, with real-colour matching off.
    CompleteColor earlier;
    earlier.SetTo(QStringLiteral("Lab"), 40, 10, 10, QString());
    ColorHarmonies::DoReals = {false, false, false};
    ColorHarmonies::GetHueHarmonies(earlier, 5, nullptr);
    ColorHarmonies::GetLightHarmonies(earlier, 20, 60, 5, nullptr);
    ColorHarmonies::GetChromaHarmonies(earlier, 5, 15, 5, nullptr);
    const auto before = arrays();

    // The controls take their settings before their handlers are bound: the
    // checked boxes, the sliders and the panel raise nothing that computes.
    auto built = std::make_unique<class wndHarmonies>();
    EXPECT_FALSE(built->windowIsOpened());
    EXPECT_EQ(changedSince(before), (Changed{false, false, false}));
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(built->panel(i).check->Value());
        EXPECT_FALSE(ColorHarmonies::DoReals[i]) << "the check box's handler did not run";
        EXPECT_EQ(built->panel(i).list->ListCount(), 0);
        EXPECT_EQ(built->panel(i).stepsValue->text(), QStringLiteral("20"));
    }
    const QStringList limits = limitTexts(*built);
    EXPECT_EQ(limits, (QStringList{"0", "100", "0", "135"}));
    EXPECT_TRUE(built->nameAdd.isEmpty());
}

// The window built without opening supplies the untouched limit labels. The opened window supplies
// everything else, so the two differ only in what opening sets.
TEST_F(HarmoniesWindow, EachPanelIsBuiltFromItsKindsRow)
{
    auto built = std::make_unique<class wndHarmonies>();
    ASSERT_TRUE(open());
    QStringList pages, stepLabels, limitLabels;
    // Collects the file name of each page the help buttons open, in panel order.
    Platform::setUrlOpener([&](const QUrl& url) { pages << url.fileName(); });
    for (int k = 0; k < 3; ++k) {
        const HarmonyKinds::Row& row = HarmonyKinds::row(k);
        SCOPED_TRACE(row.frameName);
        const HarmonyPanel& p = w->panel(k);
        EXPECT_EQ(p.kind, k);
        EXPECT_EQ(p.canvas->hType, k);
        EXPECT_EQ(p.frame->objectName(), QString::fromLatin1(row.frameName));
        EXPECT_EQ(p.frame->FrameText(), QString::fromUtf8(row.title));
        // The step range is the count the engine accepts; it starts at the engine's default.
        EXPECT_EQ(p.slider->Min, ColorHarmonies::clampCount(k, 0));
        EXPECT_EQ(p.slider->Max, ColorHarmonies::clampCount(k, 1000));
        EXPECT_EQ(p.slider->Value(), ColorHarmonies::Kinds[size_t(k)].defaultCount);
        EXPECT_EQ(p.stepsValue->text(), QString::number(p.slider->Value()));
        EXPECT_EQ(p.stepsValue->alignment() & Qt::AlignHorizontal_Mask, row.stepsValueAlignment);
        stepLabels << p.steps->objectName();
        // The hue panel has no limits slider, so the limit checks apply only to the lightness and
        // chroma panels.
        EXPECT_EQ(p.limits != nullptr, k != ColorHarmonies::Hue);
        if (p.limits) {
            EXPECT_EQ(p.limits->LCType, row.limitScale);
            const HarmonyPanel& fresh = built->panel(k);
            EXPECT_EQ(fresh.lowerLimit->text(), QStringLiteral("0"));
            EXPECT_EQ(fresh.upperLimit->text(), QString::fromLatin1(row.upperLimitText));
            limitLabels << p.lowerLimit->objectName() << p.upperLimit->objectName();
        }
        ctltest::click(p.help, QPoint(9, 9));
    }
    EXPECT_EQ(pages, (QStringList{"harmonie_komplementaer.htm", "harmonie_helligkeit.htm", "harmonie_saettigung.htm"}));
    // The object names are pinned exactly as the panels set them, gaps in the numbering included.
    EXPECT_EQ(stepLabels, (QStringList{"lblSteps0", "lblSteps3", "lblSteps2"}));
    EXPECT_EQ(limitLabels, (QStringList{"lblLights0", "lblLights1", "lblLights2", "lblLights3"}));
}

// The window width is 254 plus 211 per panel, and the cases show it takes as many panels as fit
// the screen. 465, 676 and 887 are the widths for one, two and three panels, so 886 still gives
// two. A screen narrower than 465 still gets one panel.
TEST_F(HarmoniesWindow, ScreenWidthDecidesThePanelsAtAFixedHeight)
{
    const struct {
        int screen;
        int panels;
    } cases[] = {{320, 1}, {465, 1}, {600, 1}, {676, 2}, {800, 2}, {886, 2}, {887, 3}, {1024, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(open(c.screen));
        const int width = 254 + 211 * c.panels;
        EXPECT_EQ(w->canvas->size(), QSize(width, 538));
        for (int k = 0; k < 3; ++k) {
            const bool shown = k < c.panels;
            EXPECT_EQ(!w->panel(k).frame->isHidden(), shown) << k;
            EXPECT_EQ(w->panel(k).frame->isEnabled(), shown) << k;
            if (!shown)
                continue;
            // Shown frames sit side by side in 211-wide slots after the 254 pixels on the left.
            EXPECT_EQ(w->panel(k).frame->x(), 254 + 211 * k);
            // The PDF buttons and the frames' bottoms lie inside the client area.
            const QRect pdf(inClient(w->panel(size_t(k)).pdf), w->panel(size_t(k)).pdf->size());
            EXPECT_LE(pdf.bottom(), 537);
            EXPECT_LE(w->panel(k).frame->geometry().bottom(), 537);
        }
        // Each case reopens the window, so the screen size takes effect at every opening.
        closeAndForget(w);
    }
}

TEST_F(HarmoniesWindow, ViewButtonsMoveThePanelsAndTheirControls)
{
    ASSERT_TRUE(open());
    // Turning the hue panel off shifts the other frames left by one slot, giving a canvas width of
    // 254 + 2 * 211 = 676.
    ctltest::click(w->viewSelector->views()[0], QPoint(20, 20)); // hue off
    EXPECT_TRUE(w->panel(0).frame->isHidden());
    EXPECT_FALSE(w->panel(0).frame->isEnabled());
    EXPECT_EQ(w->panel(1).frame->x(), 254);
    EXPECT_EQ(w->panel(2).frame->x(), 465);
    EXPECT_EQ(w->canvas->width(), 676);
    // The list stays 12 pixels right of its frame's left edge at 254.
    EXPECT_EQ(inClient(w->panel(1).list), QPoint(266, 294)) << "a control keeps its offset to its frame";
    EXPECT_EQ(inClient(w->panel(1).canvas), QPoint(263, 31));
    ctltest::click(w->viewSelector->views()[0], QPoint(20, 20)); // hue on again
    EXPECT_EQ(w->panel(0).frame->x(), 254);
    EXPECT_EQ(w->panel(1).frame->x(), 465);
    EXPECT_EQ(w->panel(2).frame->x(), 676);
    EXPECT_EQ(w->canvas->width(), 887);
}

// A step slider recomputes only its own panel's array, and the list then holds one row per step.
TEST_F(HarmoniesWindow, StepsAndLimitsRecomputeOnlyTheirOwnPanel)
{
    ASSERT_TRUE(open());
    auto before = arrays();
    w->panel(1).slider->setValue(9);
    EXPECT_EQ(changedSince(before), (Changed{false, true, false}));
    EXPECT_EQ(w->panel(1).stepsValue->text(), QStringLiteral("9"));
    EXPECT_EQ(w->panel(1).list->ListCount(), 9);

    // The hue slider recomputes only a new count; the others every time.
    before = arrays();
    // The hue slider already stands at 6, so nothing recomputes. The chroma slider is set to its
    // current 7 and still recomputes.
    w->panel(0).slider->setValue(6);
    w->panel(2).slider->setValue(7);
    EXPECT_EQ(changedSince(before), (Changed{false, false, true}));

    // Limits move their labels at once; the release computes from the labels.
    before = arrays();
    w->panel(2).limits->SetValues(10, 74, 120);
    EXPECT_EQ(w->panel(2).lowerLimit->text(), QStringLiteral("10"));
    EXPECT_EQ(w->panel(2).upperLimit->text(), QStringLiteral("120"));
    EXPECT_EQ(changedSince(before), (Changed{false, false, false}));
    // The click on the limits slider acts as the release; the computation takes its range from the
    // labels, so the step is (120 - 10) / 6.
    ctltest::click(w->panel(2).limits, QPoint(72, 11));
    EXPECT_EQ(changedSince(before), (Changed{false, false, true}));
    const auto& chroma = ColorHarmonies::IdealsC;
    ASSERT_EQ(chroma.size(), 7u);
    EXPECT_NEAR(chroma[2].C() - chroma[1].C(), (120.0 - 10.0) / 6, 1e-6);

    // A new input colour sets both limits around it and recomputes all three
    // panels; a chroma beyond the scale counts as 135.
    before = arrays();
    // With L 50 the halfway rule gives 25 and 75. The chroma above 135 is taken as 135, so the
    // lower limit is 135 / 2, cut to 67, and the upper limit stays 135.
    w->inputColor->SetUserColor(QStringLiteral("La*b*"), 50, 110, 90, 0);
    ASSERT_GT(w->initColor.C, 135);
    EXPECT_EQ(changedSince(before), (Changed{true, true, true}));
    const QStringList limits = limitTexts(*w);
    EXPECT_EQ(limits, (QStringList{"25", "75", "67", "135"}));

    // The canvases' Option-drags move the step sliders within their ranges.
    const struct {
        int kind, start;
        bool more;
        int n, value;
        bool recomputed;
    } gestures[] = {{0, 4, false, 3, 4, false}, {0, 4, false, 2, 2, true}, {1, 12, true, 4, 12, false},
                    {1, 12, true, 3, 15, true}, {2, 5, false, 2, 3, true}};
    for (const auto& g : gestures) {
        SCOPED_TRACE(::testing::Message() << g.kind << (g.more ? " more " : " fewer ") << g.n);
        // Setting the start value may itself recompute the panel, so arrays() is taken only after
        // it.
        w->panel(g.kind).slider->setValue(g.start);
        before = arrays();
        harmoniesCanvas* cv = w->panel(size_t(g.kind)).canvas;
        if (g.more)
            emit cv->MoreHarmonies(g.n);
        else
            emit cv->FewerHarmonies(g.n);
        EXPECT_EQ(w->panel(g.kind).slider->Value(), g.value);
        EXPECT_EQ(w->panel(size_t(g.kind)).stepsValue->text(), QString::number(g.value));
        EXPECT_EQ(changedSince(before)[size_t(g.kind)], g.recomputed);
    }
}

TEST_F(HarmoniesWindow, ANewColourSystemRecomputesThePanelsWithRealColours)
{
    ASSERT_TRUE(open());
    // With the hue and lightness boxes cleared, only the chroma panel still matches real colours,
    // so only its array changes when the system changes.
    w->panel(0).check->setValue(false);
    w->panel(1).check->setValue(false);
    auto before = arrays();
    w->inputColor->pmSystems()->setCurrentText(QStringLiteral("Farbkarte Linde 570"));
    EXPECT_EQ(changedSince(before), (Changed{false, false, true}));
    // The chroma panel's real colours come from the new collection.
    QStringList collection;
    for (const EasyColor& c : *w->inputColor->SysColors())
        collection << c.Name;
    int found = 0;
    // Rows that fell back to the ideal name are skipped; every other name must come from the newly
    // chosen collection.
    for (const QString& name : column(2, 0)) {
        if (name == ColorHarmonies::idealName())
            continue;
        EXPECT_TRUE(collection.contains(name)) << name.toStdString();
        ++found;
    }
    EXPECT_GT(found, 0);

    // With every panel on ideal colours a new system recomputes nothing.
    w->panel(2).check->setValue(false);
    before = arrays();
    w->inputColor->pmSystems()->setCurrentText(QStringLiteral("Zelvo Muster"));
    EXPECT_EQ(changedSince(before), (Changed{false, false, false}));
}

TEST_F(HarmoniesWindow, ListsShowIdealOrRealColoursWithTheirScrollBar)
{
    ASSERT_TRUE(open());
    // Twelve hue rows need the bar: the list narrows to make room.
    w->panel(0).slider->setValue(12);
    EXPECT_FALSE(w->panel(0).bar->isHidden());
    EXPECT_EQ(w->panel(0).list->width(), 166);
    EXPECT_EQ(w->panel(0).bar->Maximum(), 3);
    // The bar scrolls the list; a refill starts again at the first row.
    w->panel(0).bar->setValue(1);
    EXPECT_EQ(w->panel(0).list->ScrollPosition(), 1);
    // A new step count refills the list, which resets both the list's scroll position and the bar
    // to the top.
    w->panel(0).slider->setValue(13);
    EXPECT_EQ(w->panel(0).list->ScrollPosition(), 0);
    EXPECT_EQ(w->panel(0).bar->Value(), 0);
    w->panel(0).slider->setValue(11);
    EXPECT_TRUE(w->panel(0).bar->isHidden());
    EXPECT_EQ(w->panel(0).list->width(), 180);

    // Clearing "Farbsystem" shows the ideal colours without recomputing.
    auto before = arrays();
    // Clearing the box only switches the list to the ideal colours already computed, so no array
    // changes. The tab strip replaces the name, info and delta labels.
    ctltest::click(w->panel(2).check, QPoint(10, 10));
    EXPECT_FALSE(w->panel(2).check->Value());
    EXPECT_FALSE(ColorHarmonies::DoReals[2]);
    EXPECT_EQ(changedSince(before), (Changed{false, false, false}));
    EXPECT_FALSE(w->panel(2).tabs->isHidden());
    EXPECT_TRUE(w->panel(2).name->isHidden() && w->panel(2).info->isHidden() && w->panel(2).delta->isHidden());
    QStringList lightness;
    for (const EasyColor& c : ColorHarmonies::IdealsC)
        lightness << NumberFormat::formatNumber(c.L, QStringLiteral("###.00"));
    // On the first tab, column 1 of the ideal list holds each ideal colour's lightness in the same
    // format.
    EXPECT_EQ(column(2, 1), lightness);
    EXPECT_EQ(column(2, 0).first(), QStringLiteral("La*b*"));
    EXPECT_EQ(w->panel(2).list->columnWidth(0), 14);

    // The tab strip chooses the colour space of the ideal list.
    ctltest::click(w->panel(2).tabs->labels()[1], QPoint(5, 5));
    EXPECT_EQ(w->displayHarmonies[2], 1);
    EXPECT_EQ(w->GetInputName(2), QStringLiteral("HLC"));
    EXPECT_EQ(column(2, 0).first(), QStringLiteral("HLC"));
    ctltest::click(w->panel(2).tabs->labels()[3], QPoint(5, 5));
    EXPECT_EQ(column(2, 0).first(), QStringLiteral("CMYK"));
    EXPECT_GT(w->panel(2).list->columnWidth(4), 0) << "four print values";
    // GetInputName gives no name for index 3, while the CMYK rows still show their own label.
    EXPECT_EQ(w->GetInputName(3), QString());

    // Checking it again recomputes the panel with real colours.
    before = arrays();
    ctltest::click(w->panel(2).check, QPoint(10, 10));
    EXPECT_EQ(changedSince(before), (Changed{false, false, true}));
    EXPECT_TRUE(w->panel(2).tabs->isHidden());
    // The strip is hidden again, yet it keeps tab 3 for the next time the box is cleared.
    EXPECT_EQ(w->panel(2).tabs->Value, 3) << "the hidden strip keeps its tab";
}

TEST_F(HarmoniesWindow, OnlyTheHueListRunsRoundOnTheArrowKeys)
{
    ASSERT_TRUE(open());
    // In the hue list, Up on the first row jumps to the last and Down on the last returns to the
    // first; the lightness list stops at both ends.
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        HarmonyListBox* list = w->panel(size_t(k)).list;
        const int last = list->ListCount() - 1;
        list->setListIndex(0);
        QTest::keyClick(list, Qt::Key_Up);
        EXPECT_EQ(list->ListIndex(), k == 0 ? last : 0);
        list->setListIndex(last);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->ListIndex(), k == 0 ? 0 : last);
        list->setListIndex(1);
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(list->ListIndex(), 2) << "inside the list the keys move as usual";
    }
}

TEST_F(HarmoniesWindow, HoverSelectsTheRowAndADoubleClickAdoptsTheColour)
{
    ASSERT_TRUE(open());
    harmoniesCanvas* cv = w->panel(1).canvas;
    // The pointer goes to the centre of band 2 at half the canvas height; entering first makes the
    // hover count as inside the canvas.
    const HarmonyGeometry::Span band = HarmonyGeometry::bandSpan(cv->geometry(), 2);
    const QPoint at(int(band.centre()), cv->height() / 2);
    ctltest::enter(cv, at);
    ctltest::hover(cv, at);
    ASSERT_EQ(w->panel(1).list->ListIndex(), 2);
    // The row is taken before the double click, since the recomputation that follows replaces the
    // real-colour arrays.
    const EasyColor chosen = ColorHarmonies::RealsL[2];
    EXPECT_EQ(w->panel(1).name->text(), chosen.Name);
    EXPECT_TRUE(w->panel(1).info->text().startsWith(QStringLiteral("La*b*  ") +
                                                  NumberFormat::formatNumber(chosen.L, QStringLiteral("###.00"))));
    EXPECT_TRUE(w->panel(1).delta->text().startsWith(QStringLiteral("\u2206E: ")));
    EXPECT_EQ(cv->highlighted(), 2);

    // A double click on the petal makes it the input colour; all panels follow.
    auto before = arrays();
    // Two single clicks at the same point make the double click. The lightness slider then centres
    // on the chosen lightness rounded to a whole number.
    ctltest::click(cv, at);
    ctltest::click(cv, at);
    EXPECT_EQ(changedSince(before), (Changed{true, true, true}));
    EXPECT_DOUBLE_EQ(w->initColor.L(), chosen.L);
    EXPECT_DOUBLE_EQ(w->inputColor->theColor().a, chosen.a);
    EXPECT_EQ(w->panel(1).limits->middleValue(), NumberFormat::toInt32(chosen.L));

    // Leaving the canvas clears the selection and the labels.
    ctltest::hover(cv, at);
    ctltest::leave(cv);
    EXPECT_EQ(w->panel(1).list->ListIndex(), -1);
    EXPECT_TRUE(w->panel(1).name->text().isEmpty());

    // A double click on a row of an ideal list adopts the ideal colour.
    ctltest::click(w->panel(0).check, QPoint(10, 10));
    HarmonyListBox* list = w->panel(0).list;
    const EasyColor ideal = ColorHarmonies::IdealsH[3];
    const QRect row = list->visualRect(list->model()->index(3, 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    EXPECT_NEAR(w->inputColor->theColor().b, ideal.b, 1e-9);
    EXPECT_NEAR(w->initColor.L(), ideal.L, 1e-9);
}

TEST_F(HarmoniesWindow, ReportsTheRightPanelAndTableThroughButtonsAndMenu)
{
    // At 676 only two panels fit, so the chroma panel is hidden, but its menu item still reports
    // it.
    ASSERT_TRUE(open(676)); // the chroma panel is not shown
    struct Call {
        int type, kind;
        QString suffix, ref, second, collection;
        bool picture;
    };
    std::vector<Call> calls;
    // Replaces the report output with a recorder, so each request is captured with its arguments
    // instead of producing a document.
    wndHarmonies::reportSink.set([&](int type, const QImage& pic, int kind, const QString& suffix,
                                     const QString& ref, const QString& second, const QString& collection) {
        calls.push_back({type, kind, suffix, ref, second, collection, !pic.isNull()});
    });
    auto item = [&](const char* name) { return w->menuBar()->findChild<QAction*>(QString::fromLatin1(name)); };

    const struct {
        int panel;
        bool real;
        int tab;
        const char* menuItem; // nullptr: the panel's button
        int kind;
    } cases[] = {
        {1, true, 0, "LPDFMenu", 1}, {1, true, 0, nullptr, 1},  {0, true, 3, "HPDFMenu", 1},
        {0, false, 3, nullptr, 2},   {0, false, 1, nullptr, 0}, {2, false, 0, "CPDFMenu", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.panel << " " << c.real << " " << c.tab);
        const size_t i = size_t(c.panel);
        // The tab is clicked only after the box is cleared, because the strip is shown only for
        // ideal lists; the box is then set to the case's value.
        if (w->panel(c.panel).tabs->Value != c.tab) {
            w->panel(i).check->setValue(false);
            ctltest::click(w->panel(c.panel).tabs->labels()[c.tab], QPoint(5, 5));
        }
        if (w->panel(i).check->Value() != c.real)
            w->panel(i).check->setValue(c.real);
        calls.clear();
        // The menu items and the panels' PDF buttons must yield exactly one report each, all with
        // the same name suffix, reference name, collection and a non-null picture.
        if (c.menuItem)
            item(c.menuItem)->trigger();
        else
            ctltest::click(w->panel(i).pdf, QPoint(20, 20));
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].type, c.panel);
        EXPECT_EQ(calls[0].kind, c.kind);
        EXPECT_EQ(calls[0].suffix, w->nameAdd);
        EXPECT_EQ(calls[0].ref, w->inputNames[0]);
        EXPECT_EQ(calls[0].second, QString());
        EXPECT_EQ(calls[0].collection, w->inputColor->CLFName());
        EXPECT_TRUE(calls[0].picture);
    }
    EXPECT_TRUE(w->nameAdd.startsWith(QStringLiteral(" - ")));
}

TEST_F(HarmoniesWindow, MenusShortcutsAndTheSharedMenusOnce)
{
    // The shared menus are added once, before both rounds. The second round shows that reopening
    // the window adds no duplicate menu titles.
    for (QMenuBar* bar : ToolRegistry::sharedMenuBars()) {
        bar->addMenu(ToolsMenu());
        bar->addMenu(HelpMenu());
    }
    QStringList opened;
    Platform::setUrlOpener([&](const QUrl& url) { opened << url.fileName(); });
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(open());
        QStringList titles;
        for (QAction* a : w->menuBar()->actions())
            titles << a->text();
        EXPECT_EQ(titles, (QStringList{"Farbharmonie", "Fenster", "Hilfe"}));
        w->show();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        opened.clear();
        // Alt with H, L and C opens the hue, lightness and chroma help pages in that order.
        QTest::keyClick(w, Qt::Key_H, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
        EXPECT_EQ(opened, (QStringList{"harmonie_komplementaer.htm", "harmonie_helligkeit.htm",
                                       "harmonie_saettigung.htm"}));
        // The panels' round buttons show the question mark and open the same pages.
        opened.clear();
        for (roundButton* help : {w->panel(0).help, w->panel(1).help, w->panel(2).help}) {
            EXPECT_EQ(help->shapeForm, 0);
            EXPECT_FALSE(help->upMask.isNull());
            EXPECT_FALSE(help->downMask.isNull());
            ctltest::click(help, QPoint(9, 9));
        }
        EXPECT_EQ(opened, (QStringList{"harmonie_komplementaer.htm", "harmonie_helligkeit.htm",
                                       "harmonie_saettigung.htm"}));
        // Ctrl+W closes the window. Sending the posted deferred-delete events completes the
        // deletion, after which the QPointer is null and the registry reports no open window.
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        EXPECT_TRUE(w.isNull() || !w->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(w.isNull());
        EXPECT_EQ(ToolWindow::current<class wndHarmonies>(), nullptr);
    }
}

TEST_F(HarmoniesWindow, PipetteColoursReachThePanel)
{
    ASSERT_TRUE(open());
    // Every request makes a new sheet on the window.
    emit w->inputColor->ShowPipette();
    emit w->inputColor->ShowPipette();
    const QList<wndSelfPipette*> sheets = w->findChildren<wndSelfPipette*>();
    ASSERT_EQ(sheets.size(), 2);
    auto before = arrays();
    emit sheets[1]->ColorPicked(QStringLiteral("RGB"), 200, 30, 40, 0);
    EXPECT_EQ(w->inputColor->theColor().GetRGBColor(), ColorValues::make(200, 30, 40));
    EXPECT_EQ(changedSince(before), (Changed{true, true, true}));
    for (wndSelfPipette* s : sheets)
        s->close();

    // The pipette window's colour: into the open window where it stands...
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 10, 120, 200);
    EXPECT_EQ(wndHarmonies(), w.data());
    EXPECT_EQ(w->inputColor->theColor().GetRGBColor(), ColorValues::make(10, 120, 200));
    // ...and into a new window, shown, when it was closed.
    closeAndForget(w);
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 90, 90, 20);
    w = ToolWindow::current<class wndHarmonies>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->inputColor->theColor().GetRGBColor(), ColorValues::make(90, 90, 20));
}

TEST_F(HarmoniesWindow, TheFanStaysForItsOwnFanAndSheetAndGoesWithTheWindow)
{
    ASSERT_TRUE(open());
    // Chooses a collection for which the fan toggle is enabled before pressing it.
    w->inputColor->pmSystems()->setCurrentText(QStringLiteral("Zelvo Muster"));
    GUIButton* toggle = w->inputColor->tFan();
    ASSERT_TRUE(toggle->isEnabled()) << "the system has a fan";
    ctltest::click(toggle, QPoint(10, 10));
    QPointer<wndFan> fan = w->fanLink()->myFan();
    ASSERT_TRUE(fan);
    ASSERT_TRUE(fan->isVisible());

    // Working in the window's own fan or pipette sheet keeps the fan shown.
    QApplication::setActiveWindow(w);
    QApplication::setActiveWindow(fan);
    EXPECT_TRUE(fan->isVisible());
    QApplication::setActiveWindow(w);
    emit w->inputColor->ShowPipette();
    auto* sheet = w->findChild<wndSelfPipette*>();
    ASSERT_TRUE(sheet);
    QApplication::setActiveWindow(sheet);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_TRUE(toggle->IsPressed());
    sheet->close();

    // Another window in front hides it and releases the toggle.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(w);
    // Activating any unrelated window hides the fan and releases the toggle.
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(toggle->IsPressed());

    // Closing the window closes its fan window for good.
    closeAndForget(w);
    QTRY_VERIFY(fan.isNull());
}

} // namespace
