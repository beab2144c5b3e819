#pragma once
// The program's thin progress bar: six rows, yellow from the left for the
// fraction Value of its width, grey for the rest. Setting Value draws and
// shows the bar at once, also inside a long-running handler.
#include "controls/platform/OffscreenCanvas.h"

#include <QImage>

class yellowBar : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit yellowBar(QWidget* parent = nullptr);

    double Value() const { return mValue; }
    void setValue(double v);

    // Opening: a picture of the bar's size, Value 0. Runs once, through
    // open(); the first show calls it when the owner has not.
    void Event_Open() override;

    virtual void UpdateBar();

    QImage& myPic = canvas(); // the bar's picture, null until it opens
    int xw = 0;

private:
    double mValue = 0;
};
