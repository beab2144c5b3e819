#pragma once
// The horizontal slider's repeat timer: after a press beside the knob it steps
// the slider's value towards the pressed value, first after 250 ms, then every
// 100 ms, and from the fifth repeat step on every 50 ms.
#include <QTimer>

class hSlider;

class sliderTimer : public QTimer {
    Q_OBJECT
public:
    explicit sliderTimer(hSlider* slider);

    void Start(int step, int stopValue);
    void Stop();

    bool stopMe = true;
    int stopMarker = 0;

    // The three periods of the repeat, in milliseconds; tests shorten them.
    int firstInterval = 250;
    int repeatInterval = 100;
    int fastInterval = 50;

    // One tick of the timer (also what the timer runs when it fires).
    void Event_Action();

private:
    int initCount = 0;
    int modifyStep = 0;
    hSlider* owner;
};
