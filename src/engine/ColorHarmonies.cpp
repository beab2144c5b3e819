#include "engine/ColorHarmonies.h"

#include "engine/CompleteColor.h"
#include "engine/DeltaE.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ColorHarmonies {

std::vector<EasyColor> IdealsH;
std::vector<EasyColor> RealsH;
std::vector<double> deltaEH;
std::vector<EasyColor> IdealsL;
std::vector<EasyColor> RealsL;
std::vector<double> deltaEL;
std::vector<EasyColor> IdealsC;
std::vector<EasyColor> RealsC;
std::vector<double> deltaEC;
std::array<bool, 3> DoReals{false, false, false};
int lightsFirstPos = 0;
int chromasFirstPos = 0;

namespace {

const KindInfo& info(int kind)
{
    return Kinds[size_t(kind >= 0 && kind < 3 ? kind : 0)];
}

// Ideals and reals of (hue, lightness, chroma) positions, built through one
// working colour set from HLC.
HarmonySeries build(int kind, const std::vector<std::array<double, 3>>& hlc)
{
    HarmonySeries series;
    series.ideals.reserve(hlc.size());
    series.reals.reserve(hlc.size());
    series.deltas.assign(hlc.size(), info(kind).noMatch);
    CompleteColor working;
    const QString name = idealName();
    for (const auto& p : hlc) {
        working.SetTo(QStringLiteral("HLC"), p[0], p[1], p[2], name);
        series.ideals.emplace_back(working);
        series.reals.emplace_back(working);
    }
    return series;
}

void matchIfAsked(HarmonySeries& series, const MatchTarget& target, bool match)
{
    if (match && !target.empty())
        matchReals(series, target);
}

// The target of a collection for one computation: empty unless it is matched.
MatchTarget targetFor(const std::vector<EasyColor>* collection, bool match)
{
    return match ? MatchTarget(collection) : MatchTarget();
}

HarmonySeries computeSeries(int kind, const CompleteColor& input, double minimum, double maximum, int count,
                            const MatchTarget& target, bool match)
{
    const double H = input.H, L = input.L(), C = input.C;
    int firstPos = 0;
    const std::vector<double> steps =
        seriesSteps(kind, kind == Lightness ? L : C, minimum, maximum, count, firstPos);
    std::vector<std::array<double, 3>> hlc;
    hlc.reserve(steps.size());
    for (double step : steps)
        hlc.push_back(kind == Lightness ? std::array<double, 3>{H, step, C} : std::array<double, 3>{H, L, step});
    HarmonySeries series = build(kind, hlc);
    series.firstPos = firstPos;
    matchIfAsked(series, target, match);
    return series;
}

} // namespace

MatchTarget::MatchTarget(const std::vector<EasyColor>* collection)
    : mColors(collection)
{
    if (collection)
        mEntries = byLightness(*collection);
}

int MatchTarget::nearest(double idealL, double idealA, double idealB, double& best) const
{
    using ColorDifference::Cie94Estimate;
    const Cie94Estimate estimate(idealL, idealA, idealB);
    double skipAbove = Cie94Estimate::skipAbove(best);
    int found = -1;
    // Colours are visited by L from the ideal outwards, so collection order
    // decides equal differences explicitly.
    auto visit = [&](const LabEntry& e) {
        if (estimate(e.L, e.a, e.b, e.C) > skipAbove)
            return;
        const double d =
            ColorDifference::cie94SquaredWithChroma(e.L, e.a, e.b, e.C, idealL, idealA, idealB, estimate.C, false);
        if (d < best || (d == best && found >= 0 && e.index < found)) {
            best = d;
            found = e.index;
            skipAbove = Cie94Estimate::skipAbove(best);
        }
    };
    // The lightness term alone, (dL / 2)^2, never exceeds the difference, and it
    // grows with every step away from the ideal: once it passes the best so far
    // no colour further out can beat or tie it.
    auto beyondReach = [&](double dL) {
        const double tL = dL / 2.0;
        return !(std::fabs(dL) < matchWindowL) || tL * tL > skipAbove;
    };
    const auto middle =
        std::partition_point(mEntries.begin(), mEntries.end(), [&](const LabEntry& e) { return e.L < idealL; });
    for (auto i = middle; i != mEntries.end() && !beyondReach(i->L - idealL); ++i)
        visit(*i);
    for (auto i = middle; i != mEntries.begin() && !beyondReach((i - 1)->L - idealL);)
        visit(*--i);
    return found;
}

int clampCount(int kind, int count)
{
    const KindInfo& k = info(kind);
    return std::clamp(count, k.minCount, k.maxCount);
}

HarmonySeries computeHue(const CompleteColor& input, int count, const MatchTarget& target, bool match)
{
    count = clampCount(Hue, count);
    const double step = 360.0 / count;
    // A grey has no hue to turn: chroma 1 lets the positions differ.
    const double C = input.C == 0.0 ? 1.0 : input.C;
    std::vector<std::array<double, 3>> hlc;
    hlc.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        hlc.push_back({input.H + step * i, input.L(), C});
    HarmonySeries series = build(Hue, hlc);
    matchIfAsked(series, target, match);
    return series;
}

HarmonySeries computeLight(const CompleteColor& input, double minimum, double maximum, int count,
                           const MatchTarget& target, bool match)
{
    return computeSeries(Lightness, input, minimum, maximum, count, target, match);
}

HarmonySeries computeChroma(const CompleteColor& input, double minimum, double maximum, int count,
                            const MatchTarget& target, bool match)
{
    return computeSeries(Chroma, input, minimum, maximum, count, target, match);
}

HarmonySeries computeHue(const CompleteColor& input, int count, const std::vector<EasyColor>* collection,
                         bool match)
{
    return computeHue(input, count, targetFor(collection, match), match);
}

HarmonySeries computeLight(const CompleteColor& input, double minimum, double maximum, int count,
                           const std::vector<EasyColor>* collection, bool match)
{
    return computeLight(input, minimum, maximum, count, targetFor(collection, match), match);
}

HarmonySeries computeChroma(const CompleteColor& input, double minimum, double maximum, int count,
                            const std::vector<EasyColor>* collection, bool match)
{
    return computeChroma(input, minimum, maximum, count, targetFor(collection, match), match);
}

std::vector<double> seriesSteps(int kind, double inputValue, double minimum, double maximum, int count,
                                int& firstPos)
{
    const KindInfo& k = info(kind);
    count = clampCount(kind, count);
    const double width = (maximum - minimum) / (count - 1);
    std::vector<double> steps(static_cast<size_t>(count));
    for (int i = 1; i <= count; ++i)
        steps[size_t(i - 1)] = minimum + width * (i - 1);
    // The nearest step becomes the input value; of equally near steps the first.
    double d = k.searchStart;
    firstPos = 0;
    for (int i = 1; i <= count; ++i) {
        const double e = inputValue - steps[size_t(i - 1)];
        if (std::fabs(e) < std::fabs(d)) {
            d = e;
            firstPos = i - 1;
        }
    }
    for (double& s : steps) {
        s += d;
        if (s > k.scaleMax)
            s = k.scaleMax;
        if (s < 0.0)
            s = 0.0;
    }
    return steps;
}

void matchReals(HarmonySeries& series, const MatchTarget& target)
{
    const std::vector<EasyColor>& collection = *target.colors();
    for (size_t j = 0; j < series.ideals.size(); ++j) {
        const EasyColor& ideal = series.ideals[j];
        double best = series.deltas[j];
        const int found = target.nearest(ideal.L, ideal.a, ideal.b, best);
        if (found < 0)
            continue;
        const EasyColor& match = collection[size_t(found)];
        EasyColor& real = series.reals[j];
        real.L = match.L;
        real.a = match.a;
        real.b = match.b;
        real.Name = match.Name;
        series.deltas[j] = best;
    }
}

Limits startLimits(int kind, const CompleteColor& input)
{
    if (kind != Lightness && kind != Chroma)
        return {0, 0, 0};
    const double top = info(kind).scaleMax;
    const double raw = kind == Lightness ? input.L() : input.C;
    const double v = std::isnan(raw) ? 0.0 : std::clamp(raw, 0.0, top);
    return {NumberFormat::toInt32(v / 2), NumberFormat::toInt32(v), NumberFormat::toInt32((v + top) / 2)};
}

// ---- Module state -----------------------------------------------------------------

namespace {

std::vector<EasyColor>& idealsOf(int kind)
{
    return kind == Lightness ? IdealsL : kind == Chroma ? IdealsC : IdealsH;
}

std::vector<EasyColor>& realsOf(int kind)
{
    return kind == Lightness ? RealsL : kind == Chroma ? RealsC : RealsH;
}

std::vector<double>& deltasOf(int kind)
{
    return kind == Lightness ? deltaEL : kind == Chroma ? deltaEC : deltaEH;
}

// The one place where a computation becomes the module state of its kind.
void publish(int kind, HarmonySeries&& s)
{
    idealsOf(kind) = std::move(s.ideals);
    realsOf(kind) = std::move(s.reals);
    deltasOf(kind) = std::move(s.deltas);
    if (kind == Lightness)
        lightsFirstPos = s.firstPos;
    else if (kind == Chroma)
        chromasFirstPos = s.firstPos;
}

} // namespace

const std::vector<EasyColor>& Ideals(int kind)
{
    return idealsOf(kind);
}

const std::vector<EasyColor>& Reals(int kind)
{
    return realsOf(kind);
}

const std::vector<double>& Deltas(int kind)
{
    return deltasOf(kind);
}

void GetHueHarmonies(const CompleteColor& input, int count, const MatchTarget& target)
{
    publish(Hue, computeHue(input, count, target, DoReals[Hue]));
}

void GetLightHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                       const MatchTarget& target)
{
    publish(Lightness, computeLight(input, minimum, maximum, count, target, DoReals[Lightness]));
}

void GetChromaHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                        const MatchTarget& target)
{
    publish(Chroma, computeChroma(input, minimum, maximum, count, target, DoReals[Chroma]));
}

void GetHueHarmonies(const CompleteColor& input, int count, const std::vector<EasyColor>* collection)
{
    GetHueHarmonies(input, count, targetFor(collection, DoReals[Hue]));
}

void GetLightHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                       const std::vector<EasyColor>* collection)
{
    GetLightHarmonies(input, minimum, maximum, count, targetFor(collection, DoReals[Lightness]));
}

void GetChromaHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                        const std::vector<EasyColor>* collection)
{
    GetChromaHarmonies(input, minimum, maximum, count, targetFor(collection, DoReals[Chroma]));
}

void reset()
{
    for (auto* v : {&IdealsH, &RealsH, &IdealsL, &RealsL, &IdealsC, &RealsC})
        v->clear();
    deltaEH.clear();
    deltaEL.clear();
    deltaEC.clear();
    DoReals = {false, false, false};
    lightsFirstPos = 0;
    chromasFirstPos = 0;
}

} // namespace ColorHarmonies
