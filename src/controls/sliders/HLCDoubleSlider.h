#pragma once
// Range slider for hue, lightness or chroma: two triangular knobs hanging from
// the top edge choose a lower and an upper value on Minimum..Maximum over a
// plain groove or a colour gradient; an optional middle knob marks a value of
// the owner's choosing and bounds both. A double click on a hue slider switches
// to the wrap-around sense (the hues outside the knobs).
#include "controls/buttons/DoubleClickCanvas.h"
#include "controls/sliders/RangeSliderBase.h"

#include <QString>

class HLCDoubleSlider : public RangeSliderBase<DoubleClickCanvas> {
    Q_OBJECT
public:
    explicit HLCDoubleSlider(QWidget* parent = nullptr);

    bool hasMiddle = true;
    int Maximum = 100;
    int Minimum = 0;
    int HLCType = -1; // -1 plain groove, 0 hue, 1 lightness, 2 chroma

    virtual void SetValues(int min, int mid, int max);
    virtual QString GetRangeAsString() const;

    bool reversed() const { return isReversed; }

    // Opens the slider (also done by its first show): fixes its geometry, draws
    // the track, starts with the full range and raises SoftChanged.
    void Event_Open() override;

signals:
    void ValuesChanged(int lower, int upper);
    void SoftChanged(int lower, int middle, int upper);
    void Reversed(bool reversed);

protected:
    virtual void DrawSlider(Graphics& g, Graphics& maskG);
    virtual void Update();
    virtual bool GetValues();
    virtual void SetValuesSoft(int min, int mid, int max);

    // The events of the double-click canvas, handled here and not offered to the owner.
    bool RaiseMouseDown(int x, int y) override;
    void RaiseMouseUp(int x, int y) override;
    void RaiseDoubleClick() override;
    void Event_MouseDrag(int x, int y) override;

private:
    void FillKnobs(Graphics& g) override;
    void UpdateKnobs(Graphics& maskG) override;
    void BuildHLCPic();
    int pixelOf(int v) const;
    int valueOf(int x) const;
    void placeAll(int min, int mid, int max);

    QImage HLCPic;
    bool isReversed = false;
    bool keepInterval = false;
    double intervalDelta = 0;
};
