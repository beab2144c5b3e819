/*
 * Paints a swatch into its own picture and shows it through a rounded mask: one colour, two
 * halves, or a checkerboard. build makes the picture and mask at the widget's current size.
 * SetColor, Resize, Reset and SetUndefined repaint that picture and pass it on through
 * presentMasked. The Lock state decides which colour SetColor replaces and which half gets the red
 * outline.
 */
#include "controls/plates/colorSampleCanvas.h"

#include "controls/pictures/AppPictures.h"
#include "data/ObjectExtends.h"

#include <QPainter>

using namespace ObjectExtends;

colorSampleCanvas::colorSampleCanvas(QWidget* parent) : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void colorSampleCanvas::Event_Open()
{
    // The build comes before the colours are reset, so DrawMe below finds a picture of the right
    // size.
    build(true);
    firstColor = rgb(0x000000);
    secondColor = rgb(0x414141);
    isLocked = false;
    secondInited = false;
    DrawMe();
}

void colorSampleCanvas::build(bool notch)
{
    const int W = width(), H = height();
    myPicture = NewPicture(W, H);
    myMask = AppPictures::NewMask(W, H);
    Graphics m(myMask);
    FillRectangle(m, 0, 0, W, H, rgb(0xFFFFFF));
    FillRoundRectangle(m, 0, 0, W, H, 8, 8, rgb(0x000000));
    // The notch is cut into the mask only when a notch is asked for and the swatch is not single;
    // isSingle starts true, so it has to be cleared first.
    if (notch && !isSingle)
        FillRoundRectangle(m, W / 2 - 16, H / 2 - 5, 32, 10, 4, 4, rgb(0x444444));
}

void colorSampleCanvas::SetColor(const QColor& c)
{
    // Locked, the second colour changes and the two-half look begins; unlocked, only the first
    // changes, and a second colour set earlier stays shown.
    if (isLocked) {
        secondColor = c;
        secondInited = true;
    } else {
        firstColor = c;
    }
    DrawMe();
}

void colorSampleCanvas::Lock()
{
    isLocked = true;
}

void colorSampleCanvas::Unlock()
{
    isLocked = false;
}

void colorSampleCanvas::Resize(int width, int height)
{
    resize(width, height);
    // A resize rebuilds without the notch; Reset brings it back.
    build(false);
    DrawMe();
}

void colorSampleCanvas::Reset()
{
    build(true);
    DrawMe();
}

void colorSampleCanvas::DrawMe()
{
    // Nothing to draw into before the swatch has its picture.
    if (myPicture.isNull())
        return;
    const int W = myPicture.width(), H = myPicture.height();
    Graphics g(myPicture);
    if (secondInited) {
        FillRectangle(g, 0, 0, W / 2, H, firstColor);
        FillRectangle(g, W / 2, 0, W / 2, H, secondColor);
        // An odd width leaves the last column to neither half: give it the second colour.
        if (W % 2)
            FillRectangle(g, W - 1, 0, 1, H, secondColor);
    } else {
        FillRectangle(g, 0, 0, W, H, firstColor);
    }
    DrawRoundRectangle(g, 0, 0, W, H, 8, 8, rgb(0xF2F2F2), 1, 1);
    if (!isSingle) {
        // The red outline marks the half that SetColor writes to: the right half while locked.
        if (isLocked)
            DrawRoundRectangle(g, W / 2, 0, W / 2, H, 8, 8, rgb(0xFF1320), 1, 1);
        else
            DrawRoundRectangle(g, 0, 0, W / 2, H, 8, 8, rgb(0xFF1320), 1, 1);
        if (!selectorIcon.isNull())
            g.DrawPicture(selectorIcon, W / 2 - 16, H / 2 - 5, 32, 10, 0, 0, selectorIcon.width(),
                          selectorIcon.height());
    }
    presentMasked();
}

void colorSampleCanvas::SetUndefined()
{
    if (myPicture.isNull())
        return;
    const int W = myPicture.width(), H = myPicture.height();
    Graphics g(myPicture);
    FillRectangle(g, 0, 0, W, H, rgb(0xFFFFFF));
    // Steps of 12 with two 6-pixel squares each give the checkerboard; running up to W and H
    // inclusive covers a partial last cell.
    for (int x = 0; x <= W; x += 12)
        for (int y = 0; y <= H; y += 12) {
            FillRectangle(g, x, y, 6, 6, rgb(0xBFBFBF));
            FillRectangle(g, x + 6, y + 6, 6, 6, rgb(0xBFBFBF));
        }
    DrawRoundRectangle(g, 0, 0, W, H, 8, 8, rgb(0x414141), 1, 1);
    presentMasked();
}

void colorSampleCanvas::presentMasked()
{
    setCanvas(AppPictures::WithMask(myPicture, myMask));
    present();
}
