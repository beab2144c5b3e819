#pragma once
// The colour-range filter: a loaded colour system with hue, lightness and
// chroma worked out once per load, the three ranges the sliders set, and the
// test that keeps the colours lying inside all three. A slider move only runs
// the test over the kept numbers; nothing is converted again.
#include "engine/ColorValue.h"
#include "engine/EasyColor.h"

#include <array>
#include <vector>

namespace RangeFilter {

// Range indexes, as the window's sliders and bound arrays use them.
enum Axis { Hue = 0, Lightness = 1, Chroma = 2 };

// The slider ends of each range: hue 0..360, lightness 0..100, chroma 0..135.
inline constexpr std::array<int, 3> kRangeMinimum{0, 0, 0};
inline constexpr std::array<int, 3> kRangeMaximum{360, 100, 135};

// Inclusive whole-number bounds of the three ranges. With hueReversed the hue
// range is the wrap-around one outside the two hue bounds: H <= minimum or
// H >= maximum.
struct Bounds {
    std::array<int, 3> minHLC = kRangeMinimum;
    std::array<int, 3> maxHLC = kRangeMaximum;
    bool hueReversed = false;

    bool operator==(const Bounds&) const = default;
};

// What the filter and the list read of one colour, worked out once per load.
struct Numbers {
    double H = 0; // hue in degrees, 0 <= H < 360
    double L = 0;
    double C = 0;
    ColorValue rgb = 0; // display colour under the working space of the load
};

// The range test: every bound inclusive, the bounds compared as doubles with
// the colour's own values.
inline bool inRange(const Numbers& n, const Bounds& b)
{
    if (!(b.minHLC[Lightness] <= n.L && n.L <= b.maxHLC[Lightness]))
        return false;
    if (!(b.minHLC[Chroma] <= n.C && n.C <= b.maxHLC[Chroma]))
        return false;
    if (b.hueReversed)
        return n.H <= b.minHLC[Hue] || n.H >= b.maxHLC[Hue];
    return b.minHLC[Hue] <= n.H && n.H <= b.maxHLC[Hue];
}

// A colour system as the colour-range window holds it: its colours in file
// order (a colour's position is its row in the colour-values window's list)
// and, beside them, their numbers.
class RangedSystem {
public:
    RangedSystem() = default;
    // Takes the colours and works out their numbers once.
    explicit RangedSystem(std::vector<EasyColor> colours);

    int size() const { return int(colours_.size()); }
    bool empty() const { return colours_.empty(); }
    // Upper bound of the colours (count − 1, −1 when empty).
    int upperBound() const { return size() - 1; }
    bool isIndex(int i) const { return i >= 0 && i < size(); }

    const std::vector<EasyColor>& colours() const { return colours_; }
    const std::vector<Numbers>& numbers() const { return numbers_; }
    const EasyColor& colour(int i) const { return colours_[size_t(i)]; }
    const Numbers& numbersOf(int i) const { return numbers_[size_t(i)]; }

private:
    std::vector<EasyColor> colours_;
    std::vector<Numbers> numbers_;
};

// The indexes of the colours in range, in system order, into out (emptied first).
void filter(const RangedSystem& system, const Bounds& bounds, std::vector<int>& out);

} // namespace RangeFilter
