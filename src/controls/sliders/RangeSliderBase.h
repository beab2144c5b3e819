#pragma once
// What the two range sliders share: their public knob state, the knob
// pictures (face and mask, drawn by the slider) and the painting of the
// composed picture. Base is the widget class below; the slider opens on its
// first show.
#include "controls/platform/OffscreenCanvas.h"
#include "controls/sliders/doubleSliderDrawing.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>

template <class Base>
class RangeSliderBase : public OffscreenCanvas<Base> {
public:
    using OffscreenCanvas<Base>::OffscreenCanvas;

    bool LiveUpdate = false;
    int h = 0;
    QColor knobColor = QColor(0, 0, 0);

    int lowerValue() const { return vMin; }
    int middleValue() const { return vMid; }
    int upperValue() const { return vMax; }
    int lowerKnobX() const { return leftX; }
    int upperKnobX() const { return rightX; }
    int middleKnobX() const { return middleX; }
    // What the control shows: the track and the knobs through their masks.
    QImage composedPicture() const { return this->picture(); }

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
        this->setCanvas(SliderDrawing::composeRange(pSld, pSldMask, pKnb, pKnbMask, w));
        this->present();
    }
    virtual void FillKnobs(Graphics& g) = 0;
    virtual void UpdateKnobs(Graphics& maskG) = 0;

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
};
