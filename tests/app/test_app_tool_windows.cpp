// Every tool window as the palette opens it: through the tool registry, one
// at a time, and a closed window is never handed out again; a minimised window
// comes back by every way of opening it. The colour range's hand-over opens the
// colour values on exactly the row it names.
#include "app/App.h"
#include "app/ToolsActions.h"
#include "app/mnuTools.h"
#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "common/ToolWindowFixture.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/ToolWindow.h"
#include "controls/pipette/KeyState.h"
#include "tools/colorvalues/wndColorValues.h"
#include "tools/colorvalues/wndFullScreen.h"
#include "tools/harmonies/wndHarmonies.h"
#include "tools/next/wndNext.h"
#include "tools/pipette/wndPipette.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>

namespace {

class ToolWindows : public ToolWindowTest {
protected:
    void SetUp() override
    {
        ToolWindowTest::SetUp();
        Platform::setScreenSampler([](const QRect& area) {
            QImage img(area.size(), QImage::Format_RGB32);
            img.fill(Qt::gray);
            return img;
        });
        KeyState::setSource([](KeyState::Key) { return false; });
    }
};

TEST_F(ToolWindows, AClosedWindowIsNeverHandedOutAgain)
{
    using ToolRegistry::Tool;
    for (Tool tool : {Tool::ColorValues, Tool::Pipette}) {
        SCOPED_TRACE(int(tool));
        QPointer<QWidget> first = ToolRegistry::open(tool);
        ASSERT_TRUE(first);
        const QString title = first->windowTitle();
        EXPECT_EQ(ToolRegistry::window(tool), first.data()) << "one window while it is open";

        // Right after close(), before the deferred delete: a new window.
        first->close();
        QPointer<QWidget> second = ToolRegistry::open(tool);
        ASSERT_TRUE(second);
        EXPECT_NE(second.data(), first.data());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(first.isNull());
        ASSERT_TRUE(second);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(second->windowTitle(), title);
        EXPECT_EQ(ToolRegistry::window(tool), second.data());
        closeAndForget(second);
        EXPECT_TRUE(second.isNull());
    }
}

// The palette button, the "Fenster" item and its shortcut show a minimised
// window normal and in front; the pipette's colour brings up the nearest-colour
// window, while the harmonies window takes its colour where it stands.
TEST_F(ToolWindows, AMinimisedWindowComesBackByEveryRoute)
{
    using ToolRegistry::Tool;
    NewAppInstance();
    ApplicationAddMenuHandlers();
    QWidget keys; // a program window that carries the shared shortcuts
    keys.resize(100, 100);
    keys.show();
    App()->installShortcuts(&keys);

    const struct {
        Tool tool;
        int button;
        const char* item;
        Qt::Key key;
    } tools[] = {
        {Tool::ColorValues, 0, "ToolsColval", Qt::Key_1}, {Tool::Next, 1, "ToolsNext", Qt::Key_2},
        {Tool::Harmonies, 2, "ToolsHarmonie", Qt::Key_3}, {Tool::ColorRange, 3, "ToolsRangeSelector", Qt::Key_4},
        {Tool::Pipette, 4, "ToolsPipette", Qt::Key_5},    {Tool::Mood, 5, "ToolsMood", Qt::Key_6},
    };
    for (const auto& t : tools) {
        QWidget* w = ToolRegistry::open(t.tool);
        ASSERT_TRUE(w);
        const std::pair<const char*, std::function<void()>> routes[] = {
            {"palette button", [&] { ToolsActions::ToolAction(t.button); }},
            {"Fenster item", [&] { App()->MenuBar->findItem(QString::fromLatin1(t.item))->trigger(); }},
            {"shortcut", [&] { QTest::keyClick(&keys, t.key, Qt::ControlModifier); }},
        };
        for (const auto& [route, run] : routes) {
            SCOPED_TRACE(w->windowTitle().toStdString() + ", " + route);
            w->showMinimized();
            ASSERT_TRUE(w->isMinimized());
            run();
            EXPECT_EQ(ToolRegistry::window(t.tool), w);
            EXPECT_FALSE(w->isMinimized());
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }));
        }
        closeAndForget(w);
    }

    QWidget* next = ToolRegistry::open(Tool::Next);
    QWidget* harmonies = ToolRegistry::open(Tool::Harmonies);
    for (QWidget* w : {next, harmonies}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        w->showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([w] { return w->isMinimized(); }));
    }
    HandOver::colourToTool(HandOver::ColourTaker::Next, 10, 20, 30);
    EXPECT_FALSE(next->isMinimized());
    EXPECT_TRUE(QTest::qWaitFor([next] { return QApplication::activeWindow() == next; }));
    HandOver::colourToTool(HandOver::ColourTaker::Harmonies, 10, 20, 30);
    EXPECT_TRUE(harmonies->isMinimized());
    closeAndForget(next);
    closeAndForget(harmonies);
}

// The fan goes and comes back with its minimised window, and its button still
// shows and hides it afterwards, also when the window manager minimised the fan
// together with its owner.
TEST_F(ToolWindows, TheFanFollowsItsWindowsMinimiseAndRestore)
{
    using ToolRegistry::Tool;
    const struct {
        Tool tool;
        std::function<ColorInputPanel*(QWidget*)> panel;
        std::function<QWidget*(QWidget*)> fan;
    } windows[] = {
        {Tool::Next, [](QWidget* w) { return qobject_cast<class wndNext*>(w)->inputColor; },
         [](QWidget* w) { return qobject_cast<class wndNext*>(w)->fanWindow(); }},
        {Tool::Harmonies, [](QWidget* w) { return qobject_cast<class wndHarmonies*>(w)->inputColor; },
         [](QWidget* w) { return qobject_cast<class wndHarmonies*>(w)->fanLink()->myFan(); }},
    };
    for (const auto& t : windows) {
        QWidget* w = ToolRegistry::open(t.tool);
        ASSERT_TRUE(w);
        SCOPED_TRACE(w->windowTitle().toStdString());
        ColorInputPanel* panel = t.panel(w);
        panel->pmSystems()->setCurrentText(QStringLiteral("Zelvo Muster"));
        ASSERT_TRUE(panel->tFan()->isEnabled()) << "the system has a fan";
        const auto pressFan = [&] { QTest::mouseClick(panel->tFan(), Qt::LeftButton, {}, QPoint(10, 10)); };
        pressFan();
        QPointer<QWidget> fan = t.fan(w);
        ASSERT_TRUE(fan);
        ASSERT_TRUE(fan->isVisible());

        QApplication::setActiveWindow(w);
        w->showMinimized();
        EXPECT_FALSE(fan->isVisible());
        // A window manager takes the focus from a minimised window and minimises its tool windows with it.
        QApplication::setActiveWindow(nullptr);
        fan->setWindowState(Qt::WindowMinimized);
        w->showNormal();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(fan->isVisible());
        EXPECT_FALSE(fan->isMinimized());
        EXPECT_TRUE(panel->fanOnAir());

        for (bool shown : {false, true, false, true}) {
            pressFan();
            EXPECT_EQ(fan->isVisible(), shown);
            EXPECT_FALSE(fan->isMinimized());
            EXPECT_FALSE(w->isMinimized());
            EXPECT_TRUE(w->isVisible());
        }
        fan->setWindowState(Qt::WindowMinimized);
        pressFan();
        pressFan();
        EXPECT_TRUE(fan->isVisible());
        EXPECT_FALSE(fan->isMinimized()) << "shown normal again";
        closeAndForget(w);
        EXPECT_FALSE(fan);
    }
}

// A window binding a menu item its bar does not have stops a debug build at once.
class BarWithOneItem : public NamedMenuBar {
public:
    BarWithOneItem() { addItem(addNamedMenu("FileMenu", QStringLiteral("Ablage")), "CloseWindow", QStringLiteral("Schließen")); }
};
class WindowBindingItems : public ToolWindow {
public:
    explicit WindowBindingItems(BarWithOneItem* bar) { takeMenuBar(bar); }
    using ToolWindow::bindItem;
};

TEST(ToolWindowBase, BindingAnItemTheBarDoesNotHaveFailsLoudly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto* bar = new BarWithOneItem;
    WindowBindingItems window(bar);
    int closed = 0;
    window.bindItem("CloseWindow", [&] { ++closed; });
    bar->findItem(QStringLiteral("CloseWindow"))->trigger();
    EXPECT_EQ(closed, 1);
    EXPECT_DEBUG_DEATH(window.bindItem("ClosWindow", [] {}), "ClosWindow");
    delete bar;
}

TEST_F(ToolWindows, TheReopenedColourValuesWindowWorks)
{
    auto* values = openTool<class wndColorValues>(ToolRegistry::Tool::ColorValues);
    ASSERT_TRUE(values);
    closeAndForget(values);
    values = openTool<class wndColorValues>(ToolRegistry::Tool::ColorValues);
    ASSERT_TRUE(values);
    ASSERT_GT(values->lstColors->ListCount(), 2);
    values->lstColors->setListIndex(2);
    EXPECT_TRUE(values->lblFieldValues[0]->text().startsWith(QStringLiteral("La*b*: ")));
    EXPECT_EQ(values->reportTexts().value(1), values->lstColors->Cell(2, 0));
    // Its menu bar is its own again.
    ASSERT_TRUE(values->menuBar());
    EXPECT_EQ(values->menuBar()->objectName(), QStringLiteral("mnuColval"));

    // The full-screen swatch follows the same rule.
    QPointer<class wndFullScreen> full = wndFullScreen();
    full->close();
    EXPECT_NE(wndFullScreen(), full.data());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(full.isNull());
    delete wndFullScreen();
}

TEST_F(ToolWindows, TheColourValuesOpenOnTheHandedSystemAndRow)
{
    const QStringList systems = CSFiles::ColorSystems.keys();
    ASSERT_GE(systems.size(), 2);
    const QString system = systems.last();
    HandOver::colourValuesAt(system, 5);
    auto* values = wndColorValues();
    ASSERT_TRUE(values->isVisible());
    EXPECT_EQ(values->pmSystems->currentText(), system);
    EXPECT_EQ(values->lstColors->ListIndex(), 5);

    // Open already: the same window takes the next colour; a row beyond the
    // system selects nothing new, an unknown system changes nothing.
    HandOver::colourValuesAt(systems.first(), 1);
    EXPECT_EQ(wndColorValues(), values);
    EXPECT_EQ(values->pmSystems->currentText(), systems.first());
    EXPECT_EQ(values->lstColors->ListIndex(), 1);
    HandOver::colourValuesAt(systems.first(), 1000000);
    EXPECT_EQ(values->lstColors->ListIndex(), 1);
    HandOver::colourValuesAt(QStringLiteral("Keine solche Sammlung"), 2);
    EXPECT_EQ(values->pmSystems->currentText(), systems.first());
    delete values;
}

} // namespace
