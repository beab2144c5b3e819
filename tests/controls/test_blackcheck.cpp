/*
 * Tests a check control drawn into its own picture: which clicks toggle it, that setting the value
 * always raises Action, and which pixels it paints when on, off, captioned and disabled. Clicks
 * are sent straight to the widget as synthetic press events, and pixels are read from the
 * control's picture rather than the screen.
 */
#include "controls/buttons/BlackCheck.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

void click(QWidget* w, int x, int y)
{
    const QPointF p(x, y);
    QMouseEvent e(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Masks off the alpha byte, so comparisons against values such as 0xEFEFEF see only the RGB part.
QRgb px(const BlackCheck& c, int x, int y)
{
    return c.picture().pixel(x, y) & 0xFFFFFF;
}

// Whether any pixel of the caption area has the colour.
bool captionHas(const BlackCheck& c, QRgb colour)
{
    // Scans rows 2 to 18 and the columns from the widget's height onward, which is the area to the
    // right of a square as wide as the widget is tall.
    for (int y = 2; y < 19; ++y)
        for (int x = c.height(); x < c.width(); ++x)
            if (px(c, x, y) == colour)
                return true;
    return false;
}

TEST(BlackCheckClick, OnlyTheBoxRowToggles)
{
    BlackCheck chk;
    chk.resize(150, 20);
    QSignalSpy spy(&chk, &BlackCheck::Action);
    struct Hit {
        int x, y;
        bool toggles;
    };
    // At 150×20, x toggles only from 5 to 145 and y only from 3 to 17; each pair probes one pixel
    // on each side of an edge.
    const Hit hits[] = {{4, 10, false}, {5, 10, true}, {145, 10, true}, {146, 10, false},
                        {60, 2, false}, {60, 3, true}, {60, 17, true}, {60, 18, false}};
    for (const Hit& h : hits) {
        SCOPED_TRACE(testing::Message() << h.x << "," << h.y);
        const bool before = chk.Value();
        spy.clear();
        click(&chk, h.x, h.y);
        EXPECT_EQ(chk.Value(), h.toggles ? !before : before);
        EXPECT_EQ(spy.count(), h.toggles ? 1 : 0);
    }
}

TEST(BlackCheckValue, SettingRedrawsAndRaisesActionEvenUnchanged)
{
    BlackCheck chk;
    chk.resize(150, 20);
    QList<bool> seen;
    QObject::connect(&chk, &BlackCheck::Action, [&] { seen << chk.Value(); });
    chk.setValue(false);
    chk.setValue(true);
    chk.setValue(true);
    // The third call sets true again and is still heard, so Action does not depend on the value
    // changing.
    EXPECT_EQ(seen, (QList<bool>{false, true, true}));
    click(&chk, 10, 10);
    click(&chk, 10, 10);
    EXPECT_EQ(seen, (QList<bool>{false, true, true, false, true}));
}

TEST(BlackCheckPaint, EnabledDisabledAndCaption)
{
    BlackCheck chk;
    chk.resize(150, 20);
    chk.setValue(false);
    EXPECT_EQ(px(chk, 16, 10), 0xEFEFEFu);   // box outline, second pass
    EXPECT_EQ(px(chk, 10, 10), 0x000000u);  // inside the empty box
    EXPECT_EQ(px(chk, 1, 1), 0x000000u);
    EXPECT_FALSE(captionHas(chk, 0xFFFFFF));

    chk.setCaption("Schwarzerzeugung");
    // The caption shows up in the picture only after something redraws, here setValue(true).
    EXPECT_FALSE(captionHas(chk, 0xFFFFFF)); // not before the next redraw
    chk.setValue(true);
    EXPECT_TRUE(captionHas(chk, 0xFFFFFF));
    EXPECT_EQ(px(chk, 13, 9), 0xFFFFFFu);   // on the long stroke of the tick

    chk.Enable(false);
    EXPECT_EQ(px(chk, 16, 10), 0x3F3F3Fu);
    EXPECT_EQ(px(chk, 13, 9), 0x333333u);
    EXPECT_TRUE(captionHas(chk, 0x333333));
    EXPECT_FALSE(captionHas(chk, 0xFFFFFF));
}

} // namespace
