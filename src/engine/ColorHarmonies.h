#pragma once
// The harmony engine: for one input colour, the hue harmony (the colour turned
// round the hue circle in equal angles), the lightness series and the chroma
// series, each as ideal colours and, on request, the nearest real colour of a
// collection with its squared colour difference.
//
// The computations are pure functions from (input, counts, limits, collection,
// matching on or off) to a HarmonySeries; GetHueHarmonies, GetLightHarmonies
// and GetChromaHarmonies run them and publish the outcome in the module arrays
// below, which the harmonies window and the harmonies report read.
//
// Kinds are numbered as everywhere in the program: 0 hue, 1 lightness, 2 chroma.
#include "engine/EasyColor.h"

#include "engine/LightnessOrder.h"

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

class CompleteColor;

namespace ColorHarmonies {

enum Kind : int { Hue = 0, Lightness = 1, Chroma = 2 };

// What differs between the three kinds.
struct KindInfo {
    int kind;
    int minCount;       // counts below are raised to this
    int maxCount;       // counts above are lowered to this
    int defaultCount;   // the window's step slider starts here
    double scaleMax;    // lightness 0..100, chroma 0..135 (hue: the full circle)
    double searchStart; // start of the search for the step that equals the input
    double noMatch;     // the squared difference kept when no real colour is found
};

inline constexpr std::array<KindInfo, 3> Kinds{{
    {Hue, 2, 20, 6, 360.0, 0.0, 100000.0},
    {Lightness, 3, 15, 7, 100.0, 200.0, 10000.0},
    {Chroma, 3, 15, 7, 135.0, 363.0, 10000.0},
}};

// The name every ideal colour (and every real colour left unmatched) carries.
inline QString idealName() { return QStringLiteral("[ideal harmony]"); }

// A real colour is looked for only among collection colours whose L differs
// from the ideal's by less than this.
inline constexpr double matchWindowL = 15.0;

// The outcome of one computation. ideals, reals and deltas have one entry per
// position; reals[j] is a record of its own (never the same as ideals[j]);
// deltas[j] is the squared difference ideal to real, or the kind's noMatch.
struct HarmonySeries {
    std::vector<EasyColor> ideals;
    std::vector<EasyColor> reals;
    std::vector<double> deltas;
    int firstPos = 0; // lightness and chroma: the index of the step that equals the input
};

// The count actually used: clamped to the kind's minCount..maxCount.
int clampCount(int kind, int count);

// A collection laid out for real-colour matching, ordered by L (byLightness),
// so that a match visits only the colours near the ideal in L.
// Built once per collection; it refers to the collection for the names, so the
// collection must outlive it unchanged. Colours whose L is not a number are
// left out: they never lie within matchWindowL.
class MatchTarget {
public:
    MatchTarget() = default;
    // collection may be null: an empty target.
    explicit MatchTarget(const std::vector<EasyColor>* collection);

    bool empty() const { return mEntries.empty(); }
    std::size_t size() const { return mEntries.size(); }
    const std::vector<EasyColor>* colors() const { return mColors; }

    // The collection index of the first colour, in collection order, with the
    // smallest difference to (L, a, b) below `best` among those within
    // matchWindowL in L; -1 when there is none. best receives its difference.
    int nearest(double L, double a, double b, double& best) const;

private:
    const std::vector<EasyColor>* mColors = nullptr;
    std::vector<LabEntry> mEntries;
};

// ---- Pure computations ------------------------------------------------------------
// collection may be null (no collection loaded); matchReals off, or a null or
// empty collection, leaves every real colour a copy of its ideal.

// Callers that match often against one collection keep a MatchTarget of it;
// the overloads with the collection lay it out for the one call.

HarmonySeries computeHue(const CompleteColor& input, int count, const MatchTarget& target, bool matchReals);
HarmonySeries computeLight(const CompleteColor& input, double minimum, double maximum, int count,
                           const MatchTarget& target, bool matchReals);
HarmonySeries computeChroma(const CompleteColor& input, double minimum, double maximum, int count,
                            const MatchTarget& target, bool matchReals);
HarmonySeries computeHue(const CompleteColor& input, int count, const std::vector<EasyColor>* collection,
                         bool matchReals);
HarmonySeries computeLight(const CompleteColor& input, double minimum, double maximum, int count,
                           const std::vector<EasyColor>* collection, bool matchReals);
HarmonySeries computeChroma(const CompleteColor& input, double minimum, double maximum, int count,
                            const std::vector<EasyColor>* collection, bool matchReals);

// The lightness (kind 1) or chroma (kind 2) steps alone, after the shift onto the
// input value and the clamp to 0..scaleMax; firstPos receives the shifted step's index.
std::vector<double> seriesSteps(int kind, double inputValue, double minimum, double maximum, int count,
                                int& firstPos);

// For each ideal, the first collection colour (in collection order) with the
// smallest DeltaEReverse among those within matchWindowL in L. Fills reals and
// deltas of series; positions with no such colour are left as they are.
void matchReals(HarmonySeries& series, const MatchTarget& target);

// The start limits the window gives a new input colour: lightness L / 2, L and
// (L + 100) / 2; chroma C / 2, C and (C + 135) / 2, C being held to 0..135 first.
// Whole numbers (fraction dropped).
struct Limits {
    int minimum;
    int middle;
    int maximum;
};
Limits startLimits(int kind, const CompleteColor& input);

// ---- Module state: the last computation of each kind ------------------------------

extern std::vector<EasyColor> IdealsH;
extern std::vector<EasyColor> RealsH;
extern std::vector<double> deltaEH;
extern std::vector<EasyColor> IdealsL;
extern std::vector<EasyColor> RealsL;
extern std::vector<double> deltaEL;
extern std::vector<EasyColor> IdealsC;
extern std::vector<EasyColor> RealsC;
extern std::vector<double> deltaEC;
// Real-colour matching on or off, by kind; the harmonies window sets it.
extern std::array<bool, 3> DoReals;
extern int lightsFirstPos;
extern int chromasFirstPos;

// The module arrays by kind (0 hue, 1 lightness, 2 chroma; any other kind reads
// as hue).
const std::vector<EasyColor>& Ideals(int kind);
const std::vector<EasyColor>& Reals(int kind);
const std::vector<double>& Deltas(int kind);

// Run the computation of one kind with DoReals of that kind and publish it.
void GetHueHarmonies(const CompleteColor& input, int count, const MatchTarget& target);
void GetLightHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                       const MatchTarget& target);
void GetChromaHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                        const MatchTarget& target);
void GetHueHarmonies(const CompleteColor& input, int count, const std::vector<EasyColor>* collection);
void GetLightHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                       const std::vector<EasyColor>* collection);
void GetChromaHarmonies(const CompleteColor& input, double minimum, double maximum, int count,
                        const std::vector<EasyColor>* collection);

// Empties every array and puts DoReals and the positions back to their start values.
void reset();

} // namespace ColorHarmonies
