/*
 * Drives a range slider whose lower and upper knobs travel between pixels 12 and w-11, bounded by
 * the middle knob when there is one. Values map to pixels linearly through pixelOf and valueOf,
 * and the end values snap to the track ends so that Minimum and Maximum stay exactly reachable. A
 * press picks a knob by the side of a pivot it falls on. Each drag tick emits SoftChanged, and the
 * release re-places the knob from its value and emits ValuesChanged.
 */
#include "controls/sliders/HLCDoubleSlider.h"

#include "controls/platform/Platform.h"
#include "controls/sliders/doubleSliderDrawing.h"
#include "data/ObjectExtends.h"

#include <algorithm>

using ObjectExtends::rgb;

HLCDoubleSlider::HLCDoubleSlider(QWidget* parent)
    : RangeSliderBase<DoubleClickCanvas>(parent)
{
    vMid = 50;
}

void HLCDoubleSlider::Event_Open()
{
    resize(width(), 22);
    h = 22;
    w = width();
    dX = 11;
    SliderDrawing::newRangeLayer(pSld, pSldMask, w);
    SliderDrawing::newRangeLayer(pKnb, pKnbMask, w);
    knobTop = 0;
    leftX = 12;
    rightX = w - 11;
    middleX = w / 2;
    // With w 223, dW is 200, the span that every value-to-pixel conversion scales by.
    dW = rightX - leftX;
    ActiveKnob = -1;
    {
        Graphics g(pSld);
        Graphics mg(pSldMask);
        DrawSlider(g, mg);
    }
    if (HLCType != -1)
        BuildHLCPic();
    // Integer midpoint: 0..100 gives 50 and 0..99 gives 49. ActiveKnob is -1 here, so
    // SetValuesSoft places all three knobs.
    const int M = (Minimum + Maximum) / 2;
    SetValuesSoft(Minimum, M, Maximum);
    vMin = Minimum;
    vMid = M;
    vMax = Maximum;
    emit SoftChanged(vMin, vMid, vMax);
    Update();
}

// With Minimum 0, Maximum 100 and dW 200, value 25 lands at 12 + 25*200/100 = 62. The product is
// taken as long long so that a wide range cannot overflow int.
int HLCDoubleSlider::pixelOf(int v) const
{
    const int S = Maximum - Minimum;
    if (S <= 0)
        return 12; // an empty range keeps the knobs at the start
    const long long product = static_cast<long long>(v - Minimum) * dW;
    return 12 + static_cast<int>(static_cast<double>(product) / S);
}

// Inverse of pixelOf, truncating toward zero: pixel 62 gives 25, and so does pixel 63 (51*100/200
// = 25.5).
int HLCDoubleSlider::valueOf(int x) const
{
    const int S = Maximum - Minimum;
    if (S <= 0 || dW <= 0)
        return Minimum;
    const long long product = static_cast<long long>(x - 12) * S;
    return Minimum + static_cast<int>(static_cast<double>(product) / dW);
}

bool HLCDoubleSlider::RaiseMouseDown(int x, int /*y*/)
{
    // Without a middle knob the pivot lies halfway between the two knobs. A press exactly on it
    // selects no knob, so the following drag does nothing.
    const int pivot = hasMiddle ? middleX : leftX + (rightX - leftX) / 2;
    if (x < pivot) {
        leftX = SliderDrawing::pressedLowerX(x, pivot);
        ActiveKnob = 0;
    } else if (x > pivot) {
        rightX = SliderDrawing::pressedUpperX(x, pivot, w - 11);
        ActiveKnob = 1;
    } else {
        ActiveKnob = -1;
    }
    Update();
    // Alt held at the press makes both knobs move together, keeping the distance recorded next.
    keepInterval = Platform::keyboardModifiers().testFlag(Qt::AltModifier);
    intervalDelta = rightX - leftX;
    return true;
}

void HLCDoubleSlider::Event_MouseDrag(int x, int /*y*/)
{
    if (ActiveKnob == 0) {
        // L is the farthest the lower knob may go: the middle knob or, with keepInterval, the
        // point where the upper knob would hit w-11. With knobs at 50 and 150 and w 223, that is
        // 212-100 = 112.
        int L;
        if (hasMiddle)
            L = middleX;
        else if (keepInterval)
            L = static_cast<int>((w - 11) - intervalDelta);
        else
            L = rightX;
        leftX = SliderDrawing::draggedLowerX(x, L);
        if (keepInterval)
            rightX = static_cast<int>(leftX + intervalDelta);
    } else if (ActiveKnob == 1) {
        int L;
        if (hasMiddle)
            L = middleX;
        else if (keepInterval)
            L = static_cast<int>(12 + intervalDelta);
        else
            L = leftX;
        rightX = SliderDrawing::draggedUpperX(x, L, w - 11);
        if (keepInterval)
            leftX = static_cast<int>(rightX - intervalDelta);
    } else {
        return;
    }
    // SoftChanged goes out on every tick, but the slider is redrawn only when a value changed.
    const bool changed = GetValues();
    emit SoftChanged(vMin, vMid, vMax);
    if (changed)
        Update();
}

void HLCDoubleSlider::RaiseMouseUp(int, int)
{
    // The moved knob settles on the pixel its value maps to before the final range is reported.
    SetValuesSoft(vMin, vMid, vMax);
    emit ValuesChanged(vMin, vMax);
    ActiveKnob = -1;
}

void HLCDoubleSlider::RaiseDoubleClick()
{
    if (HLCType != 0)
        return;
    isReversed = !isReversed;
    Update();
    emit Reversed(isReversed);
}

bool HLCDoubleSlider::GetValues()
{
    // Only the knobs this press moves are read back from their pixels: a knob
    // left alone keeps its value, which its pixel may not give back exactly.
    const bool readLower = ActiveKnob == 0 || keepInterval;
    const bool readUpper = ActiveKnob == 1 || keepInterval;
    int c = vMin, f = vMax;
    if (readLower)
        c = leftX == 12 ? Minimum : valueOf(leftX);
    if (readUpper)
        f = rightX == w - 11 ? Maximum : valueOf(rightX);
    const bool changed = c != vMin || f != vMax;
    if (readLower)
        vMin = std::max(c, Minimum);
    if (readUpper)
        vMax = std::min(f, Maximum);
    return changed;
}

void HLCDoubleSlider::placeAll(int min, int mid, int max)
{
    leftX = pixelOf(min);
    middleX = pixelOf(mid);
    rightX = pixelOf(max);
    const int lowerBound = hasMiddle ? middleX : rightX;
    // The lower knob may not pass the middle knob (or the upper knob when there is no middle), nor
    // go below 12. The upper knob is then held the same way.
    if (leftX > lowerBound)
        leftX = lowerBound;
    if (leftX < 12)
        leftX = 12;
    const int upperBound = hasMiddle ? middleX : leftX;
    if (rightX < upperBound)
        rightX = upperBound;
    if (rightX > w - 11)
        rightX = w - 11;
    vMin = min;
    vMax = max;
    vMid = mid;
}

void HLCDoubleSlider::SetValues(int min, int mid, int max)
{
    placeAll(min, mid, max);
    if (min == Minimum)
        leftX = 12;
    if (max == Maximum)
        rightX = w - 11;
    emit SoftChanged(vMin, vMid, vMax);
    Update();
}

void HLCDoubleSlider::SetValuesSoft(int min, int mid, int max)
{
    // During a press only the active knob is re-placed from its value, and the other knobs keep
    // their pixels.
    if (ActiveKnob == -1) {
        placeAll(min, mid, max);
    } else if (ActiveKnob == 0) {
        leftX = pixelOf(min);
        leftX = std::min(leftX, hasMiddle ? middleX : rightX);
        leftX = std::max(leftX, 12);
        vMin = min;
    } else {
        rightX = pixelOf(max);
        rightX = std::max(rightX, hasMiddle ? middleX : leftX);
        rightX = std::min(rightX, w - 11);
        vMax = max;
    }
    if (vMin == Minimum)
        leftX = 12;
    if (vMax == Maximum)
        rightX = w - 11;
    Update();
}

QString HLCDoubleSlider::GetRangeAsString() const
{
    // A reversed hue range reads upper first, for example "300..60".
    if (HLCType == 0 && isReversed)
        return QString::number(vMax) + QStringLiteral("..") + QString::number(vMin);
    return QString::number(vMin) + QStringLiteral("..") + QString::number(vMax);
}

void HLCDoubleSlider::Update()
{
    if (!opened_)
        return;
    // Only the gradient kinds redraw the track, because their stripe follows the knobs. The plain
    // groove stays as Event_Open drew it.
    if (HLCType != -1) {
        SliderDrawing::newRangeLayer(pSld, pSldMask, w);
        Graphics g(pSld);
        Graphics mg(pSldMask);
        DrawSlider(g, mg);
    }
    showKnobs();
}

void HLCDoubleSlider::DrawSlider(Graphics& g, Graphics& maskG)
{
    if (HLCType == -1) {
        SliderDrawing::plainGroove(g, maskG, dX, dW + 4, h);
        return;
    }
    const int m = h / 2 - 5;
    if (HLCPic.isNull())
        BuildHLCPic();
    g.DrawPicture(HLCPic, dX + 1, m, dW + 2, 9, 0, 0, 100, 10);
    ObjectExtends::DrawRoundRectangle(g, dX, m, dW + 4, 10, 5, 5, rgb(0x7F7F7F), 1, 1);

    ObjectExtends::FillRectangle(maskG, 0, 0, w, h, rgb(0xFFFFFF));
    ObjectExtends::FillRoundRectangle(maskG, dX, m, dW + 4, 10, 7, 7, rgb(0x000000));
    ObjectExtends::FillRoundRectangle(maskG, dX, m, dW + 4, 5, 9, 9, rgb(0x555555));
    ObjectExtends::FillRoundRectangle(maskG, dX, m, dW + 4, 4, 9, 9, rgb(0x777777));

    const QColor dim = rgb(0xCDCDCD);
    // A two-row stripe marks the chosen part: between the knobs normally, and outside them when
    // reversed.
    for (int row = h / 2 + 2; row <= h / 2 + 3; ++row) {
        if (isReversed) {
            ObjectExtends::DrawRule(maskG, dX, row, leftX, row, dim, 1, 1);
            // Held to the bar: past its right end the stripe would show as a stray line.
            ObjectExtends::DrawRule(maskG, rightX, row, std::min(w, dX + dW + 3), row, dim, 1, 1);
        } else {
            ObjectExtends::DrawRule(maskG, leftX, row, rightX, row, dim, 1, 1);
        }
    }
}

void HLCDoubleSlider::BuildHLCPic()
{
    HLCPic = NewPicture(100, 10);
    Graphics g(HLCPic);
    for (int i = 0; i <= 100; ++i) {
        double hue = 0, sat = 0, val = 0;
        // Each column i takes its colour from i/100: the hue sweeps for hue, the value for
        // lightness, and the saturation for chroma, with the value rising from 0.7 to about 1.03.
        switch (HLCType) {
        case 0:
            hue = i / 100.0;
            sat = 0.9;
            val = 0.8;
            break;
        case 1:
            hue = 0.6;
            sat = 0.1;
            val = i / 100.0;
            break;
        case 2:
            hue = 0.65;
            sat = i / 100.0;
            val = i / 300.0 + 0.7;
            break;
        default:
            return; // any other kind leaves the picture blank
        }
        // Hue 1 is hue 0 again; a value past 1 is shown at full value.
        hue = std::min(hue, 1.0);
        if (hue >= 1.0)
            hue = 0.0;
        const QColor c = QColor::fromHsvF(static_cast<float>(hue), static_cast<float>(std::clamp(sat, 0.0, 1.0)),
                                          static_cast<float>(std::clamp(val, 0.0, 1.0)));
        ObjectExtends::DrawRule(g, i, 0, i, 10, c, 1, 1);
    }
}

void HLCDoubleSlider::FillKnobs(Graphics& g)
{
    SliderDrawing::fillKnobRows(g, knobColor, HLCType == -1 ? 240 : 180);
    if (hasMiddle)
        SliderDrawing::middleKnobFace(g, middleX, knobTop, rgb(0x555555), rgb(0x111111), rgb(0x111111));
}

void HLCDoubleSlider::UpdateKnobs(Graphics& maskG)
{
    ObjectExtends::FillRectangle(maskG, 0, 0, w, h, rgb(0xFFFFFF));
    SliderDrawing::knobTriangles(maskG, leftX, rightX, knobTop);
    if (hasMiddle)
        SliderDrawing::middleKnobMask(maskG, middleX, knobTop);
}
