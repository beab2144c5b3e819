/*
 * Steps its slider from a QTimer: Start arms the first delay, each tick moves the value by the
 * step until it equals stopMarker, and Stop sets stopMe, which later ticks also check.
 */
#include "controls/sliders/sliderTimer.h"

#include "controls/sliders/hSlider.h"

sliderTimer::sliderTimer(hSlider* slider)
    : QTimer(slider)
    , owner(slider)
{
    setInterval(500);
    setSingleShot(false);
    connect(this, &QTimer::timeout, this, &sliderTimer::Event_Action);
}

void sliderTimer::Start(int step, int stopValue)
{
    initCount = 5;
    modifyStep = step;
    stopMe = false;
    stopMarker = stopValue;
    start(firstInterval);
}

void sliderTimer::Stop()
{
    stop();
    stopMe = true;
}

void sliderTimer::Event_Action()
{
    if (stopMe) {
        stop();
        return;
    }
    const int v = owner->Value();
    if (v == stopMarker)
        return; // idle until the release
    owner->setValueNoAction(v + modifyStep);
    --initCount;
    // setInterval on a running QTimer restarts it; only change it when it differs.
    int period = interval();
    // initCount falls from 5 only on stepping ticks: the first tick sets 100 ms, the fifth sets 50
    // ms, which then stays.
    if (initCount == 0)
        period = fastInterval;
    if (period > repeatInterval)
        period = repeatInterval;
    if (period != interval())
        setInterval(period);
}
