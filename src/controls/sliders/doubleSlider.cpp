/*
 * Drives a range slider whose lower and upper knobs are bounded by a middle knob that only code
 * places, on a scale from 0 to wLC. The knobs travel between pixels 12 and w-12. A press picks the
 * knob on its side of the middle knob. Each drag tick emits SoftChanged, and the release re-places
 * the knob from its value and emits ValuesChanged. The track is drawn once on opening, and each
 * update redraws only the knobs.
 */
#include "controls/sliders/doubleSlider.h"

#include "controls/sliders/doubleSliderDrawing.h"
#include "data/ObjectExtends.h"

#include <algorithm>

using ObjectExtends::rgb;

doubleSlider::doubleSlider(QWidget* parent)
    : RangeSliderBase<LeftPressWidget>(parent)
{
}

void doubleSlider::Event_Open()
{
    resize(width(), 22);
    h = 22;
    w = width();
    dX = 11;
    dW = w - 22;
    SliderDrawing::newRangeLayer(pSld, pSldMask, w);
    SliderDrawing::newRangeLayer(pKnb, pKnbMask, w);
    knobTop = 0;
    leftX = 12;
    rightX = w - 12;
    middleX = w / 2;
    ActiveKnob = -1;
    {
        Graphics g(pSld);
        Graphics mg(pSldMask);
        DrawSlider(g, mg);
    }
    // The scale tops at 100 for LCType 0 and at 135 otherwise, so the latter starts with the knobs
    // at 0, 67 and 135.
    wLC = LCType == 0 ? 100 : 135;
    const int top = static_cast<int>(wLC);
    SetValuesSoft(0, top / 2, top);
    emit SoftChanged(vMin, vMid, vMax);
    Update();
}

int doubleSlider::pixelOf(int v) const
{
    if (wLC <= 0)
        return 12;
    // With w 222 (dW 200) and scale 100, value 50 lands at 12 + 50*200/100 = 112.
    const long long product = static_cast<long long>(v) * dW;
    return 12 + static_cast<int>(static_cast<double>(product) / wLC);
}

int doubleSlider::lowerValueOf(int x) const
{
    if (dW <= 0)
        return 0; // a track too short: the start of the scale
    // Measured from 11, so the start pixel 12 truncates to 0.
    return static_cast<int>(((x - 11) * wLC) / dW);
}

int doubleSlider::upperValueOf(int x) const
{
    // Dividing by dW-1 lets the end pixel give the whole scale: with w 222, pixel 210 gives
    // 199*100/199 = 100.
    if (dW - 1 <= 0)
        return 0;
    return static_cast<int>(((x - 11) * wLC) / (dW - 1));
}

bool doubleSlider::Event_MouseDown(int x, int /*y*/)
{
    // The pivot is the middle knob, so neither outer knob can be dragged past it. A press exactly
    // on it selects nothing.
    const int pivot = middleX;
    if (x < pivot) {
        leftX = SliderDrawing::pressedLowerX(x, middleX);
        ActiveKnob = 0;
    } else if (x > pivot) {
        rightX = SliderDrawing::pressedUpperX(x, middleX, w - 12);
        ActiveKnob = 1;
    } else {
        ActiveKnob = -1;
    }
    Update();
    return true;
}

void doubleSlider::Event_MouseDrag(int x, int /*y*/)
{
    if (ActiveKnob == 0) {
        leftX = SliderDrawing::draggedLowerX(x, middleX);
    } else if (ActiveKnob == 1) {
        rightX = SliderDrawing::draggedUpperX(x, middleX, w - 12);
    } else {
        return;
    }
    const bool changed = GetValues();
    emit SoftChanged(vMin, vMid, vMax);
    if (changed)
        Update();
}

void doubleSlider::Event_MouseUp(int, int)
{
    // The moved knob settles on the pixel its value maps to before the values are reported.
    SetValuesSoft(vMin, vMid, vMax);
    emit ValuesChanged(vMid, vMax);
    ActiveKnob = -1;
}

bool doubleSlider::GetValues()
{
    // Only the knob this press moves is read back from its pixel: the other
    // limit keeps its value, which its pixel may not give back exactly.
    int c = vMin, f = vMax;
    // The track ends are not snapped to the scale ends here, so the value comes from the pixel
    // alone.
    if (ActiveKnob == 0)
        c = lowerValueOf(leftX);
    else if (ActiveKnob == 1)
        f = upperValueOf(rightX);
    const bool changed = c != vMin || f != vMax;
    vMin = c;
    vMax = f;
    return changed;
}

void doubleSlider::placeAll(int min, int mid, int max)
{
    leftX = pixelOf(min);
    middleX = pixelOf(mid);
    rightX = pixelOf(max);
    if (leftX > middleX)
        leftX = middleX;
    if (leftX < 12)
        leftX = 12;
    if (rightX < middleX)
        rightX = middleX;
    if (rightX > w - 12)
        rightX = w - 12;
    vMin = min;
    vMax = max;
    vMid = mid;
}

void doubleSlider::SetValues(int min, int mid, int max)
{
    placeAll(min, mid, max);
    emit SoftChanged(min, mid, max);
    Update();
}

void doubleSlider::SetValuesSoft(int min, int mid, int max)
{
    // During a press only the active knob moves, still held between the middle knob and its end of
    // the track.
    if (ActiveKnob == -1) {
        placeAll(min, mid, max);
    } else if (ActiveKnob == 0) {
        leftX = std::max(std::min(pixelOf(min), middleX), 12);
        vMin = min;
    } else {
        rightX = std::min(std::max(pixelOf(max), middleX), w - 12);
        vMax = max;
    }
    Update();
}

void doubleSlider::Update()
{
    // Nothing is drawn before the slider opens, because its layers and geometry are set up in
    // Event_Open.
    if (!opened_)
        return;
    showKnobs();
}

void doubleSlider::DrawSlider(Graphics& g, Graphics& maskG)
{
    SliderDrawing::plainGroove(g, maskG, dX, dW, h);
}

void doubleSlider::DrawSliderMask(Graphics& maskG)
{
    ObjectExtends::FillRectangle(maskG, 0, 0, maskG.Width(), maskG.Height(), rgb(0xFFFFFF));
    ObjectExtends::FillRoundRectangle(maskG, dX, h / 2 - 3, dW, 6, 5, 5, rgb(0x000000));
}

void doubleSlider::FillKnobs(Graphics& g)
{
    SliderDrawing::fillKnobRows(g, knobColor, 240);
    SliderDrawing::middleKnobFace(g, middleX, knobTop, rgb(0xE5E5E5), rgb(0x7F7F7F), rgb(0xE5E5E5));
}

void doubleSlider::UpdateKnobs(Graphics& maskG)
{
    ObjectExtends::FillRectangle(maskG, 0, 0, w, h, rgb(0xFFFFFF));
    SliderDrawing::knobTriangles(maskG, leftX, rightX, knobTop);
    SliderDrawing::middleKnobMask(maskG, middleX, knobTop);
}

