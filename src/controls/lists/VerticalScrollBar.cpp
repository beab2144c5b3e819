#include "controls/lists/VerticalScrollBar.h"

#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace {
// Added to each component of the knob colour, by column 0..15.
constexpr int kRest[16] = {0, 20, 30, 40, 50, 50, 50, 40, 30, 20, 10, 0, 0, 0, 0, 0};
constexpr int kPressed[16] = {0, 10, 15, 20, 25, 25, 25, 20, 15, 10, 5, 0, 0, 0, 0, 0};

// A whole-number quotient of an integer product, the fraction dropped; 0 where
// the divisor is not positive.
int scaled(int a, int b, int divisor)
{
    if (divisor <= 0)
        return 0;
    return static_cast<int>(static_cast<double>(static_cast<long long>(a) * b) / divisor);
}
} // namespace

ScrollTimer::ScrollTimer(VerticalScroll* owner)
    : QTimer(owner), Owner(owner)
{
    connect(this, &QTimer::timeout, this, &ScrollTimer::Event_Action);
}

void ScrollTimer::Event_Action()
{
    if (Owner)
        Owner->NextFrame();
}

VerticalScroll::VerticalScroll(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(16, std::max(height(), 60));
    LiveRefresh = true;
    tmrScroll = new ScrollTimer(this);
    tmrScroll->setInterval(periodFirst);
    tmrScroll->stop();
    Reset(-1, -1);
}

int VerticalScroll::clampValue(int v) const
{
    return std::clamp(v, 0, std::max(mMaximum, 0));
}

bool VerticalScroll::barShown() const
{
    return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void VerticalScroll::setValue(int value)
{
    xValue = clampValue(value);
    emit ValueChanged(xValue);
    GetDragPosition();
    DrawMe();
}

void VerticalScroll::setMaximum(int value)
{
    mMaximum = value;
    xValue = clampValue(xValue);
    if (value >= PageStep - 6) {
        GetKnobSize();
        DrawMe();
        if (!barShown()) {
            emit IMakeSense();
            show();
        }
    } else if (barShown()) {
        hide();
        emit IDontMakeSense();
    }
}

void VerticalScroll::Reset(int newMaximum, int newPageStep)
{
    if (newMaximum != -1)
        mMaximum = newMaximum;
    if (newPageStep != -1)
        PageStep = newPageStep;
    xValue = clampValue(xValue);
    makeCanvas(std::max(1, width()), std::max(1, height()));
    blobState = -1;
    isDragging = false;
    GetKnobSize();
    GetDragPosition();
    DrawMe();
}

void VerticalScroll::GetKnobSize()
{
    const int h = height();
    int size;
    if (mMaximum <= 0)
        size = h - 42; // everything fits: a full-size knob
    else if (PageStep <= 0)
        size = 0;
    else
        size = static_cast<int>((h - 37) / (static_cast<double>(mMaximum) / PageStep));
    size = std::max(size, 18);
    size = std::min(size, h - 42);
    KnobSize = std::max(size, 0);
}

void VerticalScroll::GetDragPosition()
{
    dragPosition = mMaximum <= 0 ? 0 : scaled(height() - KnobSize - 37, xValue, mMaximum);
}

int VerticalScroll::MouseArea(int x, int y)
{
    if (!(x > 0 && x < width()))
        return -1;
    const int h = height();
    ScrollY = mMaximum <= 0 ? 0 : scaled(xValue, h - 37 - KnobSize, mMaximum);
    blobState = -1;
    if (y > 0 && y < ScrollY)
        return 2;
    if (y > ScrollY && y < ScrollY + KnobSize)
        return 4;
    if (y > ScrollY + KnobSize && y < h - 37)
        return 3;
    if (y > h - 37 && y < h - 18) {
        blobState = 3;
        return 0;
    }
    if (y > h - 18 && y < h) {
        blobState = 4;
        return 1;
    }
    return -1;
}

QColor VerticalScroll::lighten(int add) const
{
    auto c = [add](int v) { return std::clamp(v + add, 0, 255); };
    return QColor(c(KnobColor.red()), c(KnobColor.green()), c(KnobColor.blue()));
}

void VerticalScroll::DrawBlobs(QImage& pic)
{
    const int h = height();
    Graphics g(pic);
    g.AntiAlias = false;
    using namespace ObjectExtends;
    FillRectangle(g, 0, h - 36, 16, 36, KnobColor);
    for (int x = 1; x <= 11; ++x)
        FillRectangle(g, x, h - 36, 1, 36, lighten(kRest[x]));
    if (blobState == 3 || blobState == 4) {
        const int top = blobState == 3 ? h - 37 : h - 18;
        const int rows = blobState == 3 ? 19 : 18;
        for (int x = 1; x <= 11; ++x)
            FillRectangle(g, x, top, 1, rows, lighten(kPressed[x]));
    }
    DrawRule(g, 0, h - 37, width() - 1, h - 37, rgb(0xBEBEBE), 1, 1);
    DrawRule(g, 0, h - 18, width() - 1, h - 18, rgb(0xBEBEBE), 1, 1);
    auto upGlyph = [&](const QColor& c) {
        DrawRule(g, 3, h - 26, 8, h - 29, c, 1, 1);
        DrawRule(g, 13, h - 26, 8, h - 29, c, 1, 1);
    };
    auto downGlyph = [&](const QColor& c) {
        DrawRule(g, 3, h - 10, 8, h - 7, c, 1, 1);
        DrawRule(g, 13, h - 10, 8, h - 7, c, 1, 1);
    };
    upGlyph(ArrowsUp);
    downGlyph(ArrowsUp);
    if (blobState == 3)
        upGlyph(ArrowsDown);
    else if (blobState == 4)
        downGlyph(ArrowsDown);
}

int VerticalScroll::knobPlace() const
{
    if (mMaximum <= 0)
        return 0;
    if (xValue >= mMaximum)
        return height() - 37 - KnobSize;
    if (xValue == 0)
        return 0;
    return scaled(height() - 37 - KnobSize, xValue, mMaximum);
}

void VerticalScroll::DrawKnob(QImage& pic)
{
    if (isDragging) {
        ScrollY = dragPosition;
    } else {
        xValue = clampValue(xValue);
        ScrollY = knobPlace();
    }
    Graphics g(pic);
    ObjectExtends::FillRectangle(g, 1, ScrollY, 14, KnobSize, KnobColor);
    for (int x = 1; x <= 11; ++x)
        ObjectExtends::FillRectangle(g, x, ScrollY, 1, KnobSize, lighten(kRest[x]));
}

void VerticalScroll::DrawMe()
{
    if (picture().isNull())
        return;
    const int w = width(), h = height();
    if (picture().size() != QSize(std::max(1, w), std::max(1, h))) {
        // Resized while hidden (no resize event yet): start over at the new size.
        makeCanvas(std::max(1, w), std::max(1, h));
        GetKnobSize();
        if (!isDragging)
            GetDragPosition();
    }
    {
        Graphics g(canvas());
        g.painter().setCompositionMode(QPainter::CompositionMode_Source);
        for (int x = 1; x < w; ++x) {
            const int grey = std::clamp(230 - 2 * w + 3 * x, 0, 255);
            ObjectExtends::FillRectangle(g, x, 0, 1, h, QColor(grey, grey, grey));
        }
    }
    DrawBlobs(canvas());
    DrawKnob(canvas());
    {
        Graphics g(canvas());
        ObjectExtends::DrawRectangle(g, 0, 0, w, h, ObjectExtends::rgb(0xCCCCCC), 1, 1);
    }
    present();
}

void VerticalScroll::Event_Open()
{
    emit ValueChanged(xValue);
    emit Open();
}

void VerticalScroll::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Reset(-1, -1);
}

void VerticalScroll::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    const int x = int(e->position().x()), y = int(e->position().y());
    const int a = MouseArea(x, y);
    pressArea = a;
    tmrY = y;
    int candidate = xValue;
    switch (a) {
    case 0: candidate = xValue - 1; break;
    case 1: candidate = xValue + 1; break;
    case 2: candidate = std::max(xValue - PageStep, 0); break;
    case 3: candidate = std::min(xValue + PageStep, mMaximum); break;
    case 4:
        prevY = y;
        GetDragPosition();
        setCursor(Qt::OpenHandCursor);
        return;
    default: return;
    }
    scrollDir = a;
    if (candidate >= 0 && candidate <= mMaximum && candidate != xValue) {
        xValue = candidate;
        emit ValueChanged(xValue);
    }
    DrawMe(); // shows the pressed arrow cell at once
    phase = 0;
    knobAcceleration = 1;
    tmrScroll->setInterval(periodFirst);
    tmrScroll->start();
}

void VerticalScroll::NextFrame()
{
    if (phase == 0) {
        phase = 1;
        tmrScroll->setInterval(periodRepeat);
        knobTimer = std::max(PageStep, 0);
    } else if (phase == 1) {
        if (knobTimer != 0) {
            --knobTimer;
        } else {
            phase = 2;
            tmrScroll->setInterval(periodFast);
            knobAcceleration = 3;
        }
    } else if (xValue < PageStep || xValue > mMaximum - PageStep) {
        knobAcceleration = 1;
    }
    const int a = knobAcceleration;
    long long candidate = xValue;
    switch (scrollDir) {
    case 0: candidate = xValue - a; break;
    case 1: candidate = xValue + a; break;
    case 2: candidate = std::max<long long>(xValue - static_cast<long long>(PageStep) * a, 0); break;
    case 3: candidate = std::min<long long>(xValue + static_cast<long long>(PageStep) * a, mMaximum); break;
    default: break;
    }
    if (candidate >= 0 && candidate <= mMaximum) {
        xValue = static_cast<int>(candidate);
        emit ValueChanged(xValue);
        DrawMe();
    }
    if (ScrollY < tmrY && tmrY < ScrollY + KnobSize) {
        tmrEnd = true;
        tmrScroll->stop();
        DrawMe();
    }
}

void VerticalScroll::moveKnobTo(int y)
{
    prevY = y;
    const int h = height();
    if (dragPosition < 0)
        dragPosition = 0;
    if (dragPosition + KnobSize > h - 37)
        dragPosition = std::max(h - 37 - KnobSize, 0);
    const int candidate = scaled(dragPosition, std::max(mMaximum, 0), h - KnobSize - 37);
    if (candidate >= 0 && candidate <= mMaximum && candidate != xValue) {
        xValue = candidate;
        if (LiveRefresh)
            emit ValueChanged(xValue);
    }
}

void VerticalScroll::mouseMoveEvent(QMouseEvent* e)
{
    if (!(e->buttons() & Qt::LeftButton))
        return;
    if (tmrEnd || tmrScroll->isActive() || pressArea != 4)
        return;
    const int y = int(e->position().y());
    setCursor(Qt::ClosedHandCursor);
    isDragging = true;
    dragPosition += y - prevY;
    moveKnobTo(y);
    DrawMe();
}

void VerticalScroll::mouseReleaseEvent(QMouseEvent*)
{
    tmrScroll->stop();
    tmrScroll->setInterval(periodFirst);
    phase = 0;
    isDragging = false;
    tmrEnd = false;
    blobState = -1;
    pressArea = -1;
    unsetCursor();
    DrawMe();
    GetDragPosition();
    emit ValueChanged(xValue);
}

void VerticalScroll::wheelEvent(QWheelEvent* e)
{
    // Qt's deltas are positive away from the user; the knob moves down for a
    // wheel turned towards the user, three pixels a notch.
    int dy = 0;
    if (!e->pixelDelta().isNull())
        dy = -e->pixelDelta().y();
    else
        dy = -e->angleDelta().y() / 40;
    dragPosition += dy;
    moveKnobTo(int(e->position().y()));
    DrawMe();
    e->accept();
}

void VerticalScroll::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
}
