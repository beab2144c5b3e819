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
    const size_t n = colors->size();
    L.resize(n);
    a.resize(n);
    b.resize(n);
    C.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const EasyColor& e = (*colors)[i];
        L[i] = e.L;
        a[i] = e.a;
        b[i] = e.b;
        C[i] = ColorDifference::chroma(e.a, e.b);
    }
    if (kind == TargetKind::CMYKAtlas) {
        hasBlack.resize(n);
        for (size_t i = 0; i < n; ++i) {
            hasBlack[i] = CompareColor::containsBlack((*colors)[i].Name) ? 1 : 0;
            if (hasBlack[i])
                continue;
            withoutBlack.L.push_back(L[i]);
            withoutBlack.a.push_back(a[i]);
            withoutBlack.b.push_back(b[i]);
            withoutBlack.C.push_back(C[i]);
            withoutBlack.index.push_back(int(i));
        }
    }
}

namespace {

// A row that may be among the three nearest: its estimated difference.
struct Candidate {
    double estimate;
    int row;
};

// Keeps the candidates that can still beat or tie the third best.
void prune(std::vector<Candidate>& candidates, double skipAbove)
{
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                    [&](const Candidate& c) { return c.estimate > skipAbove; }),
                     candidates.end());
}

// Two passes: the first runs through all rows on the estimated difference alone
// (no square root, no division), keeps the three smallest estimates and sets
// aside every other row that comes within the estimate's error of the third;
// the second computes the exact difference of those few, in collection order,
// and ranks them as the entries come: an entry goes in above every rank whose
// difference is not smaller than its own, the ranks below moving down. So the
// outcome is that of ranking every entry by its exact difference.
void scan(const CompleteColor& source, const double* L, const double* A, const double* B, const double* C,
          const int* index, size_t n, Ranks& r)
{
    using ColorDifference::Cie94Estimate;
    const double L1 = source.L(), a1 = source.a, b1 = source.b;
    const Cie94Estimate estimate(L1, a1, b1);

    thread_local std::vector<Candidate> nearTies;
    nearTies.clear();
    if (nearTies.capacity() < 64)
        nearTies.reserve(64);
    double skipAbove = Cie94Estimate::skipAbove(sentinelDelta);
    const auto setAside = [&](const Candidate& c) {
        if (nearTies.size() == nearTies.capacity()) {
            prune(nearTies, skipAbove);
            if (nearTies.size() * 2 > nearTies.capacity())
                nearTies.reserve(nearTies.capacity() * 2);
        }
        nearTies.push_back(c);
    };

    constexpr double none = std::numeric_limits<double>::infinity();
    Candidate top[3] = {{none, -1}, {none, -1}, {none, -1}};
    for (size_t i = 0; i < n; ++i) {
        const double f = estimate(L[i], A[i], B[i], C[i]);
        if (f > skipAbove)
            continue;
        if (!(f < top[2].estimate)) {
            setAside({f, int(i)}); // ties the third within the error, or not a number
            continue;
        }
        const Candidate out = top[2];
        if (f < top[1].estimate) {
            top[2] = top[1];
            if (f < top[0].estimate) {
                top[1] = top[0];
                top[0] = {f, int(i)};
            } else {
                top[1] = {f, int(i)};
            }
        } else {
            top[2] = {f, int(i)};
        }
        skipAbove = Cie94Estimate::skipAbove(std::min(top[2].estimate, sentinelDelta));
        if (out.row >= 0 && !(out.estimate > skipAbove))
            setAside(out);
    }
    prune(nearTies, skipAbove);
    for (const Candidate& c : top)
        if (c.row >= 0)
            nearTies.push_back(c);
    std::sort(nearTies.begin(), nearTies.end(), [](const Candidate& x, const Candidate& y) { return x.row < y.row; });

    for (const Candidate& c : nearTies) {
        const size_t i = size_t(c.row);
        const double d = ColorDifference::cie94SquaredWithChroma(L1, a1, b1, estimate.C, L[i], A[i], B[i], C[i], true);
        if (!(d <= r[2].dE))
            continue;
        const Rank entry{index ? index[i] : int(i), L[i], A[i], B[i], d};
        if (!(d <= r[1].dE)) {
            r[2] = entry;
        } else if (!(d <= r[0].dE)) {
            r[2] = r[1];
            r[1] = entry;
        } else {
            r[2] = r[1];
            r[1] = r[0];
            r[0] = entry;
        }
    }
}

} // namespace

Ranks findNearest(const CompleteColor& source, const SearchTarget& target, bool withoutBlack)
{
    Ranks ranks;
    if (withoutBlack && target.kind() == TargetKind::CMYKAtlas) {
        const SearchTarget::Rows& rows = target.withoutBlack;
        scan(source, rows.L.data(), rows.a.data(), rows.b.data(), rows.C.data(), rows.index.data(), rows.L.size(),
             ranks);
    } else {
        scan(source, target.L.data(), target.a.data(), target.b.data(), target.C.data(), nullptr, target.size(),
             ranks);
    }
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
        auto colour = std::make_shared<CompleteColor>();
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
    auto optimum = std::make_shared<CompleteColor>();
    outcome.optimum = optimum;
    outcome.optimumPossible = false;

    // Empty ranks take no part: with none filled there is nothing to mix.
    const std::array<bool, 3> used = outcome.filled;
    if (!used[0] && !used[1] && !used[2])
        return;
    bool allBelow = true;
    for (const auto& r : outcome.results)
        if (!(r->C < c))
            allBelow = false;
    if (allBelow)
        return;
    outcome.optimumPossible = true;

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
