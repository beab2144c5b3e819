// Searching and filling a colour list of a large collection: the owners run
// SearchIndex on every search-field report and fill the list on every load.
//
// Choosing a colour system in a window's list group (reading the file, the
// rows, the bar) is measured on the largest sample collection and on a made
// one of 65,536 colours, beside two baselines of the same run: reading the
// file alone (what the group cannot save) and a bare Qt table view reset to
// the same number of rows (what any list costs).
#include "common/bench_support.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/RowList.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "bench_app.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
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

// ---- choosing a colour system ------------------------------------------------------

// The two collections, registered under their sizes: the largest sample
// collection (argument 0) and a made one of 65,536 colours, a third of them
// with a value and a Zelvo text (argument 65536).
struct Systems {
    Systems()
    {
        benchctl::app();
        benchsupport::setUpEngine();
        const QString folder = benchsupport::sampleFolder();
        CSFiles::ScanAllSystemsWithProgress(folder);
        size_t most = 0;
        for (auto it = CSFiles::ColorSystems.cbegin(); it != CSFiles::ColorSystems.cend(); ++it) {
            std::vector<EasyColor> colours;
            CSFiles::ReadSystemToArray(it.value(), colours);
            if (colours.size() > most) {
                most = colours.size();
                sample = it.value();
            }
        }
        sampleCount = int(most);
        QByteArray bytes = fixture::header("clf", "Riesig");
        for (int i = 0; i < 65536; ++i) {
            QByteArray name = "Farbe " + QByteArray::number(i);
            if (i % 3 == 0)
                name += "#" + QByteArray::number(i % 90) + ",5#Zelvo " + QByteArray::number(i);
            fixture::record(bytes, name, float(15 + (i * 7) % 80) + 0.37f, float((i * 13) % 160 - 80) + 0.21f,
                            float((i * 29) % 160 - 80) - 0.53f);
        }
        large = fixture::write(dir.path(), "Riesig.vtq", bytes);
        CSFiles::ColorSystems.clear();
        CSFiles::ColorSystems.insert(QStringLiteral("Muster"), sample);
        CSFiles::ColorSystems.insert(QStringLiteral("Riesig"), large);
    }
    QString file(int64_t arg) const { return arg == 0 ? sample : large; }
    QString name(int64_t arg) const { return arg == 0 ? QStringLiteral("Muster") : QStringLiteral("Riesig"); }
    int count(int64_t arg) const { return arg == 0 ? sampleCount : 65536; }

    QTemporaryDir dir;
    QString sample, large;
    int sampleCount = 0;
};

Systems& systems()
{
    static Systems s;
    return s;
}

// The colour input panel's list group at its layout size, opened.
struct Owner {
    Owner()
        : group(&widget, {QRect(10, 10, 220, 20), QRect(10, 40, 206, 84), QRect(214, 40, 16, 84),
                          QRect(10, 130, 220, 20), QRect()})
    {
        widget.resize(240, 160);
        group.open();
    }
    QWidget widget;
    ColourListGroup group;
};

void BM_ChooseSystem(benchmark::State& state)
{
    const Systems& s = systems();
    Owner owner;
    QComboBox* popup = owner.group.pmSystems;
    owner.group.FillSystems({s.name(state.range(0))}, -1);
    for (auto _ : state) {
        state.PauseTiming(); // each load starts from an empty list, as after another system
        {
            const QSignalBlocker quiet(popup);
            popup->setCurrentIndex(-1);
        }
        owner.group.lstColors->DeleteAllRows();
        state.ResumeTiming();
        popup->setCurrentIndex(0); // reads the file into the colours and the list
        benchmark::DoNotOptimize(owner.group.colours()->size());
    }
    state.counters["colours"] = double(owner.group.colours()->size());
}
BENCHMARK(BM_ChooseSystem)->Arg(0)->Arg(65536)->Unit(benchmark::kMillisecond);

// Baseline: reading the file alone, without any list.
void BM_ChooseSystem_ReadFileOnly(benchmark::State& state)
{
    const Systems& s = systems();
    const QString file = s.file(state.range(0));
    std::vector<EasyColor> colours;
    for (auto _ : state) {
        CSFiles::ReadSystemToArray(file, colours);
        benchmark::DoNotOptimize(colours.data());
    }
    state.counters["colours"] = double(colours.size());
}
BENCHMARK(BM_ChooseSystem_ReadFileOnly)->Arg(0)->Arg(65536)->Unit(benchmark::kMillisecond);

// The list part alone: the loaded colours into the list, laid out.
void BM_ChooseSystem_ListOnly(benchmark::State& state)
{
    const Systems& s = systems();
    auto colours = std::make_shared<std::vector<EasyColor>>();
    CSFiles::ReadSystemToArray(s.file(state.range(0)), *colours);
    RegisteredListBox list;
    list.setGeometry(10, 40, 206, 84);
    for (auto _ : state) {
        state.PauseTiming();
        list.DeleteAllRows();
        state.ResumeTiming();
        list.setColours(colours);
        list.doItemsLayout();
    }
    state.counters["colours"] = double(colours->size());
}
BENCHMARK(BM_ChooseSystem_ListOnly)->Arg(0)->Arg(65536)->Unit(benchmark::kMillisecond);

// Baseline: a bare Qt table view with the list's row settings, reset to as
// many rows of a model that holds nothing.
class BareRows : public QAbstractTableModel {
public:
    void setRows(int n)
    {
        beginResetModel();
        rows_ = n;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(index.row()) : QVariant();
    }

private:
    int rows_ = 0;
};

void BM_ChooseSystem_BareQtView(benchmark::State& state)
{
    const int n = systems().count(state.range(0));
    QTableView view;
    view.setGeometry(10, 40, 206, 84);
    BareRows rows;
    view.setModel(&rows);
    RowList::setUp(&view);
    for (auto _ : state) {
        state.PauseTiming();
        rows.setRows(0);
        state.ResumeTiming();
        rows.setRows(n);
        view.doItemsLayout();
    }
    state.counters["colours"] = double(n);
}
BENCHMARK(BM_ChooseSystem_BareQtView)->Arg(0)->Arg(65536)->Unit(benchmark::kMillisecond);

} // namespace
