// Redraws of the range sliders while a knob is dragged: every drag event that
// changes a value redraws the knobs (and, on a gradient track, the track).
#include "controls/sliders/HLCDoubleSlider.h"
#include "controls/sliders/doubleSlider.h"
#include "bench_app.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

namespace {

void sendMouse(QWidget* w, QEvent::Type type, int x)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void BM_HueSliderDrag(benchmark::State& state)
{
    benchctl::app();
    HLCDoubleSlider s;
    s.resize(383, 22);
    s.HLCType = 0;
    s.Maximum = 360;
    s.hasMiddle = false;
    s.knobColor = QColor(0x7F, 0x7F, 0x7F);
    s.open();
    sendMouse(&s, QEvent::MouseButtonPress, 20);
    int x = 20;
    for (auto _ : state) {
        x = x >= 180 ? 20 : x + 1; // one degree per event: every event redraws
        sendMouse(&s, QEvent::MouseMove, x);
    }
    sendMouse(&s, QEvent::MouseButtonRelease, x);
}
BENCHMARK(BM_HueSliderDrag);

void BM_LimitsSliderDrag(benchmark::State& state)
{
    benchctl::app();
    doubleSlider s;
    s.resize(144, 22);
    s.knobColor = QColor(0x41, 0x41, 0x41);
    s.open();
    sendMouse(&s, QEvent::MouseButtonPress, 20);
    int x = 20;
    for (auto _ : state) {
        x = x >= 70 ? 10 : x + 2;
        sendMouse(&s, QEvent::MouseMove, x);
    }
    sendMouse(&s, QEvent::MouseButtonRelease, x);
}
BENCHMARK(BM_LimitsSliderDrag);

} // namespace
