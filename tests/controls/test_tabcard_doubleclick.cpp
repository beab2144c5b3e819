// Double clicks recognised by the canvas under the tab card and the range slider.
#include "controls/buttons/DoubleClickCanvas.h"
#include "controls/platform/Platform.h"
#include "control_events.h"

#include <QApplication>
#include <QMouseEvent>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

qint64 g_now = 0;

using ctltest::sendMouse;

class DoubleClickCanvasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_now = 100000;
        Platform::setClock([] { return g_now; });
        QApplication::setDoubleClickInterval(400);
        canvas.resize(50, 30);
        canvas.MouseDown = [](int, int) { return true; };
        QObject::connect(&canvas, &DoubleClickCanvas::DoubleClick, [this] { log.push_back("double"); });
        QObject::connect(&canvas, &DoubleClickCanvas::MouseUp,
                         [this](int x, int y) { log.push_back("up " + std::to_string(x) + "," + std::to_string(y)); });
    }
    void TearDown() override { Platform::reset(); }

    // A press at the release point, then the release, dt ms after the last click.
    void click(qint64 dt, int x, int y)
    {
        g_now += dt;
        sendMouse(&canvas, QEvent::MouseButtonPress, std::clamp(x, 0, 49), std::clamp(y, 0, 29));
        sendMouse(&canvas, QEvent::MouseButtonRelease, x, y);
    }
    int doubles() const { return static_cast<int>(std::count(log.begin(), log.end(), "double")); }

    DoubleClickCanvas canvas;
    std::vector<std::string> log;
};

struct ClickCase {
    const char* name;
    std::vector<std::array<int, 3>> clicks; // dt, x, y
    int doubles;
};

TEST_F(DoubleClickCanvasTest, RecognisesPairsByTimeAndSquareTolerance)
{
    const std::vector<ClickCase> cases = {
        {"5 px apart on both axes", {{0, 10, 10}, {100, 15, 15}}, 1},
        {"6 px apart in x", {{0, 10, 10}, {100, 16, 10}}, 0},
        {"6 px apart in y", {{0, 10, 10}, {100, 10, 16}}, 0},
        {"6 px miss becomes the new first click", {{0, 10, 10}, {100, 16, 10}, {100, 17, 11}}, 1},
        {"exactly the interval", {{0, 10, 10}, {400, 10, 10}}, 1},
        {"one past the interval", {{0, 10, 10}, {401, 10, 10}}, 0},
        {"three quick clicks", {{0, 10, 10}, {50, 10, 10}, {50, 10, 10}}, 1},
        {"four quick clicks", {{0, 10, 10}, {50, 10, 10}, {50, 10, 10}, {50, 10, 10}}, 2},
        {"second release at x = Width", {{0, 47, 10}, {50, 50, 10}}, 0},
        {"second release at y = Height", {{0, 10, 27}, {50, 10, 30}}, 0},
        {"second release at a negative x", {{0, 2, 10}, {50, -1, 10}}, 0},
        {"first release outside, second inside", {{0, -3, 10}, {50, 2, 10}}, 1},
        {"outside release then starts a new pair", {{0, 47, 10}, {50, 50, 10}, {50, 49, 10}}, 1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        DoubleClickCanvas fresh;
        fresh.resize(50, 30);
        fresh.MouseDown = [](int, int) { return true; };
        int doubles = 0;
        QObject::connect(&fresh, &DoubleClickCanvas::DoubleClick, [&doubles] { ++doubles; });
        for (const auto& k : c.clicks) {
            g_now += k[0];
            sendMouse(&fresh, QEvent::MouseButtonPress, std::clamp(k[1], 0, 49), std::clamp(k[2], 0, 29));
            sendMouse(&fresh, QEvent::MouseButtonRelease, k[1], k[2]);
        }
        EXPECT_EQ(doubles, c.doubles);
        g_now += 10000;
    }
}

TEST_F(DoubleClickCanvasTest, DoubleClickComesBeforeTheSecondMouseUp)
{
    click(0, 10, 12);
    click(100, 12, 14);
    const std::vector<std::string> expected = {"up 10,12", "double", "up 12,14"};
    EXPECT_EQ(log, expected);
}

TEST_F(DoubleClickCanvasTest, NewCanvasTakesTheFirstReleaseAsAFirstClickWhateverTheClock)
{
    // A clock that starts near 0 must not turn a first click into a double click.
    g_now = 5;
    click(0, 0, 0);
    EXPECT_EQ(doubles(), 0);
}

TEST_F(DoubleClickCanvasTest, RefusedPressGetsNoReleaseAndNoDoubleClick)
{
    for (int refuse = 0; refuse < 2; ++refuse) {
        DoubleClickCanvas c;
        c.resize(50, 30);
        if (refuse)
            c.MouseDown = [](int, int) { return false; };
        int ups = 0, doublesSeen = 0, downs = 0;
        if (refuse)
            c.MouseDown = [&downs](int, int) { ++downs; return false; };
        QObject::connect(&c, &DoubleClickCanvas::MouseUp, [&ups](int, int) { ++ups; });
        QObject::connect(&c, &DoubleClickCanvas::DoubleClick, [&doublesSeen] { ++doublesSeen; });
        for (int i = 0; i < 2; ++i) {
            g_now += 50;
            sendMouse(&c, QEvent::MouseButtonPress, 10, 10);
            sendMouse(&c, QEvent::MouseButtonRelease, 10, 10);
        }
        EXPECT_EQ(ups, 0);
        EXPECT_EQ(doublesSeen, 0);
        EXPECT_EQ(downs, refuse ? 2 : 0);
    }
}

} // namespace
