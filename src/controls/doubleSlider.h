#pragma once
// Limits slider: a middle knob marks a fixed value of the owner's choosing and
// two triangular knobs set a lower limit below it and an upper limit above it,
// on the scale 0..100 (lightness, LCType 0) or 0..135 (chroma, any other LCType).
#include "controls/LeftPressWidget.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class doubleSlider : public LeftPressWidget {
    Q_OBJECT
public:
    explicit doubleSlider(QWidget* parent = nullptr);

    bool LiveUpdate = false;
    int h = 0;
    QColor knobColor = QColor(0, 0, 0);
    int LCType = 0;

    // Opens the slider (also done by its first show): fixes scale and geometry,
    // draws the groove, starts with (0, top/2, top) and raises SoftChanged.
    void open();
    bool isOpen() const { return opened_; }

    virtual void SetValues(int min, int mid, int max);

    int lowerValue() const { return vMin; }
    int middleValue() const { return vMid; }
    int upperValue() const { return vMax; }
    int lowerKnobX() const { return leftX; }
    int upperKnobX() const { return rightX; }
    int middleKnobX() const { return middleX; }
    QImage composedPicture() const { return shown_; }

    virtual void Event_Open();
    bool Event_MouseDown(int x, int y) override;
    void Event_MouseDrag(int x, int y) override;
    void Event_MouseUp(int x, int y) override;

signals:
    // On release: the middle and the upper value (the lower one is not passed).
    void ValuesChanged(int middle, int upper);
    void SoftChanged(int lower, int middle, int upper);

protected:
    virtual void DrawSlider(Graphics& g, Graphics& maskG);
    virtual void Update();
    virtual void DrawKnobs();
    virtual bool GetValues();
    virtual void SetValuesSoft(int min, int mid, int max);
    virtual void DrawSliderMask(Graphics& maskG);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;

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

private:
    void FillKnobs(Graphics& g);
    void UpdateKnobs(Graphics& maskG);
    int pixelOf(int v) const;
    int lowerValueOf(int x) const;
    int upperValueOf(int x) const;
    void placeAll(int min, int mid, int max);

    int ActiveKnob = -1;
    double wLC = 0;
    bool opened_ = false;
    QImage shown_;
};
