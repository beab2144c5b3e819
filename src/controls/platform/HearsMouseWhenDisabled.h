#pragma once
// A widget that still hears the mouse while disabled: Qt drops the mouse
// events of a disabled widget, so presses, moves and releases are handed to
// the widget's own handlers here, which then refuse what a disabled control
// must refuse themselves (and keep track of the pointer).
#include <QEvent>
#include <QMouseEvent>

template <class Base>
class HearsMouseWhenDisabled : public Base {
public:
    using Base::Base;

protected:
    bool event(QEvent* e) override
    {
        if (!this->isEnabled()) {
            switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                this->mousePressEvent(static_cast<QMouseEvent*>(e));
                return true;
            case QEvent::MouseMove:
                this->mouseMoveEvent(static_cast<QMouseEvent*>(e));
                return true;
            case QEvent::MouseButtonRelease:
                this->mouseReleaseEvent(static_cast<QMouseEvent*>(e));
                return true;
            default:
                break;
            }
        }
        return Base::event(e);
    }
};
