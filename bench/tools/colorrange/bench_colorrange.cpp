// The colour-range window's work on a 10,000-colour system: one slider move
// (filter, one model reset, sort, the list taking and painting the new rows)
// for each sort column, and loading the system (reading the file, working
// out every colour's hue, lightness, chroma and display colour once).
#include "../../controls/bench_app.h"
#include "common/bench_support.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "tools/colorrange/RangeFilter.h"
#include "tools/colorrange/RangeListModel.h"
#include "tools/colorrange/RangeListView.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

constexpr int kColours = 10000;

// A system of n colours spread over lightness, hue and chroma, with names
// that repeat now and then.
QString writeSystem(const QString& folder, int n)
{
    std::mt19937 rng(25);
    std::uniform_real_distribution<double> L(3, 98), h(0, 360), C(0, 120);
    QByteArray out = fixture::header("clf\x05", "Bank 10000");
    for (int i = 0; i < n; ++i) {
        const double hue = h(rng) * M_PI / 180, chroma = C(rng);
        fixture::record(out, "Ton " + QByteArray::number(i % 9000) + "#12,5#Z " + QByteArray::number(i % 90),
                        float(L(rng)), float(chroma * std::cos(hue)), float(chroma * std::sin(hue)));
    }
    return fixture::write(folder, QStringLiteral("bank.vtq"), out);
}

struct Loaded {
    QTemporaryDir dir;
    QString path;
    RangeFilter::RangedSystem system;
};

Loaded& loaded()
{
    static Loaded* l = [] {
        benchctl::app();
        benchsupport::setUpEngine();
        auto* s = new Loaded;
        s->path = writeSystem(s->dir.path(), kColours);
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToArray(s->path, colours);
        s->system = RangeFilter::RangedSystem(std::move(colours));
        return s;
    }();
    return *l;
}

// One report of a moving knob: the lightness range alternates between two
// widths so that every step filters anew; the list then paints its rows.
// Arg: the sort column (−1 none).
void BM_SliderMove(benchmark::State& state)
{
    Loaded& l = loaded();
    RangeListModel model;
    RangeListView view(&model);
    view.resize(367, 270);
    view.show();
    model.setSystem(&l.system);
    model.sort(int(state.range(0)), Qt::AscendingOrder);
    RangeFilter::Bounds b;
    b.minHLC = {40, 10, 5};
    b.maxHLC = {320, 80, 110};
    std::vector<int> kept;
    int step = 0;
    for (auto _ : state) {
        b.maxHLC[RangeFilter::Lightness] = 80 + (step++ & 1);
        RangeFilter::filter(l.system, b, kept);
        model.refill(kept);
        view.doItemsLayout();
        view.setScrollPosition(0);
        view.viewport()->repaint();
        benchmark::DoNotOptimize(view.ListCount());
    }
    state.counters["rows"] = double(kept.size());
}
BENCHMARK(BM_SliderMove)
    ->ArgName("column")
    ->Arg(-1)
    ->Arg(RangeListModel::Name)
    ->Arg(RangeListModel::L)
    ->Arg(RangeListModel::H)
    ->Unit(benchmark::kMillisecond);

void BM_LoadSystem(benchmark::State& state)
{
    Loaded& l = loaded();
    for (auto _ : state) {
        std::vector<EasyColor> colours;
        CSFiles::ReadSystemToArray(l.path, colours);
        RangeFilter::RangedSystem system(std::move(colours));
        benchmark::DoNotOptimize(system.size());
    }
}
BENCHMARK(BM_LoadSystem)->Unit(benchmark::kMillisecond);

// The first sort by name after a system is loaded makes the names' collation
// order once (all 10,000 rows listed).
void BM_FirstSortByName(benchmark::State& state)
{
    Loaded& l = loaded();
    RangeListModel model;
    std::vector<int> all;
    RangeFilter::filter(l.system, RangeFilter::Bounds{}, all);
    for (auto _ : state) {
        model.setSystem(&l.system);
        model.sort(RangeListModel::Name, Qt::AscendingOrder);
        model.refill(all);
        benchmark::DoNotOptimize(model.rowCount());
    }
}
BENCHMARK(BM_FirstSortByName)->Unit(benchmark::kMillisecond);

} // namespace
