/*
 * Builds a strip of four labels, each 35 pixels wide, over a painted tab background, keeps the
 * selected tab in Value and repaints it on change. A press on a label goes to
 * lblSelector_MouseDown, which updates Value, redraws and emits Action. DrawMe builds the mask in
 * PrepareTabs and the face in DrawTabs, then combines them into the canvas. Event_Open makes the
 * pictures, and DrawMe draws nothing before it.
 */
#include "controls/buttons/modeSelector.h"

#include "controls/sliders/doubleSliderDrawing.h"
#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

using ObjectExtends::rgb;

modeSelector::lblSelector::lblSelector(int index, modeSelector* strip)
    : QLabel(strip)
    , index_(index)
    , strip_(strip)
{
}

void modeSelector::lblSelector::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton)
        strip_->lblSelector_MouseDown(index_, p.x(), p.y());
    // The label does not keep the mouse: no drag or release follows.
    e->ignore();
}

modeSelector::modeSelector(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    resize(140, 16);
    setFocusPolicy(Qt::NoFocus);
    const char* texts[4] = {"La*b*", "HLC", "RGB", "CMYK"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new lblSelector(i, this);
        label->setText(QString::fromUtf8(texts[i]));
        label->setTextFormat(Qt::PlainText);
        label->setGeometry(35 * i, 0, 35, 16);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(false);
        label->setAutoFillBackground(false);
        label->setAttribute(Qt::WA_TranslucentBackground);
        styleLabel(label, true);
        lblSelectors.append(label);
    }
}

void modeSelector::styleLabel(QLabel* label, bool selected)
{
    label->setFont(uiFont(10, selected));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, selected ? rgb(0x000000) : rgb(0xEEEEEE));
    label->setPalette(pal);
}

void modeSelector::Event_Open()
{
    for (QLabel* l : lblSelectors)
        l->setFont(uiFont(10, l->font().bold()));
    // The width is at least 1 so that the face and mask pictures are never empty.
    const int W = std::max(1, width());
    myPicture = SliderDrawing::newFace(W, 16);
    myMask = SliderDrawing::newMask(W, 16);
    // Opening selects La*b* without emitting Action.
    Value = 0;
    DrawMe();
    present();
}

bool modeSelector::lblSelector_MouseDown(int index, int, int)
{
    // A click on the tab already selected changes nothing and emits nothing; the method returns
    // false in every case.
    if (index == Value)
        return false;
    Value = index;
    DrawMe();
    present();
    emit Action(Value);
    for (QLabel* l : lblSelectors)
        l->update();
    return false;
}

void modeSelector::DrawMe()
{
    if (myPicture.isNull())
        return;
    {
        Graphics mg(myMask);
        PrepareTabs(mg);
    }
    {
        Graphics g(myPicture);
        DrawTabs(g);
    }
    setCanvas(SliderDrawing::masked(myPicture, myMask));
}

void modeSelector::PrepareTabs(Graphics& g)
{
    // S is the selected tab's left edge: Value 2 gives S 70.
    const int W = g.Width(), S = 35 * Value;
    ObjectExtends::FillRectangle(g, 0, 0, W, 16, rgb(0xFFFFFF));
    // Drawn from y -16 with 8 by 8 corners, the top corners fall outside the 16-pixel picture, so
    // only the bottom corners are rounded; the selected tab's shape is one pixel taller than the
    // strip's.
    ObjectExtends::FillRoundRectangle(g, 0, -16, W, 31, 8, 8, rgb(0x000000));
    ObjectExtends::FillRoundRectangle(g, S, -16, 35, 32, 8, 8, rgb(0x000000));
}

void modeSelector::DrawTabs(Graphics& g)
{
    const int W = g.Width(), S = 35 * Value;
    ObjectExtends::FillRoundRectangle(g, 0, -16, W, 32, 8, 8, rgb(0x414141));
    // Every label first goes back to the unselected style; then, when Value is 0 to 3, only the
    // selected one is restyled, so exactly one label is bold.
    for (int i = 0; i < lblSelectors.size(); ++i)
        styleLabel(lblSelectors[i], false);
    ObjectExtends::FillRoundRectangle(g, S, -16, 35, 32, 8, 8, rgb(0xFFFFFF));
    ObjectExtends::DrawRoundRectangle(g, S, -16, 35, 32, 8, 8, rgb(0x414141), 1, 1);
    if (Value >= 0 && Value < lblSelectors.size())
        styleLabel(lblSelectors[Value], true);
}
