/*
 * Paints the last picture handed to setPicture and accepts dropped picker rows. Each accepted drop
 * raises ColourDropped.
 */
#include "tools/colorsets/MoodCanvas.h"

#include "tools/colorsets/SetsDrag.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

MoodCanvas::MoodCanvas(QWidget* parent) : QWidget(parent)
{
    setAcceptDrops(true);
    setFocusPolicy(Qt::NoFocus);
}

void MoodCanvas::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void MoodCanvas::paintEvent(QPaintEvent*)
{
    // A null picture paints nothing.
    if (picture_.isNull())
        return;
    QPainter p(this);
    // At the widget's own size the picture is drawn unscaled; otherwise it is scaled into the
    // widget's rectangle.
    if (picture_.size() == size())
        p.drawImage(0, 0, picture_);
    else // stretched while the window's size is being dragged
        p.drawImage(rect(), picture_);
}

void MoodCanvas::mousePressEvent(QMouseEvent* e)
{
    // Accepting the event keeps it from reaching the parent.
    e->accept();
}

void MoodCanvas::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
}

void MoodCanvas::dragEnterEvent(QDragEnterEvent* e)
{
    // The same picker-row test runs on enter, move and drop.
    SetsDrag::acceptPickerRow(e);
}

void MoodCanvas::dragMoveEvent(QDragMoveEvent* e)
{
    SetsDrag::acceptPickerRow(e);
}

void MoodCanvas::dropEvent(QDropEvent* e)
{
    // ColourDropped follows only a drop that the test accepts.
    if (SetsDrag::acceptPickerRow(e))
        emit ColourDropped();
}
