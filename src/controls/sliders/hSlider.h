#pragma once
// Horizontal slider for a whole number between Min and Max: a round 12 by 12
// knob on a grooved track 6 pixels high. Dragging the knob sets the value;
// a press beside it steps by 1 towards the pressed point and, while held,
// repeats with a rising rate.
#include "controls/platform/LeftPressWidget.h"
#include "controls/platform/OffscreenCanvas.h"
#include "data/Graphics.h"

#include <QColor>
#include <QWidget>
#include <array>

class sliderTimer;

class hSlider : public OffscreenCanvas<LeftPressWidget> {
    Q_OBJECT
public:
    explicit hSlider(QWidget* parent = nullptr);

    int Min = 0;
    int Max = 0;
    int PageStep = 0; // not used by this slider
    QColor KnobColor = QColor(0, 0, 0);

    int Value() const { return mValue; }
    // Assigning the value: ignored outside Min..Max; otherwise places the knob,
    // updates (ValueChanged when it differs) and raises Action.
    void setValue(int n);
    // The same without Action; the repeat timer steps the slider through it.
    void setValueNoAction(int n);

    sliderTimer* repeatTimer() const { return internalTimer; }
    int knobLeft() const { return kValue; }

    void Event_MouseUp(int x, int y) override;
    virtual void Event_MouseEnter();
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseDown(int x, int y) override;
    // Opens the slider (also done by its first show): takes its size, lets the
    // owner configure it through Initialize, draws it and makes its timer.
    void Event_Open() override;

signals:
    void ValueChanged(int value);
    void Idle();
    void Initialize();
    void Action(int value);

protected:
    virtual void DrawSlider(Graphics& g);
    virtual void Update(int n);
    virtual void MaskSlider(Graphics& g);
    virtual void DrawKnob(Graphics& g);
    virtual void MaskKnob(Graphics& g);
    virtual bool KnobSpotted(int y, int x) const;
    virtual int GetValue(int x) const;
    virtual void Update();

    void enterEvent(QEnterEvent* e) override;

    int w = 0;
    int h = 0;
    int mValue = 0;
    int kMid = 0;
    std::array<int, 4> hotSpot{};
    int mx = 0;

private:
    void placeKnobFor(int v);
    void placeKnobFromPointer(int x);
    void redraw();

    int kValue = 0;
    sliderTimer* internalTimer = nullptr;
    bool canDrag = false;
};
