#pragma once
// The nearest-colour engine: the three colours of a target collection nearest
// to a source colour by the squared CIE94 difference (textile weights, the
// source's chroma weighting), the grade of a difference, the optimum mix of the
// three, and the reading of atlas entry codes.
//
// The search is a pure function of (source, prepared target, no-black switch);
// FindNextColors runs it with the optimum mix and publishes the outcome in
// NextResults, NextOptimum and optimumPossible, which the result panel and the
// nearest-colour report read.
#include "engine/CompareColor.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"
#include "engine/LightnessOrder.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace NextColors {

// What the target collection is. It decides how the optimum is mixed (atlas
// components or screen RGB) and whether the no-black switch applies (CMYK
// atlases only).
enum class TargetKind { ColorSystem, RGBAtlas, CMYKAtlas };

// ---- Grades -----------------------------------------------------------------------

// Each bound belongs to the better grade: a difference d gets the first grade
// whose upTo is not below it.
struct Grade {
    double upTo;
    const char* text;
};
inline constexpr std::array<Grade, 7> Grades{{
    {0.1, "***+++"},
    {0.5, "***++"},
    {1.0, "***+"},
    {2.0, "***"},
    {5.0, "**"},
    {10.0, "*"},
    {std::numeric_limits<double>::infinity(), "-"},
}};

// Index 0 (best) to 6 (worst) of a CIE94 difference (not squared). The sign is
// ignored; a difference that is not a number grades worst.
int gradeIndex(double d);
// The grade text of a CIE94 difference: the square root of a stored lastDelta.
QString GetQuality(double d);

// The hue of a result less the source's hue, taken the shorter way round the
// hue circle: -180 < result <= 180.
double hueDifference(double resultHue, double sourceHue);

// ---- The prepared target ----------------------------------------------------------

// What an empty rank holds.
inline constexpr double sentinelDelta = 100000.0;
inline QString sentinelName() { return QStringLiteral("max color"); }

// A target collection laid out for the search: every entry's L, a, b and
// chroma in order of lightness, so that a search can walk outward from the
// source's lightness and stop where the lightness difference alone puts every
// further entry beyond the third best. CMYK atlases keep a second list without
// the entries whose code carries black. Built once per collection; it refers to
// the collection for the names of the results, so the collection must outlive
// it unchanged.
class SearchTarget {
public:
    SearchTarget() = default;
    // colors may be null: an empty target.
    SearchTarget(const std::vector<EasyColor>* colors, TargetKind kind);

    TargetKind kind() const { return mKind; }
    std::size_t size() const { return mColors ? mColors->size() : 0; }
    bool empty() const { return size() == 0; }
    const std::vector<EasyColor>* colors() const { return mColors; }

    // One entry: its values and its index in the collection.
    using Entry = LabEntry;
    // Entries in ascending lightness (collection order among equal ones). An
    // entry whose lightness is not a number is left out: its difference from
    // any colour is not a number, and such an entry is never taken.
    const std::vector<Entry>& byLightness(bool withoutBlack) const
    {
        return withoutBlack && mKind == TargetKind::CMYKAtlas ? mWithoutBlack : mAll;
    }

private:
    const std::vector<EasyColor>* mColors = nullptr;
    TargetKind mKind = TargetKind::ColorSystem;
    std::vector<Entry> mAll;
    std::vector<Entry> mWithoutBlack;
};

// One rank of a search: the entry's index in the collection (-1: empty rank),
// its La*b* and its squared difference to the source.
struct Rank {
    int index = -1;
    double L = 0;
    double a = 0;
    double b = 0;
    double dE = sentinelDelta;
};
using Ranks = std::array<Rank, 3>;

// The three nearest entries, best first. Of equal differences the later entry
// ranks higher; an entry whose difference is not a number is never taken. With
// withoutBlack on, a CMYK atlas's entries with black are left out.
Ranks findNearest(const CompleteColor& source, const SearchTarget& target, bool withoutBlack);

// ---- Outcome ----------------------------------------------------------------------

// Everything one search leaves for the panel and the report.
struct Outcome {
    std::array<std::shared_ptr<const CompleteColor>, 3> results; // best first
    std::array<bool, 3> filled{};     // false: the rank stayed empty ("max color")
    std::shared_ptr<const CompleteColor> optimum;
    bool optimumPossible = false;
};

// The result colours of ranks: La*b* and label of the entry (the sentinel for an
// empty rank) and lastDelta the squared difference.
Outcome resultsOf(const Ranks& ranks, const SearchTarget& target);

// Weights of the optimum mix for the differences s (CIE94, not squared) of the
// results taking part (used[k]); the others get 0. Three results: (1 - s_k / S) / 2;
// two: the other's share; one: 1; differences all 0: equal weights.
std::array<double, 3> optimumWeights(const std::array<double, 3>& s, const std::array<bool, 3>& used);

// Sets outcome.optimum and outcome.optimumPossible from outcome.results, for a
// source colour with the given a* and b*.
void TryOptimum(Outcome& outcome, double a, double b, TargetKind kind);

// The whole search: findNearest, resultsOf and TryOptimum.
Outcome search(const CompleteColor& source, const SearchTarget& target, bool withoutBlack);

// ---- Module state: the last search ------------------------------------------------

// Null until the first search.
extern std::array<std::shared_ptr<const CompleteColor>, 3> NextResults;
extern std::shared_ptr<const CompleteColor> NextOptimum;
extern bool optimumPossible;
// The whole outcome of the last search (also the empty ranks).
extern Outcome LastOutcome;

// Searches and publishes. The overload with a collection prepares it first;
// callers that search one collection often keep a SearchTarget instead.
void FindNextColors(const CompleteColor& color, const SearchTarget& target, bool withoutBlack);
void FindNextColors(const CompleteColor& color, const std::vector<EasyColor>* colors, bool withoutBlack,
                    TargetKind kind);

// Back to the start state (nothing searched yet).
void reset();

// ---- Atlas entry codes ------------------------------------------------------------

// Component and position texts of an entry code of the atlas kind "RGB" or "CMYK".
AtlasInfo BuildAtlasPosition(const QString& kind, const QString& code);
// Indexes 0..3: R, G, B, -1 for a code under 18 characters; C, M, Y, K for 18,
// 19 and 21; all 0 for 20 and above 21. Index 4 is 0.
std::array<int, 5> GetAtlasValues(QStringView code);
// True when every character is a digit 0..9 (also for the empty text).
bool IsNumeric(QStringView text);
// The black percentage of an entry code of 18, 19 or 21 characters; 0 otherwise.
int atlasBlack(QStringView code);

} // namespace NextColors
