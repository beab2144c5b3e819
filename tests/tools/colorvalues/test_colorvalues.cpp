// The colour-values window on small collections of our own: opening, the value
// texts, the list with its scroll bar and search, the clipboard chip, the
// full-screen swatch and the report data.
#include "app/ToolRegistry.h"
#include "common/ModuleRestore.h"
#include "colourinput/FanSelector.h"
#include "colourinput/wndFan.h"
#include "common/QtPrinters.h"
#include "controls/platform/AppRelated.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/colorSampleCanvas.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/CMYKLookup.h"
#include "engine/CompleteColor.h"
#include "engine/NumberFormat.h"
#include "reports/PDFModule.h"
#include "tools/colorvalues/ColorValueTexts.h"
#include "tools/colorvalues/ColvalChip.h"
#include "tools/colorvalues/wndColorValues.h"
#include "tools/colorvalues/wndFullScreen.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each colour i gets the next name from names or else "Ton i+1", and L = 30 + i%50, a = i%20 - 10,
// b = 20 - i%30; so colour 0 is 30, -10, 20 and colour 1 is 31, -9, 19, the values the window
// tests expect in label 0.
QByteArray collection(const QByteArray& name, int count, const QList<QByteArray>& names = {})
{
    QByteArray out = fixture::header("clf\x05", "German_" + name);
    for (int i = 0; i < count; ++i) {
        const QByteArray label = i < names.size() ? names[i] : QByteArray("Ton ") + QByteArray::number(i + 1);
        fixture::record(out, label, float(30 + i % 50), float(i % 20 - 10), float(20 - i % 30));
    }
    return out;
}

// A book patch: its La*b*, and its CMYK in characters 10 to 21 of its name.
EasyColor patch(double L, double a, double b, int c, int m, int y, int k)
{
    // Nine zeros then four zero-padded three-digit fields, so patch(…, 10, 20, 30, 40) is named
    // "000000000010020030040" and the CMYK sits in characters 10 to 21.
    return EasyColor(L, a, b, QStringLiteral("000000000%1%2%3%4").arg(c, 3, 10, QLatin1Char('0'))
                                  .arg(m, 3, 10, QLatin1Char('0')).arg(y, 3, 10, QLatin1Char('0'))
                                  .arg(k, 3, 10, QLatin1Char('0')));
}

// Each test gets six collections written into a temporary "Color Systems" folder plus a fan file,
// scanned into CSFiles, with small CMYK books and a clipboard hook that records every copy; the
// members below are built before SetUp and destroyed after TearDown.
class ColorValuesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The expected value texts use points as decimal marks, so every test starts in the C
        // locale; the locale test switches it per case.
        NumberFormat::setDisplayLocale(QLocale::c());
        const QString folder = dir.path() + QStringLiteral("/Color Systems");
        fixture::write(folder, "a.vtq", collection("Alpha 28", 28));
        fixture::write(folder, "b.vtq", collection("Beta 29", 29));
        // Sixty colours are more than the list shows at once, so this system drives scrolling, End
        // and Home.
        fixture::write(folder, "f.vtq", collection("Zelvo Zeilen", 60));
        fixture::write(folder, "c.vtq",
                       collection("Gamma", 5, {"Rot eins#50,5#", "Blau zwei##Z 12", "Rot drei#7,25,1#Z 3", "Gelb", "Rot"}));
        fixture::write(folder, "d.vtq", collection("Zelvo Probe", 3, {"Probe A#61,2#Z 1", "Probe B", "Probe C"}));
        // Zero colours give the empty-list case in the search test.
        fixture::write(folder, "e.vtq", collection("Zelvo Zeer", 0));
        // "Gamma" has a fan of twelve strips.
        QByteArray fan;
        // Each strip gets two 16-bit values written low byte first: strip % 5 and then 9999, so
        // strip 7 writes 2 as 02 00.
        for (int strip = 0; strip < 12; ++strip)
            for (int index : {strip % 5, 9999}) {
                fan.append(char(index & 0xFF));
                fan.append(char(index >> 8));
            }
        fixture::write(folder + QStringLiteral("/Fans"), "Gamma.fan", fan);
        FanSelector::Init();
        // The folder is set before the scan, so the scan and later lookups use the same temporary
        // directory.
        CSFiles::CSystemsFolder = folder;
        CSFiles::ScanAllSystemsWithProgress(folder);
        // Both patches lie at L 50, 17 or less from every colour L used here, so the coated and
        // natural paper labels always find a patch; the empty Z book leaves the newsprint label at
        // zeros.
        CMYKBooks::Lab2CMYKArrayK = {patch(50, 0, 0, 10, 20, 30, 40)};
        CMYKBooks::Lab2CMYKArrayN = {patch(50, 0, 0, 1, 2, 3, 4)};
        CMYKBooks::Lab2CMYKArrayZ = {};
        clip = {};
        // The hook keeps the last content and counts calls, so tests can check both the chip image
        // and how many copies were made.
        Platform::setClipboard([this](const Platform::ClipboardContent& c) { clip = c; ++copies; });
        // Clearing before installing means each test opens its tools from a fresh registry.
        ToolRegistry::clear();
        ToolRegistry::installTools();
    }
    void TearDown() override
    {
        // The full-screen swatch is its own top-level window, so it is found by object name and
        // deleted before the colour-values window.
        if (QWidget* full = wndFullScreenIfOpen())
            delete full;
        // w is a QPointer, so it is already null when a test closed the window and let it be
        // deleted.
        if (w)
            delete w.data();
        ToolRegistry::clear();
    }
    // Returns the first top-level widget whose object name is "wndFullScreen", or nullptr when
    // none is open.
    static QWidget* wndFullScreenIfOpen()
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == QLatin1String("wndFullScreen"))
                return t;
        return nullptr;
    }
    // qobject_cast yields null if the registry returns something other than a wndColorValues,
    // which ASSERT_TRUE(open()) then catches.
    class wndColorValues* open()
    {
        w = qobject_cast<class wndColorValues*>(ToolRegistry::open(ToolRegistry::Tool::ColorValues));
        return w.data();
    }
    void choose(const QString& system) { w->pmSystems->setCurrentText(system); }
    // Label 6 is the Zelvo and HBW line; labels 3 to 5 are the three paper CMYK lines.
    QString label(int i) const { return w->lblFieldValues[size_t(i)]->text(); }

    Platform::ScopedFakes fakes;
    QTemporaryDir dir;
    // Members are built in declaration order, so dir exists before home reads its path.
    HomeOverride home{dir.path()};
    CollectionsRestore collections;
    CMYKBooksRestore books;
    DisplayLocaleRestore locale;
    Platform::ClipboardContent clip;
    int copies = 0;
    QPointer<class wndColorValues> w;
};

TEST_F(ColorValuesWindow, OpensOnTheFourthSystemWithItsFirstColour)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Zelvo digital \u2022 Farbwerte"));
    // The free function wndColorValues() hands back the window opened by the registry.
    EXPECT_EQ(wndColorValues(), w.data()) << "one window while it is open";
    EXPECT_EQ(w->pmSystems->currentText(), QStringLiteral("Zelvo Probe"));
    EXPECT_EQ(w->lstColors->ListCount(), 3);
    EXPECT_EQ(w->lstColors->ListIndex(), 0);
    EXPECT_EQ(w->gbValues[0]->FrameText(), QStringLiteral("La*b*/HLC/RGB/HBW/Zelvo"));
    EXPECT_EQ(label(0), QStringLiteral("La*b*: 30.00  -10.00  20.00"));
    EXPECT_EQ(label(6), QStringLiteral("Z 1  HBW: 61.2"));
    EXPECT_EQ(w->canvas->size(), QSize(495, 556));
    EXPECT_FALSE(w->lblColorCopied->isVisible());

    choose(QStringLiteral("Gamma"));
    EXPECT_EQ(w->gbValues[0]->FrameText(), QStringLiteral("La*b*/HLC/RGB"));
    w->close();
    // close() only schedules deletion; sending the posted DeferredDelete events deletes the window
    // so the QPointer turns null.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "closing discards the window";
}

TEST_F(ColorValuesWindow, ValueTextsFollowTheRowAndTheLocale)
{
    ASSERT_TRUE(open());
    choose(QStringLiteral("Gamma"));
    struct Case {
        int row;
        QLocale locale;
        QString expected;
    };
    const QLocale german(QLocale::German, QLocale::Germany);
    const Case cases[] = {
        {0, QLocale::c(), QStringLiteral("Zelvo  \u2014  HBW: 50.5")},
        {0, german, QStringLiteral("Zelvo  \u2014  HBW: 50,5")},
        {1, QLocale::c(), QStringLiteral("Z 12  HBW: \u2014")},
        {2, QLocale::c(), QStringLiteral("Z 3  HBW: 7.25,1")}, // only the first comma
        {3, QLocale::c(), QString()},
    };
    for (const Case& c : cases) {
        NumberFormat::setDisplayLocale(c.locale);
        // Moving to -1 first forces a fresh change, so the labels are rebuilt in the new locale
        // even when the row is the same as before.
        w->lstColors->setListIndex(-1);
        w->lstColors->setListIndex(c.row);
        EXPECT_EQ(label(6), c.expected) << "row " << c.row;
    }
    // Labels 3 to 5 hold four numbers and nothing else; a paper without a
    // book patch shows zeros and a black swatch.
    EXPECT_EQ(label(3), QStringLiteral("10  20  30  40"));
    EXPECT_EQ(label(4), QStringLiteral("1  2  3  4"));
    EXPECT_EQ(label(5), QStringLiteral("0  0  0  0"));
    EXPECT_EQ(w->theSample[3]->firstColor, QColor(Qt::black));
}

TEST(ColorValueTexts, HlcAgreesWithTheTextbookFormula)
{
    const double L = 47.3, a = 21.6, b = -33.8;
    EasyColor c(L, a, b, QStringLiteral("x"));
    // No row is given, so there is no name to read Zelvo parts from.
    const ColorValueTexts t = ColvalTexts::valueTexts(c, false, {}, {});
    // For a = 21.6 and b = -33.8 atan2 gives about -57.4°, so the wrap to 302.6 is exercised, and
    // the label expects 303, 47 and a chroma of about 40.11 rounded to 40.
    double h = std::atan2(b, a) * 180.0 / M_PI;
    if (h < 0)
        h += 360;
    const double chroma = std::hypot(a, b);
    EXPECT_EQ(t.labels[1], QStringLiteral("HLC: %1  %2  %3").arg(std::lround(h)).arg(std::lround(L)).arg(std::lround(chroma)));
    EXPECT_EQ(t.labels[6], QString()) << "no row, no Zelvo text";
}

TEST_F(ColorValuesWindow, CoatedPaperTakesTheNearestPatchWithinTheLightnessWindow)
{
    // Brute force over a small book: patches at or beyond 25 in L are out of
    // reach; of two equally near patches the later one wins.
    CMYKBooks::Lab2CMYKArrayK = {
        patch(76, 0, 0, 90, 90, 90, 90),   // 26 darker: out
        patch(62, 20, 20, 50, 50, 50, 50), // farther
        patch(58, 0, 0, 11, 11, 11, 11),   // tie ...
        patch(58, 0, 0, 22, 22, 22, 22),   // ... the later wins
    };
    // From L 51 the patch at 76 is 25 away and out; the one at 62, 20, 20 is about 30.3 away; both
    // at 58, 0, 0 are 7 away.
    EasyColor c(51, 0, 0, QStringLiteral("x"));
    const ColorValueTexts t = ColvalTexts::valueTexts(c, false, {}, {});
    EXPECT_EQ(t.labels[3], QStringLiteral("22  22  22  22"));
    CompleteColor expected;
    expected.SetTo(QStringLiteral("Lab"), 58, 0, 0, QString());
    // Masking off the alpha byte lets the swatch's 24-bit RGB be compared with the engine's colour
    // value.
    EXPECT_EQ(t.swatches[1].rgb() & 0xFFFFFF, expected.GetRGBColor());
}

// The list shows 28 rows of 16 pixels: the bar is there exactly when one more
// row is out of sight.
TEST_F(ColorValuesWindow, ScrollBarShowsWhileRowsAreOutOfSightAndTheListWidensWithout)
{
    ASSERT_TRUE(open());
    w->show();
    choose(QStringLiteral("Alpha 28"));
    // Alpha 28 fits exactly, so the bar stays hidden and the list takes its full 220 pixels; the
    // one extra row of Beta 29 shows the bar and takes 14 pixels from the list.
    EXPECT_TRUE(w->scrollColors->isHidden());
    EXPECT_EQ(w->lstColors->width(), 220);
    choose(QStringLiteral("Beta 29"));
    EXPECT_FALSE(w->scrollColors->isHidden());
    EXPECT_EQ(w->lstColors->width(), 206);
    choose(QStringLiteral("Alpha 28"));
    EXPECT_EQ(w->lstColors->width(), 220);

    // The bar follows the list, however the list scrolls.
    choose(QStringLiteral("Zelvo Zeilen"));
    // Selecting the last of sixty rows makes the list scroll by itself, and the bar must follow.
    w->lstColors->setListIndex(59);
    EXPECT_EQ(w->scrollColors->Value(), w->lstColors->ScrollPosition());
    EXPECT_GT(w->scrollColors->Value(), 0);
    // Setting the scroll position directly, without a selection, still moves the bar.
    w->lstColors->setScrollPosition(3);
    EXPECT_EQ(w->scrollColors->Value(), 3);
}

TEST_F(ColorValuesWindow, FanDocksLeftGoesWithoutAFanAndClosesWithTheWindow)
{
    ASSERT_TRUE(open());
    choose(QStringLiteral("Gamma"));
    ASSERT_TRUE(w->tFan->isEnabled());
    // The click toggles the fan window on.
    QTest::mouseClick(w->tFan, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(w->fanOnAir());
    QPointer<QWidget> fan = w->fanWindow();
    ASSERT_TRUE(fan);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Gamma Farbfächer"));
    // frameGeometry().right() is inclusive, so +1 makes the fan's right edge touch the main
    // window's left frame edge exactly.
    EXPECT_EQ(fan->frameGeometry().right() + 1, w->frameGeometry().left());

    // A system without a fan hides the window and disables the toggle.
    choose(QStringLiteral("Alpha 28"));
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(w->fanOnAir());
    EXPECT_FALSE(w->tFan->isEnabled());
    // MouseEnter is emitted by hand so the toggle updates its help text for the disabled state.
    emit w->tFan->MouseEnter();
    EXPECT_EQ(w->tFan->Help, QStringLiteral("Farbfächer nicht verfügbar"));

    // Shown again, then the window closes: the fan window goes with it.
    choose(QStringLiteral("Gamma"));
    QTest::mouseClick(w->tFan, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(fan->isVisible());
    w->close();
    // The fan window goes away through deferred deletion, so each poll flushes posted deletes
    // until the pointer clears or five seconds pass.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return fan.isNull();
    }, 5000));
}

// The keyboard: Tab and Shift+Tab go round the search text, the list and the
// popup without touching the selection; Home and End reach the list's ends.
TEST_F(ColorValuesWindow, TabGoesRoundTheControlsAndTheListKeepsItsKeys)
{
    ASSERT_TRUE(open());
    choose(QStringLiteral("Zelvo Zeilen"));
    w->show();
    w->activateWindow();
    // Focus changes from key clicks need the window to be active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.data()));
    w->lstColors->setFocus();
    w->lstColors->setListIndex(2);
    const QString values = label(0);
    QWidget* const order[] = {w->lstColors, w->pmSystems, w->srcColors->efSearch};
    // Focus starts in the list, order[0], so Tab number n lands on order[n % 3]: systems, search
    // text, list, and round again.
    for (int step = 1; step <= 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), order[step % 3]) << "Tab " << step;
    }
    // (6 - step) % 3 walks the same ring backwards: search text, systems, list, ending in the list
    // after six steps.
    for (int step = 1; step <= 6; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[(6 - step) % 3]) << "Shift+Tab " << step;
    }
    EXPECT_EQ(w->lstColors->ListIndex(), 2);
    EXPECT_EQ(label(0), values);

    ASSERT_EQ(QApplication::focusWidget(), w->lstColors);
    // End reaches row 59, the last of Zelvo Zeilen's sixty rows.
    QTest::keyClick(w->lstColors, Qt::Key_End);
    EXPECT_EQ(w->lstColors->ListIndex(), 59);
    QTest::keyClick(w->lstColors, Qt::Key_Home);
    EXPECT_EQ(w->lstColors->ListIndex(), 0);
    QTest::keyClick(w->lstColors, Qt::Key_Down);
    EXPECT_EQ(w->lstColors->ListIndex(), 1);
    EXPECT_NE(label(0), values);
}

TEST_F(ColorValuesWindow, SearchFindsForwardWithoutWrapping)
{
    ASSERT_TRUE(open());
    choose(QStringLiteral("Gamma")); // Rot eins, Blau zwei, Rot drei, Gelb, Rot
    // The search ignores case: "rot" finds "Rot eins" in row 0.
    emit w->srcColors->SearchFirst(QStringLiteral("rot"));
    EXPECT_EQ(w->lstColors->ListIndex(), 0);
    emit w->srcColors->SearchNext(QStringLiteral("rot"));
    EXPECT_EQ(w->lstColors->ListIndex(), 2);
    // Searching on from row 2 finds no "blau" below it and does not wrap, so the selection stays.
    emit w->srcColors->SearchNext(QStringLiteral("blau")); // only above: stays
    EXPECT_EQ(w->lstColors->ListIndex(), 2);
    w->lstColors->setListIndex(4);
    // From the last row the search starts over at the top and finds "Blau zwei" in row 1.
    emit w->srcColors->SearchNext(QStringLiteral("blau")); // last row: from the top
    EXPECT_EQ(w->lstColors->ListIndex(), 1);
    emit w->srcColors->SearchCleared();
    EXPECT_EQ(w->lstColors->ListIndex(), -1);
    // Row 1 was the last selected, so the values stay at 31, -9, 19 after the selection is
    // cleared.
    EXPECT_EQ(label(0), QStringLiteral("La*b*: 31.00  -9.00  19.00")) << "the values keep the last colour";

    // A system without colours: an empty list, no row to select, the values stay.
    choose(QStringLiteral("Zelvo Zeer"));
    EXPECT_EQ(w->lstColors->ListCount(), 0);
    EXPECT_EQ(w->lstColors->ListIndex(), -1);
    EXPECT_EQ(label(0), QStringLiteral("La*b*: 31.00  -9.00  19.00"));
}

TEST_F(ColorValuesWindow, ChipVariantsAndTheVariantMenu)
{
    ASSERT_TRUE(open());
    QStringList menuTexts;
    QString pick;
    // The chooser records each entry's text, marking the checked one with "*", and returns the
    // entry whose text equals pick, or null as if the menu were dismissed.
    PopupMenu::setChooser([&](QMenu& m, const QPoint&) -> QAction* {
        menuTexts.clear();
        QAction* chosen = nullptr;
        for (QAction* a : m.actions()) {
            menuTexts << (a->isChecked() ? a->text() + "*" : a->text());
            if (a->text() == pick)
                chosen = a;
        }
        return chosen;
    });
    // theSample[0] is the display swatch; the chip's colour areas are compared against the
    // swatches.
    const QColor colour = w->theSample[0]->firstColor;

    w->btnChip->Push();
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(clip.image.size(), QSize(200, 100));
    // The chip is 200 by 100; at (100, 8), near its top, variant 0 shows the colour where other
    // variants put a name box.
    EXPECT_EQ(clip.image.pixelColor(100, 8), colour) << "variant 0 has no name box";
    EXPECT_TRUE(w->lblColorCopied->isVisibleTo(w));

    bool accept = true;
    pick = QStringLiteral("Farbprobe/Name/CMYK");
    // The handler sets accept to false and then copies in the chosen variant.
    emit w->btnChip->ActionContextualClik(&accept);
    EXPECT_FALSE(accept);
    // Before the pick, variant 0, "Farbprobe", is the checked entry among the six.
    EXPECT_EQ(menuTexts.first(), QStringLiteral("Farbprobe*"));
    EXPECT_EQ(menuTexts.size(), 6);
    EXPECT_EQ(w->copyMark(), 4);
    EXPECT_EQ(copies, 2);
    // Three paper bands, white lines between the boxes, a white name box.
    const QImage chip = clip.image;
    EXPECT_EQ(chip.pixelColor(30, 40), w->theSample[1]->firstColor);
    EXPECT_EQ(chip.pixelColor(100, 40), w->theSample[2]->firstColor);
    EXPECT_EQ(chip.pixelColor(166, 40), w->theSample[3]->firstColor);
    EXPECT_EQ(chip.pixelColor(65, 40), QColor(Qt::white));
    // The bottom-right pixel belongs to the newsprint band and has the same colour as
    // theSample[1].
    EXPECT_EQ(chip.pixelColor(199, 99), w->theSample[1]->firstColor) << "the newsprint band's corner";
    EXPECT_EQ(chip.pixelColor(190, 5), QColor(Qt::white));

    // A dismissed menu still copies, in the unchanged variant.
    pick.clear();
    // With pick cleared the chooser returns null, yet a third copy is made and the variant stays
    // at 4.
    emit w->btnChip->ActionContextualClik(&accept);
    EXPECT_EQ(copies, 3);
    EXPECT_EQ(w->copyMark(), 4);
    EXPECT_EQ(menuTexts[4], QStringLiteral("Farbprobe/Name/CMYK*"));
}

TEST(ColvalChip, ValueBoxesHoldTextOnlyWhereTheVariantHasIt)
{
    ColvalChip::Inputs in;
    in.name = QStringLiteral("Probe");
    in.lab = QStringLiteral("La*b*: 50.00  0.00  0.00");
    in.rgb = QStringLiteral("RGB: 1  2  3");
    in.colours = {QColor(200, 30, 30), QColor(0, 90, 0), QColor(0, 0, 90), QColor(90, 90, 0)};
    // Reports whether any pixel in r, edges included, has a lightness below 100, which is how text
    // is detected.
    auto darkIn = [](const QImage& img, QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (img.pixelColor(x, y).lightness() < 100)
                    return true;
        return false;
    };
    const QRect nameBox(4, 4, 100, 12);
    // All six variants: the middle pixel is colours[0] except in variant 4, which shows
    // colours[2]; every variant above 0 has a name line; variants 2 and up have a white value box
    // at the bottom right.
    for (int v = 0; v < 6; ++v) {
        const QImage chip = ColvalChip::build(v, in);
        EXPECT_EQ(chip.pixelColor(100, 50), v == 4 ? in.colours[2] : in.colours[0]) << v;
        EXPECT_EQ(darkIn(chip, nameBox), v >= 1) << "name line of variant " << v;
        EXPECT_EQ(chip.pixelColor(197, 90) == QColor(Qt::white), v >= 2) << "value box of variant " << v;
        if (v == 2 || v == 3) {
            EXPECT_TRUE(darkIn(chip, QRect(4, 85, 150, 10))) << "one value line at the bottom, variant " << v;
        } else if (v >= 4) {
            EXPECT_TRUE(darkIn(chip, QRect(4, 61, 150, 9))) << "first of three value lines, variant " << v;
        }
    }
}

TEST_F(ColorValuesWindow, FullScreenFollowsTheSelectionAndClosesOnEscape)
{
    ASSERT_TRUE(open());
    choose(QStringLiteral("Gamma"));
    // Button 2 is the natural-paper swatch, so the title shows row 0's name and the N book's CMYK
    // 1 2 3 4.
    w->btnFullScreen[2]->Push();
    auto* full = qobject_cast<class wndFullScreen*>(wndFullScreenIfOpen());
    ASSERT_TRUE(full);
    EXPECT_TRUE(AppRelated::FullscreenOnAir);
    EXPECT_EQ(full->size(), QSize(600, 380));
    EXPECT_EQ(full->windowTitle(), QStringLiteral("Rot eins \u2022 CMYK Naturpapier: 1  2  3  4"));
    EXPECT_EQ(full->BackColor(), w->theSample[2]->firstColor);

    // The open full-screen window retitles itself when the list selection changes.
    w->lstColors->setListIndex(1);
    EXPECT_TRUE(full->windowTitle().startsWith(QStringLiteral("Blau zwei \u2022 CMYK Naturpapier")));

    // The first push fills the primary screen's available area; the second returns to 420 by 390,
    // not to the 600 by 380 it opened at.
    full->btnBigSmall->Push();
    EXPECT_TRUE(full->State);
    EXPECT_EQ(full->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
    full->btnBigSmall->Push();
    EXPECT_FALSE(full->State);
    EXPECT_EQ(full->size(), QSize(420, 390));

    // Escape typed into another window of the program closes it.
    QPointer<class wndFullScreen> guard(full);
    // Escape is sent to the main window's list, not to the full-screen window, and still closes
    // it.
    QTest::keyClick(w->lstColors, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(AppRelated::FullscreenOnAir);

    // The menu's "CMYK Zeitungsdruck" is the newsprint swatch, index 3.
    w->btnFullScreen[3]->Push();
    full = qobject_cast<class wndFullScreen*>(wndFullScreenIfOpen());
    ASSERT_TRUE(full);
    // The earlier window's last size does not carry over to a newly opened one.
    EXPECT_EQ(full->size(), QSize(600, 380)) << "a new window starts at its own size";
    EXPECT_TRUE(full->windowTitle().contains(QStringLiteral("CMYK Zeitungsdruck: 0  0  0  0")));
}

TEST_F(ColorValuesWindow, PdfButtonHandsNineTextsAndFourColours)
{
    QStringList texts;
    QList<QColor> colours;
    // While the sink is set the PDF button hands its texts and colours to it instead of writing a
    // file; reset after the push lets the second push take the file path.
    wndColorValues::reportSink.set([&](const QStringList& t, const QList<QColor>& c) {
        texts = t;
        colours = c;
    });
    ASSERT_TRUE(open());
    choose(QStringLiteral("Gamma"));
    w->lstColors->setListIndex(3);
    w->btnPDF->Push();
    wndColorValues::reportSink.reset();
    // Text 0 is the system, text 1 the colour name, text 2 equals label 0, and text 5 is the
    // coated paper CMYK line.
    ASSERT_EQ(texts.size(), 9);
    EXPECT_EQ(texts[0], QStringLiteral("Gamma"));
    EXPECT_EQ(texts[1], QStringLiteral("Gelb"));
    EXPECT_EQ(texts[2], label(0));
    EXPECT_EQ(texts[5], QStringLiteral("10  20  30  40"));
    // Row 3 is "Gelb", whose name has no '#' parts.
    EXPECT_EQ(texts[8], QString()) << "an empty Zelvo and HBW label gives an empty text";
    ASSERT_EQ(colours.size(), 4);
    EXPECT_EQ(colours[1], w->theSample[1]->firstColor);

    // Without a fake the button writes the colour-values report.
    const QString target = dir.path() + QStringLiteral("/werte.pdf");
    QString proposed, opened;
    // The save chooser is given a proposed name and returns the target path; openFile records what
    // the window opens afterwards.
    PDFModule::chooseSaveFile.set([&](const QString& name, const QString&) {
        proposed = name;
        return target;
    });
    PDFModule::openFile.set([&](const QString& path) { opened = path; });
    w->btnPDF->Push();
    EXPECT_TRUE(proposed.endsWith(QStringLiteral(".pdf")));
    EXPECT_EQ(opened, target);
    QFile pdf(target);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A written PDF file begins with the bytes "%PDF-".
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

} // namespace
