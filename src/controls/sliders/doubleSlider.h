#pragma once
// Limits slider: a middle knob marks a fixed value of the owner's choosing and
// two triangular knobs set a lower limit below it and an upper limit above it,
// on the scale 0..100 (lightness, LCType 0) or 0..135 (chroma, any other LCType).
#include "controls/platform/LeftPressWidget.h"
#include "controls/sliders/RangeSliderBase.h"

class doubleSlider : public RangeSliderBase<LeftPressWidget> {
    Q_OBJECT
public:
    explicit doubleSlider(QWidget* parent = nullptr);

    int LCType = 0;

    virtual void SetValues(int min, int mid, int max);

    // Opens the slider (also done by its first show): fixes scale and geometry,
    // draws the groove, starts with (0, top/2, top) and raises SoftChanged.
    void Event_Open() override;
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
    virtual bool GetValues();
    virtual void SetValuesSoft(int min, int mid, int max);
    virtual void DrawSliderMask(Graphics& maskG);

private:
    void FillKnobs(Graphics& g) override;
    void UpdateKnobs(Graphics& maskG) override;
    int pixelOf(int v) const;
    int lowerValueOf(int x) const;
    int upperValueOf(int x) const;
    void placeAll(int min, int mid, int max);

    double wLC = 0;
};
