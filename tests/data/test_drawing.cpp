/*
 * Checks the static drawing helpers of ObjectExtends and the text drawing of Graphics on pictures
 * from NewPicture, which start fully transparent. It covers what an outline or fill leaves in the
 * pen and ForeColor, and exactly which pixels an outline with an uneven pen covers, including
 * clipping. It also checks that DrawFrame and DrawRoundRectangle give the same picture, that zero
 * corner radii give square shapes, and that a line end inside drawn text adds a line.
 */
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <gtest/gtest.h>

namespace {

// Returns the pixel with its alpha, so untouched pixels can be told apart by qAlpha 0 and drawn
// ones compared with the opaque qRgb values.
QRgb px(const QImage& img, int x, int y)
{
    return img.pixel(x, y);
}

TEST(Drawing, OutlinePrimitivesResetThePenAndKeepTheColour)
{
    QImage img = NewPicture(40, 40);
    Graphics g(img);
    g.PenWidth = 2;
    g.PenHeight = 2;
    // An outline drawn with a 3 by 3 pen must leave PenWidth and PenHeight at 1, whatever they
    // were set to before, and keep its colour as ForeColor.
    ObjectExtends::DrawRectangle(g, 0, 0, 20, 20, QColor(255, 0, 0), 3, 3);
    EXPECT_EQ(g.PenWidth, 1);
    EXPECT_EQ(g.PenHeight, 1);
    EXPECT_EQ(g.ForeColor, QColor(255, 0, 0));

    g.PenWidth = 2;
    ObjectExtends::FillRectangle(g, 0, 0, 5, 5, QColor(0, 0, 255));
    EXPECT_EQ(g.PenWidth, 2); // fills leave the pen alone
    EXPECT_EQ(g.ForeColor, QColor(0, 0, 255));

    // Even an empty string sets ForeColor.
    ObjectExtends::DrawText(g, QString(), 0, 10, QColor(1, 2, 3));
    EXPECT_EQ(g.ForeColor, QColor(1, 2, 3));
}

TEST(Drawing, RectangleOutlineCoversExactlyItsPixels)
{
    QImage img = NewPicture(30, 30);
    {
        // The braces end each Graphics before any pixel is read, so the checks see the finished
        // picture.
        Graphics g(img);
        // The 10 by 8 outline at (5, 5) covers x 5 to 14 and y 5 to 12. The 2 by 1 pen makes the
        // left side two pixels wide (x 5 and 6) and the top one row high (y 5 only).
        ObjectExtends::DrawRectangle(g, 5, 5, 10, 8, QColor(255, 255, 255), 2, 1);
        // This covers -5 to 2 on each axis, so only pixels 0 to 2 land in the picture and (3, 3)
        // stays transparent.
        ObjectExtends::FillRectangle(g, -5, -5, 8, 8, QColor(0, 255, 0)); // clipped
    }
    EXPECT_EQ(px(img, 5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(px(img, 14, 12), qRgb(255, 255, 255)); // last pixel of a 10 by 8 outline
    EXPECT_EQ(qAlpha(px(img, 15, 12)), 0);
    EXPECT_EQ(px(img, 6, 9), qRgb(255, 255, 255));   // pen width 2 on the left side
    EXPECT_EQ(qAlpha(px(img, 7, 9)), 0);
    EXPECT_EQ(qAlpha(px(img, 9, 6)), 0);             // pen height 1 at the top
    EXPECT_EQ(px(img, 0, 0), qRgb(0, 255, 0));
    EXPECT_EQ(px(img, 2, 2), qRgb(0, 255, 0));
    EXPECT_EQ(qAlpha(px(img, 3, 3)), 0);
}

TEST(Drawing, FrameAndRoundRectangleDrawTheSamePixels)
{
    QImage a = NewPicture(50, 40), b = NewPicture(50, 40);
    {
        Graphics ga(a), gb(b);
        // The same box is drawn with the pen size before the colour for DrawFrame and after it for
        // DrawRoundRectangle. The box starts above the picture, so the clipped top must match too.
        ObjectExtends::DrawFrame(ga, 3, -10, 40, 45, 16, 16, 2, 2, QColor(200, 100, 50));
        ObjectExtends::DrawRoundRectangle(gb, 3, -10, 40, 45, 16, 16, QColor(200, 100, 50), 2, 2);
    }
    EXPECT_EQ(a, b);
}

TEST(Drawing, RoundRectanglesWithoutCornersAreSquare)
{
    QImage a = NewPicture(30, 20), b = NewPicture(30, 20), c = NewPicture(30, 20), d = NewPicture(30, 20);
    {
        Graphics ga(a), gb(b), gc(c), gd(d);
        // Corner radii of 0 must give the same picture as the square helpers, both outlined and
        // filled.
        ObjectExtends::DrawRoundRectangle(ga, 2, 3, 20, 12, 0, 0, QColor(38, 38, 38), 1, 1);
        ObjectExtends::DrawRectangle(gb, 2, 3, 20, 12, QColor(38, 38, 38), 1, 1);
        ObjectExtends::FillRoundRectangle(gc, 2, 3, 20, 12, 0, 0, QColor(38, 38, 38));
        ObjectExtends::FillRectangle(gd, 2, 3, 20, 12, QColor(38, 38, 38));
    }
    EXPECT_EQ(a, b);
    EXPECT_EQ(c, d);
    EXPECT_EQ(a.pixel(2, 3), qRgb(38, 38, 38)); // the corner pixel is whole
}

TEST(Drawing, LineEndsInTheTextStartNewLines)
{
    QImage one = NewPicture(200, 60), two = NewPicture(200, 60);
    {
        Graphics g1(one), g2(two);
        g1.TextSize = 12;
        g2.TextSize = 12;
        g1.DrawString(QStringLiteral("Lab"), 2, 20);
        g2.DrawString(QStringLiteral("Lab\rLab"), 2, 20);
        // The \r splits the text into two lines, so its measured height is larger.
        EXPECT_GT(g2.StringHeight(QStringLiteral("Lab\rLab"), 0), g1.StringHeight(QStringLiteral("Lab"), 0));
    }
    // Counts the rows holding any visible pixel. Two lines at text size 12 must show more than
    // four rows beyond one line.
    auto inkRows = [](const QImage& img) {
        int rows = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_GT(inkRows(one), 0);
    EXPECT_GT(inkRows(two), inkRows(one) + 4);
}

} // namespace
