// The colour-system half of the panel: choosing a system, choosing, searching
// and painting rows, the scroll bar beside the list and the fan toggle.
#include "panel_fixture.h"

#include "controls/plates/FrameBox.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/colorSampleCanvas.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QWheelEvent>
#include <cstdlib>

using namespace paneltest;

namespace {

class PanelSystem : public ::testing::Test {
protected:
    PanelEnvironment env;
};

const std::vector<PanelEnvironment::Record> kRows = {
    {"Tiefblau#12,5#Zelvo 1 Blau", 30.5f, 10.25f, -45.75f}, // both texts
    {"Signalrot##Zelvo 2 Rot", 48.0f, 62.5f, 40.0f},          // Zelvo only
    {"Mittelgrau#33,3,1#", 55.0f, 0.0f, 0.0f},                // value only, two commas
    {"Kreideweiss", 92.0f, -1.0f, 3.0f},                      // neither
    {"Blaugrau", 60.0f, -5.0f, -12.0f},
};

QImage listPicture(ColorInputPanel* p)
{
    return p->lstColors()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST_F(PanelSystem, ChoosingASystemFillsListAndColoursAndTellsTheOwner)
{
    env.addSystem("Muster Eins", kRows, true);
    env.addGeneratedSystem("Muster Zwei", 12);
    Host h;
    h.showActive();
    h.takeLog();
    // Filling the popup loads only the chosen entry, held inside the list.
    h.panel->FillSystems({"Muster Eins", "Muster Zwei"}, 7);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Muster Zwei,true) FanAvailable(false)");
    EXPECT_EQ(h.panel->CLFName(), "Muster Zwei");
    h.panel->pmSystems()->setCurrentIndex(0);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Muster Eins,true) FanAvailable(true)");
    EXPECT_EQ(h.panel->SystemName(), "Muster Eins");
    const std::vector<EasyColor>& colours = *h.panel->SysColors();
    ASSERT_EQ(colours.size(), kRows.size());
    ASSERT_EQ(h.panel->lstColors()->rowCount(), int(kRows.size()));
    for (int i = 0; i < int(kRows.size()); ++i) {
        EXPECT_EQ(h.panel->lstColors()->Cell(i, 0), colours[size_t(i)].Name);
        EXPECT_EQ(NumberFormat::textToNumber(h.panel->lstColors()->Cell(i, 3)), colours[size_t(i)].b);
    }
    EXPECT_EQ(h.panel->lstColors()->ListIndex(), -1); // no row chosen: the colour stays
    EXPECT_DOUBLE_EQ(h.panel->theColor().L(), 60);
    EXPECT_TRUE(h.panel->tFan()->isEnabled());
}

TEST_F(PanelSystem, ARowSetsColourNameAndLabelsInEitherLocale)
{
    env.addSystem("Muster Eins", kRows);
    struct Case {
        int row;
        const char* zelvo; // null: labels hidden
        const char* hbwC;  // under the C locale
        const char* hbwDe; // under German
    };
    const Case cases[] = {{0, "Zelvo 1 Blau", "HBW: 12.5", "HBW: 12,5"},
                          {1, "Zelvo 2 Rot", "HBW: —", "HBW: —"},
                          {2, "Zelvo: —", "HBW: 33.3,1", "HBW: 33,3,1"},
                          {3, nullptr, nullptr, nullptr},
                          {4, nullptr, nullptr, nullptr}};
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        NumberFormat::setDisplayLocale(locale);
        Host h;
        h.showActive();
        h.panel->FillSystems({"Muster Eins"}, 0);
        h.takeLog();
        for (const Case& k : cases) {
            h.panel->lstColors()->setListIndex(k.row);
            const auto& rec = kRows[size_t(k.row)];
            const QString label = QString::fromUtf8(rec.name).section('#', 0, 0);
            EXPECT_EQ(h.takeLog(), "ColorChanged(" + label + ")");
            const CompleteColor& c = h.panel->theColor();
            EXPECT_DOUBLE_EQ(c.L(), rec.L);
            EXPECT_DOUBLE_EQ(c.a, rec.a);
            EXPECT_DOUBLE_EQ(c.b, rec.b);
            EXPECT_EQ(c.ColorLabel, label);
            EXPECT_EQ(h.panel->gbSample()->FrameText(), "Farbprobe • " + label);
            EXPECT_EQ(h.panel->byPass(), -1);
            const bool shown = k.zelvo != nullptr;
            EXPECT_EQ(!h.panel->lblEqs(0)->isHidden(), shown) << k.row;
            EXPECT_EQ(!h.panel->lblEqs(1)->isHidden(), shown);
            EXPECT_EQ(h.panel->theSample()->height(), shown ? 45 : 60);
            EXPECT_EQ(h.panel->theSample()->picture().height(), shown ? 45 : 60);
            if (shown) {
                EXPECT_EQ(h.panel->lblEqs(0)->text(), k.zelvo);
                EXPECT_EQ(h.panel->lblEqs(1)->text(), locale == QLocale::c() ? k.hbwC : k.hbwDe);
            }
        }
        // Losing the selection hides the labels and changes nothing else.
        h.panel->lstColors()->setListIndex(0);
        h.takeLog();
        h.panel->lstColors()->setListIndex(-1);
        EXPECT_EQ(h.takeLog(), "");
        EXPECT_TRUE(h.panel->lblEqs(0)->isHidden());
        EXPECT_EQ(h.panel->theSample()->height(), 60);
        EXPECT_DOUBLE_EQ(h.panel->theColor().L(), kRows[0].L);
    }
}

TEST_F(PanelSystem, ARowAfterTypingGivesTheSystemBackItsName)
{
    env.addSystem("Muster Eins", kRows);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Muster Eins"}, 0);
    h.panel->lstColors()->setListIndex(1);
    h.panel->efLab(0)->setFocus(); // the row is let go
    EXPECT_EQ(h.panel->lstColors()->ListIndex(), -1);
    EXPECT_EQ(h.panel->SystemName(), "La*b*");
    h.takeLog();
    h.panel->lstColors()->setListIndex(3);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Muster Eins,false) ColorChanged(Kreideweiss)");
    EXPECT_FALSE(h.panel->lblValues(2)->font().bold());
}

TEST_F(PanelSystem, UnknownMissingAndUnreadableSystems)
{
    env.addSystem("Muster Eins", kRows, true);
    // A name whose file is a folder: it exists but cannot be read as a file.
    const QString folder = env.systemsFolder() + "/Kaputt.vtq";
    QDir().mkpath(folder);
    CSFiles::ColorSystems.insert("Kaputt", folder);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Muster Eins", "Unbekannt", "Kaputt"}, 0);
    h.panel->lstColors()->setListIndex(2);
    h.takeLog();
    // Not in the registry: nothing is loaded, the fan follows the name.
    h.panel->pmSystems()->setCurrentIndex(1);
    EXPECT_EQ(h.takeLog(), "FanAvailable(false)");
    EXPECT_EQ(h.panel->SystemName(), "Muster Eins");
    EXPECT_EQ(h.panel->SysColors()->size(), kRows.size());
    EXPECT_EQ(h.panel->lstColors()->rowCount(), int(kRows.size()));
    EXPECT_FALSE(h.panel->tFan()->isEnabled());
    // Unreadable: colours and rows both end empty, so no row points past the colours.
    h.panel->pmSystems()->setCurrentIndex(2);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Kaputt,true) FanAvailable(false)");
    EXPECT_TRUE(h.panel->SysColors()->empty());
    EXPECT_EQ(h.panel->lstColors()->rowCount(), 0);
    // An empty list: selecting nothing or its row 0 raises nothing.
    h.panel->lstColors()->setListIndex(0);
    h.panel->lstColors()->setListIndex(-1);
    EXPECT_EQ(h.takeLog(), "");
}

TEST_F(PanelSystem, SearchFirstNextAndCleared)
{
    env.addGeneratedSystem("Muster Zwei", 20);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Muster Zwei"}, 0);
    SearchEdit* edit = h.panel->srcColors()->efSearch;
    auto selected = [&] { return h.panel->lstColors()->ListIndex(); };
    edit->setFocus();
    QTest::keyClicks(edit, "Ton 1");
    h.settle(); // the search field's delay
    EXPECT_EQ(selected(), 1);
    EXPECT_EQ(h.panel->theColor().ColorLabel, "Ton 1");
    QTest::keyClick(edit, Qt::Key_Return); // the next match
    EXPECT_EQ(selected(), 10);
    for (int want : {11, 12, 13, 14, 15, 16, 17, 18, 19, 1}) { // from the last row it starts at the top
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_EQ(selected(), want);
    }
    // The only match lies above the selected row: nothing changes.
    edit->clear();
    h.panel->lstColors()->setListIndex(5);
    QTest::keyClicks(edit, "Ton 3");
    h.settle();
    EXPECT_EQ(selected(), 3); // a new search starts at the top
    h.panel->lstColors()->setListIndex(5);
    h.takeLog();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(h.takeLog(), "");
    // Cleared: the selection goes, the colour and the source stay.
    emit h.panel->srcColors()->SearchCleared();
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(h.takeLog(), "");
    EXPECT_EQ(h.panel->theColor().ColorLabel, "Ton 5");
}

TEST_F(PanelSystem, ScrollBarOnlyWhereThereIsSomethingToScroll)
{
    struct Case {
        int panelHeight, rows;
        bool bar;
    };
    // Page step 4 at 430 (visible rows 5), 7 at 480.
    const Case cases[] = {{430, 0, false}, {430, 1, false}, {430, 3, false}, {430, 4, false}, {430, 5, true},
                          {430, 40, true}, {480, 7, false}, {480, 8, true},  {430, 0, false}};
    int n = 0;
    for (const Case& k : cases) {
        const QString name = QString("System %1").arg(n++);
        env.addGeneratedSystem(name, k.rows);
        Host h(k.panelHeight);
        h.showActive();
        // Start from a shown bar (40 rows), then load the case.
        env.addGeneratedSystem("Lang", 40);
        h.panel->FillSystems({"Lang", name}, 0);
        ASSERT_TRUE(h.panel->scrollColors()->isVisible());
        h.panel->pmSystems()->setCurrentIndex(1);
        EXPECT_EQ(h.panel->scrollColors()->isVisible(), k.bar) << k.panelHeight << " " << k.rows;
        EXPECT_EQ(h.panel->lstColors()->width(), k.bar ? 206 : 220);
        EXPECT_EQ(h.panel->scrollColors()->Value(), 0);
        // And back: the bar returns and the list narrows again.
        h.panel->pmSystems()->setCurrentIndex(0);
        EXPECT_TRUE(h.panel->scrollColors()->isVisible());
        EXPECT_EQ(h.panel->lstColors()->width(), 206);
    }
}

TEST_F(PanelSystem, BarFollowsTheListAndTheListFollowsTheBar)
{
    env.addGeneratedSystem("Lang", 40);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Lang"}, 0);
    RegisteredListBox* list = h.panel->lstColors();
    VerticalScroll* bar = h.panel->scrollColors();
    // The wheel: the bar shows where the list has scrolled to, not where it was.
    const QPoint at(50, 30);
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    ASSERT_GT(list->ScrollPosition(), 0);
    EXPECT_EQ(bar->Value(), list->ScrollPosition());
    // Keys in the list.
    list->setFocus();
    list->setListIndex(0);
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->ListIndex(), 12);
    EXPECT_EQ(bar->Value(), list->ScrollPosition());
    EXPECT_GE(list->ScrollPosition(), 8);
    // The bar drives the list.
    bar->setValue(20);
    EXPECT_EQ(list->ScrollPosition(), 20);
    EXPECT_EQ(bar->Value(), 20);
}

TEST_F(PanelSystem, FanToggleFollowsTheSystemAndTellsTheOwnerInOrder)
{
    env.addSystem("Mit Faecher", kRows, true);
    env.addGeneratedSystem("Auch Faecher", 8, true);
    env.addGeneratedSystem("Ohne", 8);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Mit Faecher", "Auch Faecher", "Ohne"}, 0);
    GUIButton* fan = h.panel->tFan();
    h.takeLog();
    h.panel->UnpressFan(); // nothing shown: nothing to do
    EXPECT_EQ(h.takeLog(), "");
    QTest::mouseClick(fan, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(h.takeLog(), "ShowFan(Mit Faecher,true)");
    EXPECT_TRUE(h.panel->fanOnAir());
    EXPECT_EQ(h.fanColours.get(), h.panel->SysColors().get()); // shared, not copied
    const std::vector<EasyColor>* shared = h.panel->SysColors().get();

    h.panel->pmSystems()->setCurrentIndex(1);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Auch Faecher,true) FanAvailable(true) FanChanged(Auch Faecher)");
    EXPECT_EQ(h.panel->SysColors().get(), shared); // the same array, refilled
    EXPECT_EQ(shared->size(), 8u);

    h.panel->pmSystems()->setCurrentIndex(2);
    EXPECT_EQ(h.takeLog(), "SystemChanged(Ohne,true) FanAvailable(false) ShowFan(Ohne,false)");
    EXPECT_FALSE(h.panel->fanOnAir());
    EXPECT_FALSE(fan->IsPressed());
    EXPECT_FALSE(fan->isEnabled());
    // The disabled face is grey (&h595959) around the greyed artwork, in the
    // face's flat lower half; the enabled icon's tile covers the whole face.
    auto greyFacePixels = [fan] {
        const QImage face = fan->picture().convertToFormat(QImage::Format_ARGB32);
        int grey = 0;
        for (int y = 11; y < 19; ++y)
            for (int x = 2; x < 18; ++x) {
                const QRgb p = face.pixel(x, y);
                grey += std::abs(qRed(p) - 0x59) <= 1 && std::abs(qGreen(p) - 0x59) <= 1 && std::abs(qBlue(p) - 0x59) <= 1;
            }
        return grey;
    };
    EXPECT_GE(greyFacePixels(), 15);
    auto helpOnEntry = [fan] {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), fan->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(fan, &e);
        return fan->toolTip();
    };
    EXPECT_EQ(helpOnEntry(), "Farbfächer nicht verfügbar");
    h.panel->pmSystems()->setCurrentIndex(0); // a fan again, the window hidden: nothing more
    EXPECT_EQ(h.takeLog(), "SystemChanged(Mit Faecher,true) FanAvailable(true)");
    EXPECT_TRUE(fan->isEnabled());
    EXPECT_EQ(greyFacePixels(), 0);
    EXPECT_EQ(helpOnEntry(), "Farbauswahl per Farbfächer");
    // Pressed, then released by the owner (its window was deactivated).
    QTest::mouseClick(fan, Qt::LeftButton, {}, QPoint(10, 10));
    h.takeLog();
    h.panel->UnpressFan();
    EXPECT_EQ(h.takeLog(), "ShowFan(Mit Faecher,false)");
    EXPECT_FALSE(h.panel->fanOnAir());
    EXPECT_FALSE(fan->IsPressed());
}

TEST_F(PanelSystem, RowsArePaintedAsSwatchBandAndLabel)
{
    env.addSystem("Muster Eins", kRows);
    Host h;
    h.showActive();
    h.panel->FillSystems({"Muster Eins"}, 0);
    h.panel->lstColors()->setListIndex(1);
    const QImage pic = listPicture(h.panel);
    for (int row = 0; row < 3; ++row) {
        const auto& rec = kRows[size_t(row)];
        CompleteColor c;
        c.SetTo("Lab", rec.L, rec.a, rec.b, "");
        const int y = row * 16;
        // The swatch: 16 by 16 from x = 0, in the row's colour (to x = 10, below the band).
        EXPECT_EQ(pic.pixel(2, y + 8) & 0xFFFFFF, c.GetRGBColor()) << row;
        EXPECT_EQ(pic.pixel(10, y + 2) & 0xFFFFFF, c.GetRGBColor()) << row;
        // The band from x = 11: grey for the selected row, white otherwise.
        const unsigned band = row == 1 ? 0xBFBFBFu : 0xFFFFFFu;
        EXPECT_EQ(pic.pixel(11, y + 1) & 0xFFFFFF, band) << row;
        EXPECT_EQ(pic.pixel(17, y + 8) & 0xFFFFFF, band) << row;
        EXPECT_EQ(pic.pixel(pic.width() - 2, y + 1) & 0xFFFFFF, band) << row;
        // The label from x = 18: dark pixels there, none left of it in the band.
        int dark = 0;
        for (int x = 18; x < 90; ++x)
            for (int yy = y; yy < y + 16; ++yy)
                dark += qGray(pic.pixel(x, yy)) < 100;
        EXPECT_GT(dark, 10) << row;
    }
}
