// The colour-space tab strip of the harmony panels.
#include "controls/buttons/modeSelector.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Sends only a left-button press, with no release, at label-local (x, y), with the global position
// mapped from that point, so selecting a tab must happen on the press.
void pressLabel(QWidget* label, int x, int y)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(x, y), label->mapToGlobal(QPointF(x, y)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &e);
}

// Presses the strip at (x, y) through the label that lies there.
void pressStrip(modeSelector& m, int x, int y)
{
    // A failed ASSERT here returns only from this helper, so a point with no label fails the test
    // without pressing anything.
    QWidget* label = m.childAt(x, y);
    ASSERT_NE(label, nullptr);
    // Strip coordinates become label coordinates, e.g. (80, 5) on the RGB label at x 70 becomes
    // (10, 5).
    pressLabel(label, x - label->x(), y - label->y());
}

TEST(ModeSelectorTest, FourTabsInColourSpaceOrder)
{
    modeSelector m;
    ASSERT_EQ(m.labels().size(), 4);
    const char* texts[4] = {"La*b*", "HLC", "RGB", "CMYK"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(m.labels()[i]->text(), QString::fromLatin1(texts[i]));
        // Tab i spans x 35i to 35i + 34 over 16 rows, and the four tabs give the 140 by 16 size
        // checked below.
        EXPECT_EQ(m.labels()[i]->geometry(), QRect(35 * i, 0, 35, 16));
    }
    EXPECT_EQ(m.size(), QSize(140, 16));
}

TEST(ModeSelectorTest, OpeningSelectsLabWithoutAction)
{
    modeSelector m;
    // Value is set to 3 first, so the check that open resets it to 0 means something; the spy,
    // made before open, shows the reset emits no Action.
    m.Value = 3;
    QSignalSpy spy(&m, &modeSelector::Action);
    m.open();
    EXPECT_EQ(m.Value, 0);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_TRUE(m.labels()[0]->font().bold());
    EXPECT_FALSE(m.labels()[1]->font().bold());
}

TEST(ModeSelectorTest, EveryPointOfATabSelectsItOnce)
{
    modeSelector m;
    m.open();
    QSignalSpy spy(&m, &modeSelector::Action);
    struct Case {
        int x, y, tab;
    };
    // The cases hit each tab's first and last columns, e.g. 35 and 69 for tab 1, and also press
    // the tab already selected, which must emit nothing.
    const Case cases[] = {{35, 0, 1}, {69, 15, 1}, {70, 8, 2}, {139, 15, 3}, {0, 0, 0}, {34, 15, 0}, {105, 3, 3}};
    int expectedActions = 0;
    int current = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        pressStrip(m, c.x, c.y);
        // An Action is expected only when the tab changes; spy.last() still holds the latest
        // emitted tab, which equals c.tab either way.
        if (c.tab != current)
            ++expectedActions;
        current = c.tab;
        EXPECT_EQ(m.Value, c.tab);
        ASSERT_EQ(spy.count(), expectedActions);
        EXPECT_EQ(spy.last().at(0).toInt(), c.tab);
    }
}

TEST(ModeSelectorTest, SelectedTabIsAWhiteTabOneRowDeeperThanTheDarkStrip)
{
    modeSelector m;
    m.open();
    pressStrip(m, 80, 5); // RGB
    const QImage& pic = m.picture();
    // White tab with a dark rim over 70..104; the body rows 0..14 elsewhere in #414141.
    EXPECT_EQ(pic.pixel(72, 2), qRgb(255, 255, 255));
    EXPECT_EQ(pic.pixel(70, 5) & 0xFFFFFF, 0x414141u);
    EXPECT_EQ(pic.pixel(20, 5), qRgb(0x41, 0x41, 0x41));
    // Row 15 is clear under an unselected tab but opaque under the selected one, the extra row
    // that the tab reaches below the strip.
    EXPECT_EQ(qAlpha(pic.pixel(20, 15)), 0);
    EXPECT_EQ(qAlpha(pic.pixel(87, 15)), 255);
    // Captions: the selected one bold and black, the others plain and light.
    EXPECT_TRUE(m.labels()[2]->font().bold());
    EXPECT_EQ(m.labels()[2]->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_FALSE(m.labels()[0]->font().bold());
    EXPECT_EQ(m.labels()[0]->palette().color(QPalette::WindowText), QColor(0xEE, 0xEE, 0xEE));
    // On screen the labels let the strip show around their text.
    const QImage shot = m.grab().toImage();
    // The dark strip shows through the La*b* label at (2, 2), so the labels do not paint their own
    // background there.
    EXPECT_EQ(shot.pixel(2, 2) & 0xFFFFFF, 0x414141u);
    EXPECT_EQ(shot.pixel(72, 2) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(ModeSelectorTest, WiderStripKeepsTabsOf35Pixels)
{
    modeSelector m;
    // After resizing to 200, tabs stay 35 wide and the area past 140 stays dark; open selects
    // La*b*, so (2, 2) is white and (37, 2) in HLC is dark.
    m.resize(200, 16);
    m.open();
    const QImage& pic = m.picture();
    EXPECT_EQ(pic.width(), 200);
    EXPECT_EQ(pic.pixel(170, 5), qRgb(0x41, 0x41, 0x41));
    EXPECT_EQ(pic.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(pic.pixel(37, 2), qRgb(0x41, 0x41, 0x41));
}

} // namespace
