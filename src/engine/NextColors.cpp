#include "engine/NextColors.h"

#include "engine/DeltaE.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace NextColors {

std::array<std::shared_ptr<const CompleteColor>, 3> NextResults;
std::shared_ptr<const CompleteColor> NextOptimum;
bool optimumPossible = false;
Outcome LastOutcome;

// ---- Grades -----------------------------------------------------------------------

int gradeIndex(double d)
{
    const double a = std::fabs(d);
    for (int i = 0; i < int(Grades.size()) - 1; ++i)
        if (a <= Grades[size_t(i)].upTo)
            return i;
    return int(Grades.size()) - 1;
}

QString GetQuality(double d)
{
    return QString::fromLatin1(Grades[size_t(gradeIndex(d))].text);
}

double hueDifference(double resultHue, double sourceHue)
{
    double d = std::fmod(resultHue - sourceHue, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

// ---- The prepared target ----------------------------------------------------------

SearchTarget::SearchTarget(const std::vector<EasyColor>* colors, TargetKind kind)
    : mColors(colors), mKind(kind)
{
    if (!colors)
        return;
    mAll = ::byLightness(*colors);
    if (kind == TargetKind::CMYKAtlas)
        for (const Entry& e : mAll)
            if (!CompareColor::containsBlack((*colors)[size_t(e.index)].Name))
                mWithoutBlack.push_back(e);
}

namespace {

// True when an entry of squared difference d and collection index i ranks
// above r: a smaller difference, or an equal one of a later entry. A
// difference that is not a number never ranks above anything, and the empty
// rank (the sentinel difference, index -1) yields to an entry of equal
// difference. Ranking every entry by this order gives what running through
// the collection in order gives when an entry goes in above every rank whose
// difference is not smaller than its own.
inline bool ranksAbove(double d, int i, const Rank& r)
{
    return d < r.dE || (d == r.dE && i > r.index);
}

// Walks outward from the source's lightness, always to the nearer side. The
// lightness term alone, (dL / 2)^2, is a lower bound of the squared difference
// computed exactly as the difference computes it (the other terms only add),
// so once it exceeds the third rank's difference on a side, no further entry
// on that side can rank above or tie it. Entries whose estimate lies clearly
// above the third rank are skipped without the exact difference.
void walk(const CompleteColor& source, const std::vector<SearchTarget::Entry>& entries, Ranks& r)
{
    using ColorDifference::Cie94Estimate;
    const double L1 = source.L(), a1 = source.a, b1 = source.b;
    const Cie94Estimate estimate(L1, a1, b1);
    const SearchTarget::Entry* const first = entries.data();
    const SearchTarget::Entry* const last = first + entries.size();
    const SearchTarget::Entry* up =
        std::lower_bound(first, last, L1, [](const SearchTarget::Entry& e, double L) { return e.L < L; });
    const SearchTarget::Entry* down = up;
    bool upOpen = up != last;
    bool downOpen = down != first;
    double skipAbove = Cie94Estimate::skipAbove(r[2].dE);

    while (upOpen || downOpen) {
        const bool goUp = upOpen && (!downOpen || up->L - L1 <= L1 - down[-1].L);
        const SearchTarget::Entry& e = goUp ? *up : down[-1];
        const double dL = L1 - e.L;
        const double tL = dL / 2.0;
        if (tL * tL > r[2].dE) {
            (goUp ? upOpen : downOpen) = false;
            continue;
        }
        if (goUp)
            upOpen = ++up != last;
        else
            downOpen = --down != first;
        if (estimate(e.L, e.a, e.b, e.C) > skipAbove)
            continue;
        const double d = ColorDifference::cie94SquaredWithChroma(L1, a1, b1, estimate.C, e.L, e.a, e.b, e.C, true);
        if (!ranksAbove(d, e.index, r[2]))
            continue;
        const Rank entry{e.index, e.L, e.a, e.b, d};
        if (!ranksAbove(d, e.index, r[1])) {
            r[2] = entry;
        } else if (!ranksAbove(d, e.index, r[0])) {
            r[2] = r[1];
            r[1] = entry;
        } else {
            r[2] = r[1];
            r[1] = r[0];
            r[0] = entry;
        }
        skipAbove = Cie94Estimate::skipAbove(r[2].dE);
    }
}

} // namespace

Ranks findNearest(const CompleteColor& source, const SearchTarget& target, bool withoutBlack)
{
    Ranks ranks;
    walk(source, target.byLightness(withoutBlack), ranks);
    return ranks;
}

// ---- Outcome ----------------------------------------------------------------------

Outcome resultsOf(const Ranks& ranks, const SearchTarget& target)
{
    Outcome outcome;
    for (size_t k = 0; k < 3; ++k) {
        const Rank& r = ranks[k];
        outcome.filled[k] = r.index >= 0 && target.colors() && size_t(r.index) < target.colors()->size();
        const QString name = outcome.filled[k] ? (*target.colors())[size_t(r.index)].Name : sentinelName();
        // SetTo derives every value and text, so the colour starts unconverted.
        auto colour = std::make_shared<CompleteColor>(false);
        colour->SetTo(QStringLiteral("Lab"), r.L, r.a, r.b, name);
        colour->lastDelta = r.dE;
        outcome.results[k] = std::move(colour);
    }
    return outcome;
}

std::array<double, 3> optimumWeights(const std::array<double, 3>& s, const std::array<bool, 3>& used)
{
    std::array<double, 3> w{0, 0, 0};
    const int n = int(used[0]) + int(used[1]) + int(used[2]);
    if (n == 0)
        return w;
    double S = 0;
    for (size_t k = 0; k < 3; ++k)
        if (used[k])
            S += s[k];
    if (n == 1 || !(S > 0)) {
        // One result, or every difference 0: equal shares.
        for (size_t k = 0; k < 3; ++k)
            if (used[k])
                w[k] = 1.0 / n;
        return w;
    }
    if (n == 3) {
        const double q0 = s[0] / S, q1 = s[1] / S, q2 = s[2] / S;
        w[0] = (q1 + q2) / 2;
        w[1] = (q0 + q2) / 2;
        w[2] = (q0 + q1) / 2;
        return w;
    }
    // Two results: each weighs the other's share.
    size_t i = used[0] ? 0 : 1;
    size_t j = used[2] ? 2 : 1;
    w[i] = s[j] / S;
    w[j] = s[i] / S;
    return w;
}

namespace {

// Characters from..from+length-1 of a code, counted from 1; characters beyond
// the end contribute nothing.
QStringView fieldText(QStringView code, qsizetype from, qsizetype length)
{
    const qsizetype start = from - 1;
    if (start >= code.size())
        return {};
    return code.mid(start, std::min(length, code.size() - start));
}

// The same field read as a number the lenient way (no digits: 0).
int field(QStringView code, qsizetype from, qsizetype length)
{
    return CMYKText::wholeNumber(fieldText(code, from, length));
}

// Where page, row, column and the components stand in a code (from, length).
struct CodeLayout {
    int length;
    int page[2], row[2], column[2];
    int components[4][2]; // the fourth is unused for RGB codes
    int componentCount;
};

inline constexpr CodeLayout RGBLayout{15, {1, 2}, {3, 2}, {5, 2}, {{7, 3}, {10, 3}, {13, 3}, {0, 0}}, 3};
inline constexpr std::array<CodeLayout, 3> CMYKLayouts{{
    {18, {1, 2}, {3, 2}, {5, 2}, {{7, 3}, {10, 3}, {13, 3}, {16, 3}}, 4},
    {19, {1, 3}, {4, 2}, {6, 2}, {{8, 3}, {11, 3}, {14, 3}, {17, 3}}, 4},
    {21, {1, 3}, {4, 3}, {7, 3}, {{10, 3}, {13, 3}, {16, 3}, {19, 3}}, 4},
}};

const CodeLayout* cmykLayout(qsizetype length)
{
    for (const CodeLayout& l : CMYKLayouts)
        if (l.length == length)
            return &l;
    return nullptr;
}

std::array<int, 4> components(QStringView code, const CodeLayout& layout)
{
    std::array<int, 4> v{0, 0, 0, -1};
    for (int i = 0; i < layout.componentCount; ++i)
        v[size_t(i)] = field(code, layout.components[i][0], layout.components[i][1]);
    return v;
}

// A weighted sum of the components of the results taking part, rounded to the
// nearest whole number and held to 0..top.
int mix(const std::array<double, 3>& x, const std::array<double, 3>& w, const std::array<bool, 3>& used, int top)
{
    double sum = 0;
    for (size_t k = 0; k < 3; ++k)
        if (used[k])
            sum = sum + x[k] * w[k];
    if (!std::isfinite(sum))
        return 0;
    return std::clamp(NumberFormat::shownWhole(sum), 0, top);
}

} // namespace

void TryOptimum(Outcome& outcome, double a, double b, TargetKind kind)
{
    const double c = std::sqrt(a * a + b * b);
    outcome.optimumPossible = false;

    // Empty ranks take no part: with none filled there is nothing to mix, and
    // the optimum stays black.
    const std::array<bool, 3> used = outcome.filled;
    bool allBelow = true;
    for (const auto& r : outcome.results)
        if (!(r->C < c))
            allBelow = false;
    if ((!used[0] && !used[1] && !used[2]) || allBelow) {
        outcome.optimum = std::make_shared<CompleteColor>();
        return;
    }
    outcome.optimumPossible = true;
    // The mix below derives every value and text, so it starts unconverted.
    auto optimum = std::make_shared<CompleteColor>(false);
    outcome.optimum = optimum;

    std::array<double, 3> s{};
    for (size_t k = 0; k < 3; ++k)
        s[k] = std::sqrt(outcome.results[k]->lastDelta);
    const std::array<double, 3> w = optimumWeights(s, used);

    // x[i][k]: component i of result k.
    std::array<std::array<double, 3>, 4> x{};
    if (kind == TargetKind::ColorSystem) {
        for (size_t k = 0; k < 3; ++k) {
            x[0][k] = outcome.results[k]->Red;
            x[1][k] = outcome.results[k]->Green;
            x[2][k] = outcome.results[k]->Blue;
        }
    } else {
        for (size_t k = 0; k < 3; ++k) {
            const QString& code = outcome.results[k]->ColorLabel;
            const CodeLayout* layout = kind == TargetKind::RGBAtlas ? &RGBLayout : cmykLayout(code.size());
            const std::array<int, 4> v = layout ? components(code, *layout) : std::array<int, 4>{0, 0, 0, 0};
            for (size_t i = 0; i < 4; ++i)
                x[i][k] = v[i];
        }
    }
    if (kind == TargetKind::CMYKAtlas) {
        const int cyan = mix(x[0], w, used, 100), magenta = mix(x[1], w, used, 100);
        const int yellow = mix(x[2], w, used, 100), black = mix(x[3], w, used, 100);
        optimum->CMYKSetTo(float(cyan), float(magenta), float(yellow), float(black));
        optimum->ColorLabel = QStringLiteral("CMYK Optimum");
    } else {
        optimum->SetTo(QStringLiteral("RGB"), mix(x[0], w, used, 255), mix(x[1], w, used, 255),
                       mix(x[2], w, used, 255), QStringLiteral("RGB Optimum"));
    }
}

Outcome search(const CompleteColor& source, const SearchTarget& target, bool withoutBlack)
{
    Outcome outcome = resultsOf(findNearest(source, target, withoutBlack), target);
    TryOptimum(outcome, source.a, source.b, target.kind());
    return outcome;
}

// ---- Module state -----------------------------------------------------------------

void FindNextColors(const CompleteColor& color, const SearchTarget& target, bool withoutBlack)
{
    LastOutcome = search(color, target, withoutBlack);
    NextResults = LastOutcome.results;
    NextOptimum = LastOutcome.optimum;
    optimumPossible = LastOutcome.optimumPossible;
}

void FindNextColors(const CompleteColor& color, const std::vector<EasyColor>* colors, bool withoutBlack,
                    TargetKind kind)
{
    FindNextColors(color, SearchTarget(colors, kind), withoutBlack);
}

void reset()
{
    NextResults = {};
    NextOptimum.reset();
    optimumPossible = false;
    LastOutcome = Outcome{};
}

// ---- Atlas entry codes ------------------------------------------------------------

AtlasInfo BuildAtlasPosition(const QString& kind, const QString& code)
{
    AtlasInfo info;
    QString position = QStringLiteral("Atlas: ");
    QString components;
    const CodeLayout* layout = nullptr;
    if (kind == QLatin1String("CMYK"))
        layout = cmykLayout(code.size());
    else if (kind == QLatin1String("RGB"))
        layout = &RGBLayout;
    if (layout) {
        const QStringView c(code);
        const QString gap = QStringLiteral("  ");
        components = kind + QStringLiteral(" (");
        for (int i = 0; i < layout->componentCount; ++i) {
            if (i > 0)
                components += gap;
            components += fieldText(c, layout->components[i][0], layout->components[i][1]);
        }
        components += u')';
        const auto part = [&](const char* tag, const int (&at)[2]) {
            position += QLatin1String(tag);
            position += fieldText(c, at[0], at[1]);
            position += gap;
        };
        part("Se", layout->page);
        part("Ze", layout->row);
        part("Sp", layout->column);
    }
    info.ColorData = code;
    info.ColorPosition = position;
    info.ColorType = kind;
    info.ColorInfo = components;
    return info;
}

std::array<int, 5> GetAtlasValues(QStringView code)
{
    std::array<int, 5> values{0, 0, 0, 0, 0};
    const CodeLayout* layout = code.size() < 18 ? &RGBLayout : cmykLayout(code.size());
    if (!layout)
        return values;
    const std::array<int, 4> v = components(code, *layout);
    std::copy(v.begin(), v.end(), values.begin());
    return values;
}

bool IsNumeric(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

int atlasBlack(QStringView code)
{
    const CodeLayout* layout = cmykLayout(code.size());
    return layout ? field(code, layout->components[3][0], layout->components[3][1]) : 0;
}

} // namespace NextColors
