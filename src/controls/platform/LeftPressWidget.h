#pragma once
// A widget that hands its left-button presses to Event_MouseDown, and, when
// that takes the press, the drags to Event_MouseDrag and the release to
// Event_MouseUp, all with widget coordinates. Other buttons are ignored.
#include <QMouseEvent>
#include <QWidget>

class LeftPressWidget : public QWidget {
public:
    using QWidget::QWidget;

    virtual bool Event_MouseDown(int x, int y) = 0;
    virtual void Event_MouseDrag(int x, int y) = 0;
    virtual void Event_MouseUp(int x, int y) = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton) {
            e->ignore();
            return;
        }
        const QPoint p = e->position().toPoint();
        pressed_ = Event_MouseDown(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!pressed_)
            return;
        const QPoint p = e->position().toPoint();
        Event_MouseDrag(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() != Qt::LeftButton || !pressed_)
            return;
        pressed_ = false;
        const QPoint p = e->position().toPoint();
        Event_MouseUp(p.x(), p.y());
    }

private:
    bool pressed_ = false;
};
