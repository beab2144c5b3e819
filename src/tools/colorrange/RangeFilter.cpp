#include "tools/colorrange/RangeFilter.h"

namespace RangeFilter {

RangedSystem::RangedSystem(std::vector<EasyColor> colours)
    : colours_(std::move(colours))
{
    numbers_.reserve(colours_.size());
    for (const EasyColor& c : colours_)
        numbers_.push_back(Numbers{c.H(), c.L, c.C(), c.RGBColor()});
}

void filter(const RangedSystem& system, const Bounds& bounds, std::vector<int>& out)
{
    out.clear();
    const std::vector<Numbers>& numbers = system.numbers();
    for (size_t i = 0; i < numbers.size(); ++i)
        if (inRange(numbers[i], bounds))
            out.push_back(int(i));
}

} // namespace RangeFilter
