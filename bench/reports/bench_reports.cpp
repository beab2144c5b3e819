// Building and serialising the reports (no file is written): the range
// report's long tables, and the one-page reports with their pictures.
#include "data/DezideVezaSet.h"
#include "engine/ColorEngineSetup.h"
#include "engine/RGBSpaceConstants.h"
#include "reports/PDFModule.h"

#include <QPainter>
#include "common/bench_support.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Runs its setup once per process, since the static flag is set before the work. It sets up the
// engine, reads the PDF defaults and installs a 480 by 160 transparent logo with a dark grey bar
// for every report below.
void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    benchsupport::setUpEngine();
    PDFModule::ReadPDFDefaults();
    QImage logo(480, 160, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    QPainter(&logo).fillRect(QRect(20, 30, 440, 100), QColor(0x26, 0x26, 0x26));
    // The lambda captures the image by value, so the installed callable keeps its own copy after
    // this function's local goes away.
    PDFModule::logo.install([logo] { return logo; });
}

// Stores the byte size of the last serialised document as the counter "bytes", so each run shows
// the output size next to its time.
void report(benchmark::State& state, qsizetype bytes)
{
    state.counters["bytes"] = benchmark::Counter(double(bytes));
}

void BM_RangeReport(benchmark::State& state)
{
    setUp();
    const int n = int(state.range(0));
    QStringList rows;
    QList<ColorValue> colours;
    // Each row's text and colour come from the same numbers. For i = 7 the row reads "7   7   7:7
    // 49   91:Farbton 7", and the colour is made from 7, 49 and 91, which are i % 256, (7 * 7) %
    // 256 and (7 * 13) % 256.
    for (int i = 0; i < n; ++i) {
        rows << QStringLiteral("%1   %2   %3:%4   %5   %6:Farbton %7")
                    .arg(i % 360).arg(i % 100).arg(i % 90).arg(i % 256).arg((i * 7) % 256).arg((i * 13) % 256).arg(i);
        colours << ColorValues::make(i % 256, (i * 7) % 256, (i * 13) % 256);
    }
    // Holds only the last iteration's size; every iteration builds the same document, so that size
    // stands for all of them.
    qsizetype bytes = 0;
    for (auto _ : state) {
        // Building and toBytes are both inside the timed loop, so the counter covers layout and
        // serialisation together.
        const PDFDocument doc = PDFModule::BuildColorRange(QStringLiteral("Muster"), QStringLiteral("0..360"),
                                                           QStringLiteral("0..100"), QStringLiteral("0..135"), rows,
                                                           colours);
        const QByteArray pdf = doc.toBytes();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    report(state, bytes);
}
BENCHMARK(BM_RangeReport)->Arg(20)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ColorSetReport(benchmark::State& state)
{
    setUp();
    DezideVezaSet set;
    set.Name = QStringLiteral("Frühling");
    MoodCombination& c = set.Combinations[0];
    c.Name = QStringLiteral("Wiese");
    // Lightness rises from 20 to 77 in steps of 3, a from −40 to 36 and b from 30 to −27, so all
    // 20 colours differ.
    for (int i = 0; i < 20; ++i)
        c.AddColor(MoodColor(QStringLiteral("Muster"), i,
                             EasyColor(20 + 3.0 * i, -40 + 4.0 * i, 30 - 3.0 * i, QStringLiteral("Farbe %1").arg(i))));
    qsizetype bytes = 0;
    // The benchmark argument, 0 or 3, is passed through as BuildColorMood's third parameter.
    for (auto _ : state) {
        // The 543 by 543 picture is drawn anew in every report.
        const QByteArray pdf = PDFModule::BuildColorMood(set, 0, int(state.range(0))).toBytes();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    report(state, bytes);
}
BENCHMARK(BM_ColorSetReport)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_NextColorsReport(benchmark::State& state)
{
    setUp();
    QImage picture(936, 912, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        // Qt angles are in sixteenths of a degree and a negative span runs clockwise. Slice k
        // starts at 90 − 60k degrees and covers 60 degrees, so the three slices fill the top third
        // of the circle from 90 down to −90 degrees.
        for (int k = 0; k < 3; ++k) {
            p.setBrush(QColor::fromHsv(100 * k, 200, 200));
            p.drawPie(QRect(18, 0, 900, 912), (90 - 60 * k) * 16, -60 * 16);
        }
    }
    QStringList lines;
    for (int i = 0; i < 24; ++i)
        lines << QStringLiteral("Zeile %1 mit Umlauten äöü").arg(i);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PDFModule::BuildNextColors(lines, picture).toBytes();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    report(state, bytes);
}
BENCHMARK(BM_NextColorsReport)->Unit(benchmark::kMillisecond);

void BM_HarmoniesReport(benchmark::State& state)
{
    setUp();
    QImage drawing(600, 600, QImage::Format_ARGB32_Premultiplied);
    drawing.fill(Qt::black);
    {
        QPainter p(&drawing);
        p.setRenderHint(QPainter::Antialiasing);
        // 0.314 rad is about 18 degrees, so the 20 circles of radius 30 go nearly once around a
        // circle of radius 220 centred in the 600 by 600 drawing. Their hues step by 18 as well.
        for (int k = 0; k < 20; ++k) {
            p.setBrush(QColor::fromHsv(18 * k, 220, 230));
            p.drawEllipse(QPointF(300 + 220 * std::cos(k * 0.314), 300 + 220 * std::sin(k * 0.314)), 30, 30);
        }
    }
    std::vector<EasyColor> ideals;
    for (int i = 0; i < 20; ++i)
        ideals.emplace_back(50, 40 * std::cos(i * 0.314), 40 * std::sin(i * 0.314), QStringLiteral("Ideal"));
    PDFModule::HarmonyColors colours;
    // Only the first slot is filled, with a pointer to the local vector, which lives until the
    // function returns and so outlasts the loop.
    colours.Ideals[0] = &ideals;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PDFModule::BuildHarmonies(0, drawing, 0, QStringLiteral(" - Rot"), QStringLiteral("Rot"),
                                                         QString(), colours)
                                   .toBytes();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    report(state, bytes);
}
BENCHMARK(BM_HarmoniesReport)->Unit(benchmark::kMillisecond);

void BM_ColorValuesReport(benchmark::State& state)
{
    setUp();
    const QStringList texts = {"Muster", "Kräftig Rot", "48,20   61,05   40,70", "40   48   74", "200   60   40",
                               "0   85   80   5", "0   75   70   10", "0   60   60   20", "HBW 12 / Zelvo 3-140"};
    const QList<ColorValue> colours = {0xC83C28, 0xC04030, 0xB84838, 0xB05040};
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = PDFModule::BuildColorValues(texts, colours).toBytes();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.constData());
    }
    report(state, bytes);
}
BENCHMARK(BM_ColorValuesReport)->Unit(benchmark::kMillisecond);

} // namespace
