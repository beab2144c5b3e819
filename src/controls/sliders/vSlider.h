#pragma once
// Vertical slider for a whole number between Min (top) and Max (bottom) on a
// grid of PageStep counted from Min: an 11 by 11 knob on a narrow bevelled
// track. The knob follows the pointer while the button is held.
#include "controls/platform/LeftPressWidget.h"
#include "controls/platform/OffscreenCanvas.h"
#include "data/Graphics.h"

#include <QColor>
#include <QImage>
#include <QWidget>
#include <array>

class vSlider : public OffscreenCanvas<LeftPressWidget> {
    Q_OBJECT
public:
    explicit vSlider(QWidget* parent = nullptr);

    int Min = 0;
    int Max = 0;
    int PageStep = 0; // 0 or less: no grid
    QColor KnobColor = QColor(0, 0, 0);

    int Value() const { return mValue; }
    // Ignored outside Min..Max; otherwise snaps to the grid (held at Max),
    // stores, raises ValueChanged and redraws.
    void setValue(int n);

    int knobTop() const { return knobY(); }

    void Event_MouseUp(int x, int y) override;
    virtual void Event_MouseEnter();
    void Event_MouseDrag(int x, int y) override;
    bool Event_MouseDown(int x, int y) override;
    // Opens the slider (also done by its first show): makes its picture, sets
    // the value to Min and draws, raising ValueChanged(Min).
    void Event_Open() override;

signals:
    void ValueChanged(int value);
    void Working();
    void Idle();

protected:
    virtual void DrawSlider(Graphics& g);
    virtual void Update(int n);
    virtual void MaskSlider(Graphics& g);
    virtual void DrawKnob(Graphics& g);
    virtual void MaskKnob(Graphics& g);
    virtual bool KnobSpotted(int x, int y) const;
    virtual int GetValue(int y) const;

    // The picture, or, when the slider opened without a size, the slider
    // drawn straight onto the widget.
    void paintEvent(QPaintEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

    int w = 0;
    int h = 0;
    int mValue = 0;
    int kMid = 0;
    std::array<int, 4> hotSpot{};

private:
    int snap(int v) const;
    int knobX() const;
    int knobY() const;
    int trackX() const;
    void redraw();

};
