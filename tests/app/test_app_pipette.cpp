// The pipette joins the program: the palette's way of opening it, and its
// colour reaching the real colour input panel of another tool window.
#include "app/ToolRegistry.h"
#include "common/ToolWindowFixture.h"
#include "colourinput/ColorInputPanel.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/pipette/KeyState.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/Platform.h"
#include "tools/harmonies/wndHarmonies.h"
#include "tools/next/wndNext.h"
#include "tools/pipette/wndPipette.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A tool window with a colour input panel, as the nearest-colour and
// harmonies windows are.
struct PanelHost {
    QWidget window;
    ColorInputPanel* panel = new ColorInputPanel(&window);
    PanelHost()
    {
        window.resize(254, 444);
        panel->setGeometry(7, 7, 240, 430);
        panel->open();
    }
};

QString rgbText(ColorInputPanel* panel)
{
    return QStringLiteral("%1 %2 %3").arg(panel->efRGB(0)->text(), panel->efRGB(1)->text(), panel->efRGB(2)->text());
}

class PipetteInProgram : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        Platform::setScreenSampler([this](const QRect& area) {
            QImage img(area.size(), QImage::Format_RGB32);
            img.fill(screen);
            return img;
        });
        KeyState::setSource([this](KeyState::Key k) { return held.contains(k); });
    }

    QColor screen = Qt::white;
    QList<KeyState::Key> held;
};

TEST_F(PipetteInProgram, ThePaletteOpensTheWindow)
{
    QPointer<QWidget> w = ToolRegistry::open(ToolRegistry::Tool::Pipette);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Farbpipette");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ToolRegistry::open(ToolRegistry::Tool::Pipette), w.data());
    w->close();
}

TEST_F(PipetteInProgram, TheFrozenColourReachesTheRealPanelOfTheTargetWindow)
{
    // Without the target tools nothing happens.
    ToolRegistry::clear();
    HandOver::colourToTool(HandOver::ColourTaker::Next, 1, 2, 3);
    ToolRegistry::installTools();

    // The pipette window freezes a colour and hands it over with its buttons.
    screen = QColor(10, 20, 30);
    QPointer<class wndPipette> pipette = wndPipette();
    pipette->tmrCatcher->stop();
    pipette->tmrCatcher_Action();
    held = {KeyState::Key::Return};
    pipette->tmrCatcher_Action();
    held.clear();
    ASSERT_TRUE(pipette->btn2Next->isEnabled());
    pipette->btn2Next->Push();
    QPointer<class wndNext> next = ToolWindow::current<class wndNext>();
    ASSERT_TRUE(next);
    EXPECT_EQ(rgbText(next->inputColor), "10 20 30");
    EXPECT_TRUE(next->isVisible());
    // The window comes to the front with the focus in the RGB fields.
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->inputColor->byPass() == ColorInputPanel::RGB; }));

    // A closed harmonies window is shown; an open one takes the colour where it stands.
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 4, 5, 6);
    QPointer<class wndHarmonies> harmonies = ToolWindow::current<class wndHarmonies>();
    ASSERT_TRUE(harmonies);
    EXPECT_EQ(rgbText(harmonies->inputColor), "4 5 6");
    EXPECT_TRUE(harmonies->isVisible());
    EXPECT_EQ(rgbText(next->inputColor), "10 20 30");
    harmonies->hide();
    harmonies->setWindowState(Qt::WindowMinimized);
    harmonies->show();
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 7, 8, 9);
    EXPECT_EQ(rgbText(harmonies->inputColor), "7 8 9");
    EXPECT_TRUE(harmonies->isMinimized()) << "an open window is not brought up again";
    pipette->close();
    closeAndForget(next);
    closeAndForget(harmonies);
}

TEST_F(PipetteInProgram, TheSheetSetsTheColourOfItsWindowsPanel)
{
    PanelHost next;
    next.window.show();
    screen = QColor(200, 100, 50);
    QPointer<wndSelfPipette> sheet = new wndSelfPipette(&next.window);
    sheet->setOwnerSelector(next.panel);
    sheet->ShowSheet();
    sheet->tmrCatcher->stop();
    sheet->tmrCatcher_Action();
    held = {KeyState::Key::Return};
    sheet->tmrCatcher_Action();
    EXPECT_EQ(rgbText(next.panel), "200 100 50");
    EXPECT_EQ(next.panel->theColor().Red, 200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

} // namespace
