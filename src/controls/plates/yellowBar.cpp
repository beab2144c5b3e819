/*
 * Draws the progress bar row by row into its canvas, yellow up to xw pixels and grey after, then
 * repaints at once.
 */
#include "controls/plates/yellowBar.h"

#include "data/ObjectExtends.h"

#include <QPainter>

using namespace ObjectExtends;

yellowBar::yellowBar(QWidget* parent) : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setClearsBehind(true);
}

void yellowBar::Event_Open()
{
    setCanvas(NewPicture(width(), height()));
    mValue = 0;
    UpdateBar();
}

void yellowBar::setValue(double v)
{
    mValue = v;
    UpdateBar();
}

void yellowBar::UpdateBar()
{
    const int W = width();
    // xw is the yellow width: a bar 200 wide at Value 0.25 gives 50, so columns 0 to 49 are yellow
    // and 50 to 199 grey. It is updated even before the picture exists.
    xw = static_cast<int>(W * mValue);
    if (myPic.isNull())
        return;
    static const unsigned yellows[6] = {0xFFF05B, 0xF7E64E, 0xF4D137, 0xE8BB24, 0xE0A911, 0xDA9E08};
    static const unsigned greys[6] = {0x676767, 0x636363, 0x5D5D5D, 0x5A5A5A, 0x535353, 0x505050};
    {
        Graphics g(myPic);
        // A value below 0 draws no yellow, one above 1 no grey.
        for (int y = 0; y < 6; ++y)
            if (xw > 0)
                DrawRule(g, 0, y, std::min(xw, W) - 1, y, rgb(yellows[y]), 1, 1);
        for (int y = 0; y < 6; ++y)
            if (xw < W)
                DrawRule(g, std::max(xw, 0), y, W - 1, y, rgb(greys[y]), 1, 1);
    }
    // The corner pixels are set after the rules, each through a bounds check, because a bar
    // narrower than two pixels or shorter than six rows lacks some of them.
    auto set = [this](int x, int y, unsigned c) {
        if (x >= 0 && y >= 0 && x < myPic.width() && y < myPic.height())
            myPic.setPixel(x, y, 0xFF000000u | c);
    };
    set(0, 0, 0x676767);
    set(0, 5, 0x505050);
    set(W - 1, 0, 0x676767);
    set(W - 1, 5, 0x535353);
    // repaint rather than update, so the bar shows inside a long-running handler.
    repaint();
}
