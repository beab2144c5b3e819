// The pipette joins the program: the palette's way of opening it, and its
// colour reaching the real colour input panel of another tool window.
#include "app/ToolRegistry.h"
#include "colourinput/ColorInputPanel.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/DoubleEditField.h"
#include "controls/pipette/KeyState.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/Platform.h"
#include "tools/pipette/wndPipette.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A tool window with a colour input panel, as the nearest-colour and
// harmonies windows are, registered with the tool table.
struct PanelHost {
    QWidget window;
    ColorInputPanel* panel = new ColorInputPanel(&window);
    PanelHost()
    {
        window.resize(254, 444);
        panel->setGeometry(7, 7, 240, 430);
        panel->open();
    }
    QString rgbText() const
    {
        return QStringLiteral("%1 %2 %3").arg(panel->efRGB(0)->text(), panel->efRGB(1)->text(), panel->efRGB(2)->text());
    }
};

class PipetteInProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        Platform::setScreenSampler([this](const QRect& area) {
            QImage img(area.size(), QImage::Format_RGB32);
            img.fill(screen);
            return img;
        });
        KeyState::setSource([this](KeyState::Key k) { return held.contains(k); });
        ToolRegistry::clear();
        ToolRegistry::installTools();
    }
    void TearDown() override
    {
        ToolRegistry::clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void registerHost(ToolRegistry::Tool tool, PanelHost& host)
    {
        ToolRegistry::setWindow(tool, [&host] { return &host.window; });
        ToolRegistry::setColourPanel(tool, [&host] { return host.panel; });
    }

    Platform::ScopedFakes fakes;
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
    HandOver::colourToTool(HandOver::ColourTaker::Next, 1, 2, 3);

    PanelHost next, harmonies;
    registerHost(ToolRegistry::Tool::Next, next);
    registerHost(ToolRegistry::Tool::Harmonies, harmonies);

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
    EXPECT_EQ(next.rgbText(), "10 20 30");
    EXPECT_TRUE(next.window.isVisible());
    // The window comes to the front with the focus in the RGB fields.
    EXPECT_TRUE(QTest::qWaitFor([&] { return next.panel->byPass() == ColorInputPanel::RGB; }));

    // A closed harmonies window is shown; an open one takes the colour where it stands.
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 4, 5, 6);
    EXPECT_EQ(harmonies.rgbText(), "4 5 6");
    EXPECT_TRUE(harmonies.window.isVisible());
    EXPECT_EQ(next.rgbText(), "10 20 30");
    harmonies.window.hide();
    harmonies.window.setWindowState(Qt::WindowMinimized);
    harmonies.window.show();
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 7, 8, 9);
    EXPECT_EQ(harmonies.rgbText(), "7 8 9");
    EXPECT_TRUE(harmonies.window.isMinimized()) << "an open window is not brought up again";
    pipette->close();
}

TEST_F(PipetteInProgram, TheSheetSetsTheColourOfItsWindowsPanel)
{
    PanelHost next;
    registerHost(ToolRegistry::Tool::Next, next);
    next.window.show();
    screen = QColor(200, 100, 50);
    QPointer<wndSelfPipette> sheet = new wndSelfPipette(&next.window);
    sheet->setOwnerSelector(next.panel);
    sheet->ShowSheet();
    sheet->tmrCatcher->stop();
    sheet->tmrCatcher_Action();
    held = {KeyState::Key::Return};
    sheet->tmrCatcher_Action();
    EXPECT_EQ(next.rgbText(), "200 100 50");
    EXPECT_EQ(next.panel->theColor().Red, 200);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
}

} // namespace
