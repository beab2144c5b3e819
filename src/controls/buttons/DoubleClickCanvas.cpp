#include "controls/buttons/DoubleClickCanvas.h"

#include "controls/platform/Platform.h"

#include <QMouseEvent>
#include <cstdlib>

DoubleClickCanvas::DoubleClickCanvas(QWidget* parent)
    : QWidget(parent)
{
}

bool DoubleClickCanvas::Event_MouseDown(int x, int y)
{
    return RaiseMouseDown(x, y);
}

void DoubleClickCanvas::Event_MouseUp(int x, int y)
{
    const qint64 now = Platform::nowMs();
    const bool isDouble = pendingFirstClick_ && now - MouseUpTime <= DoubleClickTime() && IsInside(x, y)
        && AreClicksClose(x, y, MouseUpX, MouseUpY);
    if (isDouble) {
        // The pair is complete: the next release can only begin a new one.
        MouseUpTime = 0;
        pendingFirstClick_ = false;
        RaiseDoubleClick();
    } else {
        MouseUpX = x;
        MouseUpY = y;
        MouseUpTime = now;
        pendingFirstClick_ = true;
    }
    RaiseMouseUp(x, y);
}

bool DoubleClickCanvas::RaiseMouseDown(int x, int y)
{
    return MouseDown ? MouseDown(x, y) : false;
}

void DoubleClickCanvas::RaiseMouseUp(int x, int y)
{
    emit MouseUp(x, y);
}

void DoubleClickCanvas::RaiseDoubleClick()
{
    emit DoubleClick();
}

void DoubleClickCanvas::Event_MouseDrag(int x, int y)
{
    emit MouseDrag(x, y);
}

int DoubleClickCanvas::DoubleClickTime() const
{
    return Platform::doubleClickTime();
}

bool DoubleClickCanvas::AreClicksClose(int x1, int y1, int x2, int y2)
{
    return std::abs(x2 - x1) <= 5 && std::abs(y2 - y1) <= 5;
}

bool DoubleClickCanvas::IsInside(int x, int y) const
{
    return x >= 0 && x < width() && y >= 0 && y < height();
}

void DoubleClickCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    pressTaken_ = Event_MouseDown(p.x(), p.y());
    e->accept();
}

void DoubleClickCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (!pressTaken_ || !(e->buttons() & Qt::LeftButton))
        return;
    const QPoint p = e->position().toPoint();
    Event_MouseDrag(p.x(), p.y());
}

void DoubleClickCanvas::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !pressTaken_)
        return;
    pressTaken_ = false;
    const QPoint p = e->position().toPoint();
    Event_MouseUp(p.x(), p.y());
}
