// A host window with a colour input panel, as the tool windows embed it: its
// fan toggle shows the animated fan of the sample collection beside it, and a
// click on the fan selects that colour in the panel's list.
#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/Platform.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/buttons/roundButton.h"
#include "common/ModuleRestore.h"
#include "data/CSFiles.h"
#include "fan_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class FanHost : public ::testing::Test {
protected:
    FanHost()
    {
        fantest::engineReady();
        const QString folder = sampleHomeFolder() + QStringLiteral("/Color Systems/");
        for (const char* name : {"Zelvo Muster", "Zelvo Pastell"})
            CSFiles::ColorSystems.insert(QString::fromUtf8(name), folder + QString::fromUtf8(name) + QStringLiteral(".vtq"));

        host.resize(254, 444);
        host.move(700, 200);
        panel = new ColorInputPanel(&host);
        panel->setGeometry(7, 7, 240, 430);
        link = new FanLink(&host, FanDock::Centre);
        link->attach(panel);
        Platform::setCursorPos([this] { return link->myFan()->sysFan->mapToGlobal(mouse); });
        Platform::setMouseButtons([this] { return buttons; });
    }
    Platform::ScopedFakes fakes;
    HomeOverride home{sampleHomeFolder()};
    CollectionsRestore collections;
    QWidget host;
    ColorInputPanel* panel = nullptr;
    FanLink* link = nullptr;
    QPoint mouse{-1, -1};
    Qt::MouseButtons buttons = Qt::NoButton;
};

TEST_F(FanHost, TheSampleFanSelectsTheClickedColourInThePanel)
{
    host.show();
    panel->FillSystems({QStringLiteral("Zelvo Muster"), QStringLiteral("Zelvo Pastell")}, 0);
    ASSERT_TRUE(panel->tFan()->isEnabled());
    QTest::mouseClick(panel->tFan(), Qt::LeftButton, {}, QPoint(10, 10));
    wndFan* fan = link->myFan();
    ASSERT_TRUE(fan);
    EXPECT_TRUE(fan->isVisible());
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Zelvo Muster Farbfächer"));
    EXPECT_EQ(fan->frameGeometry().right() + 1, host.frameGeometry().left());
    ASSERT_GE(fan->theFan->Count, 11);
    EXPECT_EQ(fan->infoPicture.size(), QSize(180, 180)); // the collection's own picture

    // The mouse rests on petal 5: the timer opens the fan one fold step per tick.
    FanSelector::cvFanSelector* sysFan = fan->sysFan;
    const int count = fan->theFan->Ranges[5].Count;
    const int chip = fantest::visibleChip(*sysFan, 5, 3, count);
    ASSERT_GE(chip, 0);
    mouse = fantest::chipPoint(5, 3, chip, count);
    sysFan->ActionTimer->setInterval(5);
    const QPointF at(mouse);
    QEnterEvent enter(at, at, QPointF(sysFan->mapToGlobal(mouse)));
    QApplication::sendEvent(sysFan, &enter);
    ASSERT_TRUE(sysFan->ActionTimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return sysFan->petal(4)->fCurrent == 0; }, 10000));
    EXPECT_EQ(sysFan->petal(3)->fCurrent, 1);
    EXPECT_EQ(sysFan->petal(2)->fCurrent, 2);
    EXPECT_EQ(fan->lblPosition->text(), QStringLiteral("Seite 6/%1").arg(fan->theFan->Count + 1));
    const int index = fan->theFan->Positions[5].Positions[size_t(chip)];
    EXPECT_FALSE(fan->lblColorName->text().isEmpty());
    EXPECT_TRUE(fan->lblColorName->text().startsWith(panel->SysColors()->at(size_t(index)).Name));

    // A click selects the colour's row in the panel's list: its colour becomes the panel's.
    buttons = Qt::LeftButton;
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel->lstColors()->ListIndex() == index; }, 10000));
    buttons = Qt::NoButton;
    EXPECT_EQ(panel->theColor().ColorLabel, panel->SysColors()->at(size_t(index)).Name);

    // The close box releases the toggle: the window hides and stays.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(sysFan, &leave);
    EXPECT_FALSE(fan->close());
    EXPECT_FALSE(fan->isVisible());
    EXPECT_FALSE(panel->tFan()->IsPressed());
    EXPECT_FALSE(panel->fanOnAir());
    ASSERT_EQ(link->myFan(), fan);

    // Shown again, then the panel's system changes: the window shows the new
    // fan from its first strip.
    QTest::mouseClick(panel->tFan(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(fan->isVisible());
    panel->pmSystems()->setCurrentIndex(1);
    EXPECT_EQ(fan->windowTitle(), QStringLiteral("Zelvo Pastell Farbfächer"));
    EXPECT_EQ(sysFan->visibleStrips(), 12);
    EXPECT_EQ(fan->theFan->crtRange, 0);
    EXPECT_FALSE(fan->btnNext->isEnabled());
    EXPECT_EQ(fan->btnFirst->isEnabled(), fan->theFan->Count > 11);
}

// Every strip of the sample fans has chips wide enough to point at.
TEST_F(FanHost, SampleFanChipsAreComfortablyWide)
{
    const double length = FanShape::petalSize(320).w;
    for (const char* name : {"Zelvo Muster", "Zelvo Pastell"}) {
        SCOPED_TRACE(name);
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToArray(CSFiles::ColorSystems.value(QString::fromUtf8(name)), colours);
        Fan sample(&colours);
        CSFiles::ReadFan(QString::fromUtf8(name), sample);
        ASSERT_GE(sample.Count, 11);
        for (const ColorRange& strip : sample.Ranges)
            EXPECT_GE(FanGeometry::chipWidth(length, strip.Count), 10) << strip.Count + 1 << " chips";
    }
}

} // namespace
