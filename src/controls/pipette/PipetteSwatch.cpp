/*
 * Draws the pipette swatch: Event_Open sizes the canvas and the corner shape to the widget, and
 * showColor fills, outlines, cuts the corners and presents, in that order.
 */
#include "controls/pipette/PipetteSwatch.h"

#include "controls/pictures/RoundedCorners.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QMouseEvent>

PipetteSwatch::PipetteSwatch(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PipetteSwatch::Event_Open()
{
    const int w = width(), h = height();
    corners_ = RoundedCorners::shape(w, h);
    makeCanvas(w, h);
}

void PipetteSwatch::showColor(const QColor& c)
{
    open();
    const int w = canvas().width(), h = canvas().height();
    {
        // The braces end g before the corners are cut and the canvas is presented.
        Graphics g(canvas());
        ObjectExtends::FillRectangle(g, 0, 0, w, h, c);
        ObjectExtends::DrawRoundRectangle(g, 0, 0, w, h, 8, 8, Qt::black, 1, 1);
    }
    RoundedCorners::cut(canvas(), corners_);
    hasColor_ = true;
    present();
}

void PipetteSwatch::mousePressEvent(QMouseEvent* e)
{
    // A click on the swatch is its own, not the window's.
    e->accept();
}
