#pragma once
// A plate: a rounded rectangle filled in one colour and outlined in another
// over the whole control. It keeps no picture and draws afresh on each paint.
#include "controls/pictures/RoundedOutline.h"

class Graphics;

class cvRoundRectangle : public RoundedOutline {
    Q_OBJECT
public:
    explicit cvRoundRectangle(QWidget* parent = nullptr);

    QColor ForeColor() const { return mForecolor; }
    void setForeColor(const QColor& v);

    // The painting of the plate onto a drawing context of the control's size.
    void Paint(Graphics& g);

protected:
    void paintEvent(QPaintEvent*) override;
    void propertyChanged() override { update(); }

private:
    QColor mForecolor = Qt::black;
};
