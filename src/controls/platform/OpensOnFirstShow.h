#pragma once
// A control that opens once, through Event_Open, when it is first shown or
// when its owner calls open() before that (to configure it while hidden).
#include <QShowEvent>

template <class Base>
class OpensOnFirstShow : public Base {
public:
    using Base::Base;

    void open()
    {
        if (opened_)
            return;
        opened_ = true;
        Event_Open();
    }
    bool isOpen() const { return opened_; }

    virtual void Event_Open() = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        open();
        Base::showEvent(e);
    }

    bool opened_ = false;
};
