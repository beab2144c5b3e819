#pragma once
// What the two range sliders share: their public knob state, opening on the
// first show, the knob pictures (face and mask, drawn by the slider) and the
// painting of the composed picture. Base is the widget class below.
#include "controls/doubleSliderDrawing.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>
#include <QPainter>

template <class Base>
class RangeSliderBase : public Base {
public:
    using Base::Base;

    bool LiveUpdate = false;
    int h = 0;
    QColor knobColor = QColor(0, 0, 0);

    // Opens the slider once (also done by its first show) through Event_Open.
    void open()
    {
        if (opened_)
            return;
        opened_ = true;
        Event_Open();
    }
    bool isOpen() const { return opened_; }

    int lowerValue() const { return vMin; }
    int middleValue() const { return vMid; }
    int upperValue() const { return vMax; }
    int lowerKnobX() const { return leftX; }
    int upperKnobX() const { return rightX; }
    int middleKnobX() const { return middleX; }
    // What the control shows: the track and the knobs through their masks.
    QImage composedPicture() const { return shown_; }

    virtual void Event_Open() = 0;

protected:
    // Draws the knobs afresh: their faces, then their mask.
    virtual void DrawKnobs()
    {
        SliderDrawing::newRangeLayer(pKnb, pKnbMask, w);
        Graphics g(pKnb);
        FillKnobs(g);
        Graphics mg(pKnbMask);
        UpdateKnobs(mg);
    }
    // Draws the knobs afresh and shows them over the track.
    void showKnobs()
    {
        DrawKnobs();
        shown_ = SliderDrawing::composeRange(pSld, pSldMask, pKnb, pKnbMask, w);
        this->update();
    }
    virtual void FillKnobs(Graphics& g) = 0;
    virtual void UpdateKnobs(Graphics& maskG) = 0;

    void paintEvent(QPaintEvent*) override
    {
        if (shown_.isNull())
            return;
        QPainter p(this);
        p.drawImage(0, 0, shown_);
    }
    void showEvent(QShowEvent* e) override
    {
        open();
        Base::showEvent(e);
    }

    QImage pKnb, pKnbMask;
    QImage pSld, pSldMask;
    int middleX = 0;
    int w = 0;
    int leftX = 0;
    int rightX = 0;
    int knobTop = 0;
    int dX = 0;
    int dW = 0;
    int vMid = 0;
    int vMax = 0;
    int vMin = 0;
    int ActiveKnob = -1;
    bool opened_ = false;
    QImage shown_;
};
