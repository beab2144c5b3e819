// The pipette's magnifier: where it samples, how it averages, when it reports,
// what it paints; and the key state that the pipettes poll.
#include "control_events.h"
#include "controls/pipette/PipetteGeometry.h"
#include "controls/pipette/cvSPipette.h"
#include "pipette_fakes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

using ctltest::rgbAt;
using pipettetest::FakeScreen;

namespace {

// Cell (j, i) of the 13 by 13 sample encodes its place: red 19j, green 19i, blue j*j + i.
QImage positionSample()
{
    QImage img(13, 13, QImage::Format_RGB32);
    for (int i = 0; i < 13; ++i)
        for (int j = 0; j < 13; ++j)
            img.setPixel(j, i, qRgb(19 * j, 19 * i, j * j + i));
    return img;
}

struct Magnifier {
    cvSPipette view;
    Magnifier()
    {
        view.resize(78, 78);
        view.open();
    }
};

TEST(PipetteMagnifier, AveragesTheCentredSquareOfEverySize)
{
    // Blue over the centred n by n cells: 36 + h(h+1)/3 + 6 with h = (n-1)/2,
    // rounded to the nearest whole number (42.67 -> 43, 48.67 -> 49).
    const struct {
        int size;
        int blue;
    } cases[] = {{1, 42}, {3, 43}, {5, 44}, {7, 46}, {9, 49}, {11, 52}};
    const QImage sample = positionSample();
    for (const auto& c : cases) {
        const QRgb avg = PipetteGeometry::average(sample, c.size);
        EXPECT_EQ(qRed(avg), 114) << c.size;
        EXPECT_EQ(qGreen(avg), 114) << c.size;
        EXPECT_EQ(qBlue(avg), c.blue) << c.size;
    }
    // A 0/255 checker over 3 by 3: 4 white cells give 113.33 -> 113, 5 give 141.67 -> 142.
    QImage checker(13, 13, QImage::Format_RGB32);
    for (int i = 0; i < 13; ++i)
        for (int j = 0; j < 13; ++j)
            checker.setPixel(j, i, (i + j) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    EXPECT_EQ(qRed(PipetteGeometry::average(checker, 3)), 113);
    checker.invertPixels();
    EXPECT_EQ(qRed(PipetteGeometry::average(checker, 3)), 142);
    // Over 11 by 11: 61 of 121 white, 128.55 -> 129.
    EXPECT_EQ(qRed(PipetteGeometry::average(checker, 11)), 129);
}

TEST(PipetteMagnifier, SamplesAroundThePointerAndAveragesFromThere)
{
    Platform::ScopedFakes fakes;
    FakeScreen screen(Qt::white);
    screen.pointer = QPoint(60, 70);
    // The pixel one to the left of and one above the hot spot is the centre cell.
    screen.put(59, 69, QColor(10, 20, 30));
    Magnifier m;
    QSignalSpy changed(&m.view, &cvSPipette::ColorChanged);
    // No SetAverage yet: the size is 1, never a division by zero.
    m.view.Update(false);
    ASSERT_FALSE(screen.sampled.isEmpty());
    EXPECT_EQ(screen.sampled.last(), QRect(53, 63, 13, 13));
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].value<QColor>(), QColor(10, 20, 30));

    // Size 11 covers (X-6, Y-6) to (X+4, Y+4): one dark pixel among 120 white.
    m.view.SetAverage(11);
    ASSERT_EQ(changed.size(), 2);
    const auto mean = [](int v) { return (120 * 255 + v + 60) / 121; };
    EXPECT_EQ(changed[1][0].value<QColor>(), QColor(mean(10), mean(20), mean(30)));
    screen.put(54, 64, Qt::black); // (X-6, Y-6): inside
    screen.put(53, 63, Qt::black); // (X-7, Y-7): the outer ring never counts
    m.view.Update(false);
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(changed[2][0].value<QColor>().red(), (119 * 255 + 10 + 60) / 121);
}

TEST(PipetteMagnifier, ReportsOnlyChanges)
{
    Platform::ScopedFakes fakes;
    FakeScreen screen(Qt::white);
    Magnifier m;
    QSignalSpy changed(&m.view, &cvSPipette::ColorChanged);
    m.view.SetAverage(1);
    EXPECT_EQ(changed.size(), 0); // a first white sample is no change
    screen.fill(QColor(1, 2, 3));
    m.view.Update(false);
    m.view.Update(false);
    m.view.SetAverage(1); // samples again, reports nothing new
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(screen.sampled.size(), 4);

    // Over the magnifier itself: no sample, no event, the last colour kept.
    screen.fill(QColor(9, 9, 9));
    m.view.Update(true);
    EXPECT_EQ(screen.sampled.size(), 4);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(m.view.lastColor(), QColor(1, 2, 3));
}

TEST(PipetteMagnifier, OffScreenPixelsAreBlackAndAnUnreadableScreenShowsCheckers)
{
    Platform::ScopedFakes fakes;
    Platform::setCursorPos([] { return QPoint(-300, -200); });
    // A sampler that gives too little leaves black, never garbage.
    QImage part(5, 5, QImage::Format_RGB32);
    part.fill(Qt::white);
    Platform::setScreenSampler([part](const QRect&) { return part; });
    {
        Magnifier m;
        QSignalSpy changed(&m.view, &cvSPipette::ColorChanged);
        m.view.SetAverage(3);
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed[0][0].value<QColor>(), QColor(Qt::black));
        EXPECT_EQ(m.view.lastSample().size(), QSize(13, 13));
    }
    // A screen that cannot be read: the checkerboard, no colour reported.
    Platform::setScreenSampler([](const QRect&) { return QImage(); });
    {
        Magnifier m;
        QSignalSpy changed(&m.view, &cvSPipette::ColorChanged);
        m.view.SetAverage(3);
        EXPECT_EQ(changed.size(), 0);
        EXPECT_EQ(rgbAt(m.view.picture(), 4, 4), 0xBFBFBFu);
    }
    // The real sampler: an area at negative coordinates beyond every screen is black.
    Platform::reset();
    const QImage grabbed = Platform::sampleScreen(QRect(-5000, -4000, 13, 13));
    ASSERT_EQ(grabbed.size(), QSize(13, 13));
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            ASSERT_EQ(rgbAt(grabbed, x, y), 0u) << x << "," << y;
}

TEST(PipetteMagnifier, PaintsCellsGridAimAndCheckerboard)
{
    Platform::ScopedFakes fakes;
    FakeScreen screen(Qt::white);
    screen.put(49, 39, QColor(0, 0, 255)); // the centre cell
    Magnifier m;
    m.view.SetAverage(1);
    const QImage& pic = m.view.picture();
    ASSERT_EQ(pic.size(), QSize(78, 78));
    // Grid lines at 5, 11, ..., 71: black at 34/255 over white gives #DDDDDD.
    for (int v = 5; v <= 71; v += 6) {
        EXPECT_EQ(rgbAt(pic, v, 20), 0xDDDDDDu) << v;
        EXPECT_EQ(rgbAt(pic, 20, v), 0xDDDDDDu) << v;
        EXPECT_EQ(rgbAt(pic, v - 1, 20), 0xFFFFFFu) << v;
    }
    EXPECT_EQ(rgbAt(pic, 17, 17), 0xDDDDDDu); // crossings are no darker
    EXPECT_EQ(rgbAt(pic, 77, 40), 0u);        // the outline
    EXPECT_EQ(ctltest::alphaAt(pic, 0, 0), 0); // rounded corners
    // The aim square of size 1 outlines 36 to 41, in #FF7777, around the blue centre cell.
    for (int v = 36; v <= 41; ++v) {
        EXPECT_EQ(rgbAt(pic, v, 36), 0xFF7777u) << v;
        EXPECT_EQ(rgbAt(pic, 41, v), 0xFF7777u) << v;
    }
    EXPECT_EQ(rgbAt(pic, 38, 38), 0x0000FFu);
    EXPECT_EQ(rgbAt(pic, 34, 38), 0xFF7777u); // marks stick out two pixels
    EXPECT_EQ(rgbAt(pic, 33, 38), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(pic, 38, 43), 0xFF7777u);
    // Size 11: the square at (6, 6) with side 66.
    m.view.SetAverage(11);
    EXPECT_EQ(rgbAt(m.view.picture(), 6, 30), 0xFF7777u);
    EXPECT_EQ(rgbAt(m.view.picture(), 71, 30), 0xFF7777u);
    EXPECT_EQ(rgbAt(m.view.picture(), 30, 30), 0xFFFFFFu);

    // Over the magnifier: 6-pixel checkers, grey at the top left, no grid, no aim.
    m.view.Update(true);
    const QImage& checkers = m.view.picture();
    EXPECT_EQ(rgbAt(checkers, 4, 4), 0xBFBFBFu);
    EXPECT_EQ(rgbAt(checkers, 9, 4), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(checkers, 9, 9), 0xBFBFBFu);
    EXPECT_EQ(rgbAt(checkers, 36, 36), 0xBFBFBFu);
    EXPECT_EQ(rgbAt(checkers, 42, 36), 0xFFFFFFu);
    EXPECT_EQ(rgbAt(checkers, 11, 14), 0xFFFFFFu); // no grid line at 11
    EXPECT_EQ(rgbAt(checkers, 38, 34), 0xFFFFFFu); // no aim mark
}

TEST(KeyStateFilter, FollowsPressesAndReleasesWhileTheProgramIsActive)
{
    Platform::ScopedFakes fakes;
    KeyState::install();
    QWidget target;
    const auto send = [&target](QEvent::Type type, int key, bool autoRepeat = false) {
        QKeyEvent e(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&target, &e);
    };
    using KeyState::Key;
    const struct {
        int qtKey;
        Key key;
    } keys[] = {{Qt::Key_Return, Key::Return}, {Qt::Key_Enter, Key::Enter}, {Qt::Key_Escape, Key::Escape},
                {Qt::Key_C, Key::C}};
    for (const auto& k : keys) {
        EXPECT_FALSE(KeyState::isDown(k.key));
        send(QEvent::KeyPress, k.qtKey);
        EXPECT_TRUE(KeyState::isDown(k.key));
        send(QEvent::KeyRelease, k.qtKey, true); // auto-repeat: still held
        EXPECT_TRUE(KeyState::isDown(k.key));
        send(QEvent::KeyRelease, k.qtKey);
        EXPECT_FALSE(KeyState::isDown(k.key));
    }
    // A press taken by a shortcut is seen through its ShortcutOverride.
    send(QEvent::ShortcutOverride, Qt::Key_C);
    EXPECT_TRUE(KeyState::isDown(Key::C));
    // Leaving the program releases every key: its release is never seen here.
    send(QEvent::KeyPress, Qt::Key_C);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);
    EXPECT_FALSE(KeyState::isDown(Key::C));

    // A key held when FreshKeys is made counts only after a release.
    send(QEvent::KeyPress, Qt::Key_Return);
    KeyState::FreshKeys fresh({Key::Return});
    EXPECT_FALSE(fresh.isDown(Key::Return));
    send(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_FALSE(fresh.isDown(Key::Return));
    send(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(fresh.isDown(Key::Return));
    send(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_FALSE(fresh.isDown(Key::Return));
    // A tap between two polls is seen once at the next poll.
    send(QEvent::KeyPress, Qt::Key_Return);
    send(QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_TRUE(fresh.isDown(Key::Return));
    EXPECT_FALSE(fresh.isDown(Key::Return));
}

} // namespace
