// The picture button rebuilds its whole face on every change of look (each
// hover, press and release), so the rebuild must stay cheap.
#include "controls/pictures/AppPictures.h"
#include "controls/buttons/GUIButton.h"
#include "bench_app.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<GUIButton> makeButton(int w, int h, const char* family, const char* caption)
{
    benchctl::app();
    auto b = std::make_unique<GUIButton>();
    b->resize(w, h);
    b->useDarkPalette();
    b->iconX = b->iconY = 2;
    b->iconBorder = false;
    b->Caption = QString::fromUtf8(caption);
    b->mIconU = AppPictures::get(QString::fromLatin1(family) + QStringLiteral("_u"));
    b->mIconO = AppPictures::get(QString::fromLatin1(family) + QStringLiteral("_o"));
    b->mIconD = AppPictures::get(QString::fromLatin1(family) + QStringLiteral("_d"));
    b->open();
    return b;
}

void BM_GUIButtonFace_155x40(benchmark::State& state)
{
    auto b = makeButton(155, 40, "val", "Farbwerte");
    for (auto _ : state) {
        b->UpdateMe();
        benchmark::DoNotOptimize(b->picture().constBits());
    }
}
BENCHMARK(BM_GUIButtonFace_155x40);

void BM_GUIButtonFace_40x40(benchmark::State& state)
{
    auto b = makeButton(40, 40, "pdf", "Als PDF speichern...");
    for (auto _ : state) {
        b->UpdateMe();
        benchmark::DoNotOptimize(b->picture().constBits());
    }
}
BENCHMARK(BM_GUIButtonFace_40x40);

} // namespace
