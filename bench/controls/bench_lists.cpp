// Searching and filling a colour list of a large collection: the owners run
// SearchIndex on every search-field report and fill the list on every load.
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"
#include "bench_app.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::vector<CSFiles::ColorRow> collection(int n)
{
    std::vector<CSFiles::ColorRow> rows;
    rows.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        rows.push_back({QStringLiteral("Zelvo %1 Farbton").arg(i, 5, 10, QChar(u'0')), QStringLiteral("50.5"),
                        QStringLiteral("-3.25"), QStringLiteral("12"), QStringLiteral("45,2"), QStringLiteral("ZV")});
    return rows;
}

void BM_SearchIndexWholeList(benchmark::State& state)
{
    benchctl::app();
    RegisteredListBox lst;
    lst.setRows(collection(int(state.range(0))));
    const QString last = QStringLiteral("%1 farbton").arg(state.range(0) - 1, 5, 10, QChar(u'0'));
    for (auto _ : state) {
        ObjectExtends::SearchIndex(&lst, last, 0, true);
        benchmark::DoNotOptimize(lst.ListIndex());
    }
}
BENCHMARK(BM_SearchIndexWholeList)->Arg(2000)->Arg(10000);

void BM_IndexOfMissing(benchmark::State& state)
{
    benchctl::app();
    RegisteredListBox lst;
    lst.setRows(collection(int(state.range(0))));
    const QString missing = QStringLiteral("nicht vorhanden");
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectExtends::IndexOf(&lst, missing, 4));
}
BENCHMARK(BM_IndexOfMissing)->Arg(2000)->Arg(10000);

void BM_FillList(benchmark::State& state)
{
    benchctl::app();
    RegisteredListBox lst;
    const auto rows = collection(int(state.range(0)));
    for (auto _ : state)
        lst.setRows(rows);
}
BENCHMARK(BM_FillList)->Arg(2000);

} // namespace
