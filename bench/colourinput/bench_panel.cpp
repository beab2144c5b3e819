// The colour input panel's loops: loading a colour system of 5,000 colours
// into its list, one row change with the CMYK look-up in sample book K (it
// runs on every arrow key in the list), and building the clipboard sample.
#include "../controls/bench_app.h"

#include "colourinput/ColorInputPanel.h"
#include "colourinput/ColorSample.h"
#include "controls/platform/Platform.h"
#include "controls/lists/RegisteredListBox.h"
#include "data/CSFiles.h"
#include "data/collection_fixtures.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include "common/bench_support.h"

#include <benchmark/benchmark.h>

namespace {

struct Setup {
    Setup()
    {
        benchctl::app();
        ColorEngineSetup::BuildCMYKSTEPS();
        RGBSpaceConstants::BuildDefaultProfile(true);
        ColorEngineSetup::SetCalibrationCore();
        CSFiles::ReadCMYKAtlasValues(benchsupport::sampleFolder());
        // A colour system of 5,000 colours, some with a value and a Zelvo text.
        QByteArray bytes = fixture::header("clf", "Gross");
        for (int i = 0; i < 5000; ++i) {
            QByteArray name = "Farbe " + QByteArray::number(i);
            if (i % 3 == 0)
                name += "#" + QByteArray::number(i % 90) + ",5#Zelvo " + QByteArray::number(i);
            fixture::record(bytes, name, float(15 + (i * 7) % 80), float((i * 13) % 160 - 80),
                            float((i * 29) % 160 - 80));
        }
        CSFiles::ColorSystems.insert(QStringLiteral("Gross"), fixture::write(dir.path(), "Gross.vtq", bytes));
        panel = std::make_unique<ColorInputPanel>();
        panel->open();
        panel->FillSystems({QStringLiteral("Gross")}, 0);
    }
    QTemporaryDir dir;
    std::unique_ptr<ColorInputPanel> panel;
};

Setup& setup()
{
    static Setup s;
    return s;
}

void BM_LoadSystemOf5000(benchmark::State& state)
{
    ColorInputPanel& p = *setup().panel;
    for (auto _ : state) {
        {
            const QSignalBlocker quiet(p.pmSystems());
            p.pmSystems()->setCurrentIndex(-1);
        }
        p.pmSystems()->setCurrentIndex(0); // loads the system
        benchmark::DoNotOptimize(p.SysColors()->size());
    }
    state.SetItemsProcessed(state.iterations() * 5000);
}
BENCHMARK(BM_LoadSystemOf5000)->Unit(benchmark::kMillisecond);

// One step of the arrow keys in the list: the row's colour, every group
// rewritten with the CMYK look-up in book K, the swatch and the events.
void BM_RowChangeWithBookK(benchmark::State& state)
{
    ColorInputPanel& p = *setup().panel;
    if (CSFiles::Lab2CMYKArrayK.empty())
        state.SkipWithError("sample book K not found");
    int row = 0;
    for (auto _ : state) {
        p.lstColors()->setListIndex(row);
        row = (row + 37) % 5000;
        benchmark::DoNotOptimize(p.theColor().Cyan);
    }
    state.counters["bookK"] = double(CSFiles::Lab2CMYKArrayK.size());
}
BENCHMARK(BM_RowChangeWithBookK)->Unit(benchmark::kMicrosecond);

// The look-up alone, as the row change runs it.
void BM_UpdateCMYKsBookK(benchmark::State& state)
{
    setup();
    CompleteColor c;
    int i = 0;
    for (auto _ : state) {
        c.SetTo(QStringLiteral("Lab"), 20 + (i * 7) % 75, (i * 13) % 160 - 80, (i * 29) % 160 - 80, QString());
        c.updateCMYKs(false);
        benchmark::DoNotOptimize(c.Cyan);
        ++i;
    }
}
BENCHMARK(BM_UpdateCMYKsBookK)->Unit(benchmark::kMicrosecond);

void BM_ClipboardSample(benchmark::State& state)
{
    setup();
    const QStringList lab{"52,25", "-8,50", "0,00"}, rgb{"12", "130", "255"}, cmyk{"40", "0", "100", "5"};
    const int format = int(state.range(0));
    for (auto _ : state) {
        const QImage img = ColorSample::build(format, QColor(120, 80, 60), QColor(110, 78, 62), QStringLiteral("Farbe 17"),
                                              ColorSample::valuesText(format, lab, rgb, cmyk));
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_ClipboardSample)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

} // namespace
