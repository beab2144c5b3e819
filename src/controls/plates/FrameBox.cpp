#include "controls/plates/FrameBox.h"

#include "controls/pictures/AppPictures.h"

#include <QPainter>
#include <algorithm>

using namespace ObjectExtends;

namespace {
// Relief colours: each component offset and held to 0..255.
QColor relief(const QColor& c, int delta)
{
    auto comp = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return QColor(comp(c.red()), comp(c.green()), comp(c.blue()));
}
} // namespace

FrameBox::FrameBox(QWidget* parent) : OffscreenCanvas<RoundedOutline>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void FrameBox::useLayoutValues()
{
    mBorder = 1;
    mBordercolor = rgb(0xDBDBDB);
    mCornerwidth = 16;
    mCornerheight = 16;
    mTextcolor = rgb(0xFFFFFF);
    mTextalignment = 0;
    mBold = true;
    mItalic = false;
    UpdateMe();
}

void FrameBox::setFrameText(const QString& v)
{
    change(mFrametext, v);
}
void FrameBox::setTextItalic(bool v)
{
    change(mItalic, v);
}
void FrameBox::setTextBold(bool v)
{
    change(mBold, v);
}
void FrameBox::setTextAlignment(int v)
{
    change(mTextalignment, v);
}
void FrameBox::setTextColor(const QColor& v)
{
    change(mTextcolor, v);
}

void FrameBox::UpdateMe()
{
    const int W = width(), H = height();
    if (W <= 0 || H <= 0) {
        myPic = QImage(); // no picture: the backdrop stays as it was
        return;
    }
    myPic = NewPicture(W, H);
    QImage mask = AppPictures::NewMask(W, H);
    {
        Graphics g(myPic);
        g.ClearRect(0, 0, W, H);
        DrawElements(&g, false);
    }
    {
        Graphics m(mask);
        DrawElements(&m, true);
    }
    setCanvas(AppPictures::WithMask(myPic, mask));
    present();
}

void FrameBox::DrawElements(Graphics* g, bool mask)
{
    if (!g)
        return;
    const int W = g->Width(), H = g->Height();
    g->TextSize = 10;
    g->TextFont = QStringLiteral("System");
    g->Bold = mBold;
    g->Italic = mItalic;
    const double w = g->StringWidth(mFrametext);
    double m = std::min(mCornerwidth, mCornerheight);
    double L;
    if (mTextalignment == 0) {
        m = std::min(m, 40.0);
        L = m - m / 2;
    } else if (mTextalignment == 1) {
        L = (width() - w) / 2;
        if (L < 0)
            L = 5;
    } else {
        m = std::min(m, 25.0);
        L = width() - w - m;
        if (L < 0)
            L = 5;
    }
    const int left = static_cast<int>(L);
    const int s = g->TextSize;
    const int h = (s + 2) / 2;
    const int P = s + 3;
    const int plateW = static_cast<int>(w + 10);
    if (mask) {
        FillRectangle(*g, 0, 0, W, H, rgb(0xFFFFFF));
        DrawFrame(*g, 0, h, W, H - h, mCornerwidth, mCornerheight, mBorder + 1, mBorder + 1, rgb(0x000000));
        FillRectangle(*g, left, 0, plateW, P, rgb(0x000000));
    } else {
        DrawFrame(*g, 1, h + 1, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder, relief(mBordercolor, -70));
        DrawFrame(*g, -1, h - 1, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder,
                  relief(mBordercolor, 110));
        DrawFrame(*g, 0, h, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder, mBordercolor);
        const double a = g->TextAscent(), t = g->TextHeight();
        const int y = static_cast<int>((3.0 * P + 8.0 * a - 5.0 * t) / 6.0);
        FillRectangle(*g, left, 0, plateW, P, rgb(0x000000));
        DrawText(*g, mFrametext, left + 5, y, mTextcolor);
    }
    clearH = P;
}
