#pragma once
// Range slider for hue, lightness or chroma: two triangular knobs hanging from
// the top edge choose a lower and an upper value on Minimum..Maximum over a
// plain groove or a colour gradient; an optional middle knob marks a value of
// the owner's choosing and bounds both. A double click on a hue slider switches
// to the wrap-around sense (the hues outside the knobs).
#include "controls/DoubleClickCanvas.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>
#include <QString>

class HLCDoubleSlider : public DoubleClickCanvas {
    Q_OBJECT
public:
    explicit HLCDoubleSlider(QWidget* parent = nullptr);

    bool LiveUpdate = false;
    int h = 0;
    QColor knobColor = QColor(0, 0, 0);
    bool hasMiddle = true;
    int Maximum = 100;
    int Minimum = 0;
    int HLCType = -1; // -1 plain groove, 0 hue, 1 lightness, 2 chroma

    // Opens the slider (also done by its first show): fixes its geometry, draws
    // the track, starts with the full range and raises SoftChanged.
    void open();
    bool isOpen() const { return opened_; }

    virtual void SetValues(int min, int mid, int max);
    virtual QString GetRangeAsString() const;

    int lowerValue() const { return vMin; }
    int middleValue() const { return vMid; }
    int upperValue() const { return vMax; }
    bool reversed() const { return isReversed; }
    int lowerKnobX() const { return leftX; }
    int upperKnobX() const { return rightX; }
    int middleKnobX() const { return middleX; }
    // What the control shows: the track and the knobs through their masks.
    QImage composedPicture() const;

    virtual void Event_Open();

signals:
    void ValuesChanged(int lower, int upper);
    void SoftChanged(int lower, int middle, int upper);
    void Reversed(bool reversed);

protected:
    virtual void DrawSlider(Graphics& g, Graphics& maskG);
    virtual void Update();
    virtual void DrawKnobs();
    virtual bool GetValues();
    virtual void SetValuesSoft(int min, int mid, int max);

    // The events of the double-click canvas, handled here and not offered to the owner.
    bool RaiseMouseDown(int x, int y) override;
    void RaiseMouseUp(int x, int y) override;
    void RaiseDoubleClick() override;
    void Event_MouseDrag(int x, int y) override;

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
    int vMid = 50;
    int vMax = 0;
    int vMin = 0;

private:
    void FillKnobs(Graphics& g);
    void UpdateKnobs(Graphics& maskG);
    void BuildHLCPic();
    int pixelOf(int v) const;
    int valueOf(int x) const;
    void placeAll(int min, int mid, int max);

    int ActiveKnob = -1;
    QImage HLCPic;
    bool isReversed = false;
    bool keepInterval = false;
    double intervalDelta = 0;
    bool opened_ = false;
    QImage shown_;
};
