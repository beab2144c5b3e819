/*
 * Fills the rounded shape with the fore colour, then outlines it with the border colour and width,
 * so the border lies over the edge of the fill.
 */
#include "controls/plates/cvRoundRectangle.h"

#include "data/Graphics.h"

cvRoundRectangle::cvRoundRectangle(QWidget* parent) : RoundedOutline(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void cvRoundRectangle::setForeColor(const QColor& v)
{
    change(mForecolor, v);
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
    // Graphics wraps the painter at the widget's size, which Paint reads back as W and H.
    Graphics g(p, width(), height());
    Paint(g);
}
