/*
 * Draws and drives the vertical slider: every change stores the value, raises ValueChanged and
 * repaints a fresh face through a mask of the track and the knob. The knob's top is derived from
 * the value, and press and drag set the value straight from the pointer's y. Without a size at
 * opening there is no picture, and paintEvent draws onto the widget instead.
 */
#include "controls/sliders/vSlider.h"

#include "controls/sliders/doubleSliderDrawing.h"
#include "data/ObjectExtends.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

using ObjectExtends::rgb;

vSlider::vSlider(QWidget* parent)
    : OffscreenCanvas<LeftPressWidget>(parent)
{
}

void vSlider::Event_Open()
{
    w = width();
    h = height();
    if (w > 0 && h > 0)
        setCanvas(SliderDrawing::newFace(w, h));
    kMid = 5;
    mValue = Min;
    Update(Min);
}

int vSlider::snap(int v) const
{
    if (PageStep > 0)
        v += (v - Min) % PageStep;
    // A grid that does not fit the range must not carry the value past Max.
    if (v > Max)
        v = Max;
    return v;
}

void vSlider::setValue(int n)
{
    if (n < Min || n > Max)
        return;
    Update(snap(n));
}

int vSlider::trackX() const
{
    return static_cast<int>(w / 2.0 - 1);
}

int vSlider::knobX() const
{
    // kMid 5 centres the 11-pixel knob: w 21 gives a knob left of 5, and trackX gives 9.
    return static_cast<int>(w / 2.0 - kMid);
}

int vSlider::knobY() const
{
    if (Max <= Min || h <= 11)
        return 0; // an empty range or a track too short keeps the knob at the top
    // The knob's top travels 0..h − 11: h 111, range 0..100 and value 50 give 50.
    return static_cast<int>((static_cast<double>(h - 11) / (Max - Min)) * (mValue - Min));
}

int vSlider::GetValue(int y) const
{
    int v = Min;
    if (Max > Min && h > 11)
        v = static_cast<int>(y / (static_cast<double>(h - 11) / (Max - Min)) + Min);
    if (PageStep > 0)
        v += (v - Min) % PageStep;
    if (v > Max)
        v = Max;
    if (v < Min)
        v = Min;
    return v;
}

bool vSlider::KnobSpotted(int x, int y) const
{
    return x >= hotSpot[0] && x <= hotSpot[2] && y >= hotSpot[1] && y <= hotSpot[3];
}

void vSlider::Update(int n)
{
    mValue = n;
    // Raised even when n equals the current value, as a press on the knob does.
    emit ValueChanged(n);
    redraw();
}

void vSlider::redraw()
{
    if (picture().isNull()) {
        present();
        return;
    }
    QImage face = SliderDrawing::newFace(w, h);
    QImage mask = SliderDrawing::newMask(w, h);
    {
        Graphics mg(mask);
        MaskSlider(mg);
    }
    {
        Graphics g(face);
        DrawSlider(g);
        DrawKnob(g);
    }
    setCanvas(SliderDrawing::masked(face, mask));
    present();
}

void vSlider::MaskSlider(Graphics& g)
{
    const int a = trackX();
    const QColor black = rgb(0x000000);
    ObjectExtends::FillRectangle(g, 0, 0, g.Width(), g.Height(), rgb(0xFFFFFF));
    // The mask outlines the three shapes DrawSlider paints, so only the track and the knob show.
    ObjectExtends::DrawRoundRectangle(g, a + 1, 0, 3, h, 2, 2, black, 1, 1);
    ObjectExtends::DrawRoundRectangle(g, a, 0, 3, h, 2, 2, black, 1, 1);
    ObjectExtends::DrawRoundRectangle(g, a + 1, 1, 2, h - 2, 1, 1, black, 1, 1);
    ObjectExtends::FillElipse(g, knobX(), knobY(), 11, 11, black);
}

void vSlider::DrawSlider(Graphics& g)
{
    const int a = trackX();
    const QPalette pal = QApplication::palette();
    g.PenWidth = 1;
    g.PenHeight = 1;
    // Colours follow the application palette; the light outline, one pixel right of the dark one,
    // bevels the track.
    g.ForeColor = pal.color(QPalette::Light);
    g.DrawRoundRect(a + 1, 0, 3, h, 2, 2);
    g.ForeColor = pal.color(QPalette::Dark);
    g.DrawRoundRect(a, 0, 3, h, 2, 2);
    g.ForeColor = pal.color(QPalette::Button);
    g.FillRoundRect(a + 1, 1, 2, h - 2, 1, 1);
}

void vSlider::DrawKnob(Graphics& g)
{
    const int R = KnobColor.red(), G = KnobColor.green(), B = KnobColor.blue();
    // Four ellipses share the knob's top, each 2 pixels narrower and lighter by 2 · (255 −
    // component) / 11; black steps by 46, up to 138.
    const int dR = (255 - R) / 11, dG = (255 - G) / 11, dB = (255 - B) / 11;
    const int kx = knobX(), ky = knobY();
    for (int j = 0; j <= 3; ++j) {
        ObjectExtends::FillElipse(g, kx + j, ky, 11 - 2 * j, 11 - 2 * j,
                                  SliderDrawing::clampedColour(R + 2 * j * dR, G + 2 * j * dG, B + 2 * j * dB));
    }
    hotSpot = {kx, ky, kx + 11, ky + 11};
}

void vSlider::MaskKnob(Graphics& g)
{
    ObjectExtends::FillElipse(g, knobX(), knobY(), 11, 11, rgb(0x000000));
}

bool vSlider::Event_MouseDown(int x, int y)
{
    // On the knob the value stays but is redrawn and signalled again; elsewhere it jumps to the
    // pointer. Working follows either way.
    if (KnobSpotted(x, y))
        Update(mValue);
    else
        Update(GetValue(y));
    emit Working();
    return true;
}

void vSlider::Event_MouseDrag(int /*x*/, int y)
{
    const int v = GetValue(y);
    // Only a changed value redraws; dragging needs no press on the knob first.
    if (v >= Min && v <= Max && v != mValue)
        Update(v);
}

void vSlider::Event_MouseUp(int, int)
{
    // The value was already set during press and drag; the release only signals Idle.
    emit Idle();
}

void vSlider::Event_MouseEnter()
{
    setToolTip(toolTip());
}

void vSlider::paintEvent(QPaintEvent* e)
{
    if (!isOpen())
        return;
    if (!picture().isNull()) {
        OffscreenCanvas::paintEvent(e);
        return;
    }
    QPainter p(this);
    Graphics g(p, width(), height());
    DrawSlider(g);
    DrawKnob(g);
}

void vSlider::enterEvent(QEnterEvent* e)
{
    Event_MouseEnter();
    QWidget::enterEvent(e);
}
