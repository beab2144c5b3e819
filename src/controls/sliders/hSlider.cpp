/*
 * Draws and drives the horizontal slider: each redraw paints the groove and the knob on a blank
 * face and shows it through a mask of just those two. The knob's left pixel kValue and the value
 * mValue are kept apart, and Update(int) changes only the value, never the knob. Presses beside
 * the knob hand the stepping to the sliderTimer.
 */
#include "controls/sliders/hSlider.h"

#include "controls/sliders/doubleSliderDrawing.h"
#include "controls/sliders/sliderTimer.h"
#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>

using ObjectExtends::rgb;

hSlider::hSlider(QWidget* parent)
    : OffscreenCanvas<LeftPressWidget>(parent)
{
}

void hSlider::Event_Open()
{
    w = width();
    h = height();
    // kMid is half the 12-pixel knob, so mx centres the knob on the groove: h 20 gives a knob top
    // of 4.
    kMid = 6;
    mValue = Min;
    kValue = 0;
    mx = static_cast<int>(h / 2.0 - kMid);
    // Emitted after mValue takes Min, so limits set here do not change the value, and the Update
    // that follows raises no ValueChanged.
    emit Initialize();
    Update(mValue);
    if (!internalTimer)
        internalTimer = new sliderTimer(this);
}

void hSlider::setValueNoAction(int n)
{
    if (n < Min || n > Max)
        return;
    placeKnobFor(n);
    Update(n);
}

void hSlider::setValue(int n)
{
    if (n < Min || n > Max)
        return;
    setValueNoAction(n);
    emit Action(mValue);
}

void hSlider::placeKnobFor(int v)
{
    // The knob's left pixel travels 0..w − 12: w 112, range 0..50 and v 25 give 100 / 50 · 25 =
    // 50.
    const int track = w - 12;
    if (v == Min || Max <= Min || track <= 0) {
        // An empty range or a track too short keeps the knob at its start.
        kValue = 0;
    } else if (v == Max) {
        kValue = track;
    } else {
        kValue = static_cast<int>((static_cast<double>(track) / (Max - Min)) * (v - Min));
    }
}

void hSlider::placeKnobFromPointer(int x)
{
    // Centres the knob on the pointer; within 6 pixels of the start it snaps to 0.
    kValue = x - 6;
    if (kValue <= 6)
        kValue = 0;
    if (kValue > w - 12)
        kValue = std::max(0, w - 12);
}

int hSlider::GetValue(int x) const
{
    const int track = w - 12;
    if (Max <= Min || track <= 0)
        return Min;
    // Inverse of placeKnobFor, truncated: w 112, range 0..50 and x 50 give 25.
    double v = x / (static_cast<double>(track) / (Max - Min)) + Min;
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return static_cast<int>(v);
}

bool hSlider::KnobSpotted(int y, int x) const
{
    return x >= hotSpot[0] && x <= hotSpot[2] && y >= hotSpot[1] && y <= hotSpot[3];
}

void hSlider::Update(int n)
{
    // A zero size leaves a null canvas, which redraw skips; the knob is not moved here.
    if (w > 0 && h > 0)
        setCanvas(SliderDrawing::newFace(w, h));
    else
        setCanvas(QImage());
    if (n != mValue) {
        mValue = n;
        emit ValueChanged(n);
    }
    redraw();
}

void hSlider::Update()
{
    placeKnobFor(mValue);
    if (w > 0 && h > 0)
        setCanvas(SliderDrawing::newFace(w, h));
    else
        setCanvas(QImage());
    redraw();
}

void hSlider::redraw()
{
    if (canvas().isNull())
        return;
    QImage mask = SliderDrawing::newMask(w, h);
    {
        Graphics mg(mask);
        MaskSlider(mg);
    }
    {
        Graphics g(canvas());
        DrawSlider(g);
        DrawKnob(g);
    }
    setCanvas(SliderDrawing::masked(canvas(), mask));
    present();
}

void hSlider::MaskSlider(Graphics& g)
{
    ObjectExtends::FillRectangle(g, 0, 0, g.Width(), g.Height(), rgb(0xFFFFFF));
    ObjectExtends::FillRoundRectangle(g, 0, static_cast<int>(h / 2.0 - 3), w, 6, 5, 5, rgb(0x000000));
    ObjectExtends::FillElipse(g, kValue, mx, 12, 12, rgb(0x000000));
}

void hSlider::DrawSlider(Graphics& g)
{
    g.PenWidth = 1;
    g.PenHeight = 1;
    const unsigned shades[4] = {0x7F7F7F, 0x9A9A9A, 0xB6B6B6, 0xD2D2D2};
    const double offsets[4] = {-2, -1, 0, 1};
    for (int i = 0; i < 4; ++i) {
        g.ForeColor = rgb(shades[i]);
        g.DrawRoundRect(0, static_cast<int>(h / 2.0 + offsets[i]), w, h, 5, 5);
    }
    g.ForeColor = rgb(0x7F7F7F);
    g.DrawRoundRect(0, static_cast<int>(h / 2.0 - 3), w, 6, 5, 5);
}

void hSlider::DrawKnob(Graphics& g)
{
    const int R = KnobColor.red(), G = KnobColor.green(), B = KnobColor.blue();
    // Each of the seven inner ellipses is one pixel lower and lighter by (255 − component) / 7;
    // black steps by 36, up to 216.
    const int dR = (255 - R) / 7, dG = (255 - G) / 7, dB = (255 - B) / 7;
    ObjectExtends::FillElipse(g, kValue, mx, 12, 12, KnobColor);
    for (int i = 0; i <= 6; ++i) {
        ObjectExtends::FillElipse(g, kValue + i, mx + i + 1, 12 - 2 * i, 13 - 2 * i,
                                  SliderDrawing::clampedColour(R + i * dR, G + i * dG, B + i * dB));
    }
    // Hit tests use the rectangle of the last draw; its inclusive bounds make it 13 pixels square.
    hotSpot = {kValue, mx, kValue + 12, mx + 12};
}

void hSlider::MaskKnob(Graphics& g)
{
    ObjectExtends::FillElipse(g, kValue, mx, 12, 12, rgb(0x000000));
}

bool hSlider::Event_MouseDown(int x, int y)
{
    if (KnobSpotted(y, x)) {
        if (internalTimer)
            internalTimer->Stop();
        canDrag = true;
        Update(GetValue(x));
        return true;
    }
    canDrag = false;
    const int t = GetValue(x);
    // A press beside the knob steps one towards t at once; the timer carries on up to t.
    if (t < mValue) {
        Update(mValue - 1);
        if (internalTimer)
            internalTimer->Start(-1, t);
    } else if (t > mValue) {
        Update(mValue + 1);
        if (internalTimer)
            internalTimer->Start(+1, t);
    } else if (internalTimer) {
        internalTimer->Start(+1, t);
    }
    return true;
}

void hSlider::Event_MouseDrag(int x, int /*y*/)
{
    if (!canDrag)
        return;
    if (x - 6 == kValue)
        return;
    // The value is read at the knob's left edge, x − 6, and the knob moves only when that value
    // changes.
    const int b = GetValue(x - 6);
    if (b != mValue) {
        placeKnobFromPointer(x);
        Update(b);
    }
}

void hSlider::Event_MouseUp(int x, int /*y*/)
{
    if (internalTimer && !internalTimer->stopMe) {
        internalTimer->Stop();
        Update();
    } else if (x - 6 != kValue) {
        placeKnobFromPointer(x);
        Update(mValue);
    }
    canDrag = false;
    emit Action(mValue);
    emit Idle();
}

void hSlider::Event_MouseEnter()
{
    setToolTip(toolTip());
}

void hSlider::enterEvent(QEnterEvent* e)
{
    Event_MouseEnter();
    QWidget::enterEvent(e);
}
