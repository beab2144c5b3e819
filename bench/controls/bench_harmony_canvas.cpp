// The harmony canvas: taking 20 colours (the static figure), one hover redraw
// (the halo and the frame, run on pointer moves that change the colour under
// the pointer) and the three-times report picture.
#include "controls/harmonies/harmoniesCanvas.h"
#include "bench_app.h"

#include <QMouseEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

QList<QColor> colours(int n)
{
    QList<QColor> list;
    for (int i = 0; i < n; ++i)
        list.push_back(QColor::fromHsv(i * 360 / n, 210, 220));
    return list;
}

std::unique_ptr<harmoniesCanvas> canvas(int hType, int n)
{
    benchctl::app();
    auto c = std::make_unique<harmoniesCanvas>();
    c->hType = hType;
    const int side = hType == 0 ? 192 : 186;
    c->resize(side, side);
    c->open();
    c->startHarm = n / 2;
    c->Init(colours(n), 0);
    return c;
}

// state.range(0): 0 flower, 1 bands. Every Init brings other colours: the
// canvas keeps its figure only for the same colours at the same places.
void BM_HarmonyInit20(benchmark::State& state)
{
    auto c = canvas(static_cast<int>(state.range(0)), 20);
    QList<QColor> other = colours(20);
    std::rotate(other.begin(), other.begin() + 1, other.end());
    const QList<QColor> lists[2] = {colours(20), other};
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        c->Init(lists[flip], 0);
    }
}
BENCHMARK(BM_HarmonyInit20)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A pointer move onto another colour: hit test, events and the redraw with the halo.
void BM_HarmonyHoverRedraw(benchmark::State& state)
{
    const int hType = static_cast<int>(state.range(0));
    const int n = hType == 0 ? 20 : 15;
    auto c = canvas(hType, n);
    const QPointF a = hType == 0 ? QPointF(170, 96) : QPointF(10, 90);
    const QPointF b = hType == 0 ? QPointF(96, 20) : QPointF(150, 90);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        const QPointF p = flip ? a : b;
        QMouseEvent e(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(c.get(), &e);
    }
}
BENCHMARK(BM_HarmonyHoverRedraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_HarmonyReportPicture(benchmark::State& state)
{
    auto c = canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)) == 0 ? 20 : 15);
    for (auto _ : state)
        benchmark::DoNotOptimize(c->GetPDFPicture());
}
BENCHMARK(BM_HarmonyReportPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
