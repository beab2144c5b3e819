#pragma once
// The interactive colour fan: twelve strips of a colour system as petals that
// open elastically at the petal under the mouse. While the mouse is over the
// control, its timer looks up the petal under the mouse in the hit picture,
// moves every petal one fold state towards the opening plan per tick and
// reports the petal, the colour under the mouse and its chip index.
#include "colourinput/FanPetal.h"
#include "controls/platform/OffscreenCanvas.h"
#include "data/ColorRange.h"

#include <QColor>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

class Fan;

namespace FanSelector {

class cvFanSelector;

// The animation timer of a fan control; each tick runs the control's CheckMouse.
class ElasticMove : public QTimer {
public:
    explicit ElasticMove(cvFanSelector* owner);

protected:
    void Event_Action();
    cvFanSelector* Owner;
};

class cvFanSelector : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit cvFanSelector(QWidget* parent = nullptr);
    ~cvFanSelector() override;

    QColor Background = Qt::black; // fill behind the petals
    int ElasticTime = 60;           // tick period in ms, taken by Start and ResetRanges
    ElasticMove* ActionTimer = nullptr;

    // Builds the petals, takes the fan's visible strips and comes to rest.
    void Start(const Fan& fan);
    // Takes the visible strips again (after the fan's window moved) and comes to rest.
    void ResetRanges(const Fan& fan);
    // One update of the hover state, the events, the selection mark and the drawing.
    void UpdateFan(bool reset);
    // Redraws the pictures (one fold step; with reset, until every petal has
    // arrived) and shows them.
    void RefreshAll(bool reset);
    void BuildFolds();
    // The timer's action: reads the mouse and updates when the petal under it counts.
    void CheckMouse();

    // What the control shows and its hit picture (white, each petal in its hit colour).
    const QImage& fanPicture() const { return picture(); }
    const QImage& hitPicture() const { return mFan; }
    // The petals with a strip (twelve, or all a smaller fan has).
    int visibleStrips() const { return static_cast<int>(Ranges.size()); }
    const Petal* petal(int i) const;
    int openPetal() const { return restIndex; }
    int selectedChip() const { return SelIndex; }

signals:
    void OverPetal(int petal);
    void OverColor(const QColor& colour, int chip);
    void ColorClicked(const QColor& colour, int chip);

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // The chip of the open petal's strip under the mouse, by the geometry of
    // the fold state it shows; -1 over its background, lines and gaps.
    int chipUnderMouse() const;

    QImage mFan;
    std::vector<std::unique_ptr<Petal>> Petals;
    std::vector<ColorRange> Ranges;
    int mX = 0;
    int mY = 0;
    int candidateIndex = 0;
    int restIndex = 0;
    QRgb restMask = 0xFF000000u;
    QColor SelColor = Qt::black;
    int SelIndex = 0;
};

} // namespace FanSelector
