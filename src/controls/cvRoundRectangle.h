#pragma once
// A plate: a rounded rectangle filled in one colour and outlined in another
// over the whole control. It keeps no picture and draws afresh on each paint.
#include <QWidget>

class Graphics;

class cvRoundRectangle : public QWidget {
    Q_OBJECT
public:
    explicit cvRoundRectangle(QWidget* parent = nullptr);

    QColor ForeColor() const { return mForecolor; }
    void setForeColor(const QColor& v);
    QColor BorderColor() const { return mBordercolor; }
    void setBorderColor(const QColor& v);
    int CornerHeight() const { return mCornerheight; }
    void setCornerHeight(int v);
    int CornerWidth() const { return mCornerwidth; }
    void setCornerWidth(int v);
    int BorderWidth() const { return mBorder; }
    void setBorderWidth(int v);

    // The painting of the plate onto a drawing context of the control's size.
    void Paint(Graphics& g);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor mForecolor = Qt::black;
    QColor mBordercolor = Qt::black;
    int mBorder = 0;
    int mCornerwidth = 0;
    int mCornerheight = 0;
};
