#include "controls/cvRoundRectangle.h"

#include "data/Graphics.h"

cvRoundRectangle::cvRoundRectangle(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void cvRoundRectangle::setForeColor(const QColor& v)
{
    mForecolor = v;
    update();
}
void cvRoundRectangle::setBorderColor(const QColor& v)
{
    mBordercolor = v;
    update();
}
void cvRoundRectangle::setCornerHeight(int v)
{
    mCornerheight = v;
    update();
}
void cvRoundRectangle::setCornerWidth(int v)
{
    mCornerwidth = v;
    update();
}
void cvRoundRectangle::setBorderWidth(int v)
{
    mBorder = v;
    update();
}

void cvRoundRectangle::Paint(Graphics& g)
{
    const int W = g.Width(), H = g.Height();
    g.ForeColor = mForecolor;
    g.FillRoundRect(0, 0, W, H, mCornerwidth, mCornerheight);
    g.PenWidth = mBorder;
    g.PenHeight = mBorder;
    g.ForeColor = mBordercolor;
    g.DrawRoundRect(0, 0, W, H, mCornerwidth, mCornerheight);
}

void cvRoundRectangle::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Graphics g(p, width(), height());
    Paint(g);
}
