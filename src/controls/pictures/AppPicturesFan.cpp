#include "controls/pictures/AppPicturesFan.h"

#include "controls/pictures/AppPictures.h"
#include "controls/pictures/FanShape.h"

namespace AppPictures {

std::vector<std::pair<QString, std::function<QImage()>>> fanPictures()
{
    std::vector<std::pair<QString, std::function<QImage()>>> out;
    for (int petal = 0; petal < FanShape::kPetals; ++petal)
        for (int state = 0; state < FanShape::kStates; ++state) {
            // A fold state of one petal lies at the same angle as another of
            // its neighbour (state 1 of petal i and state 3 of petal i - 1):
            // both names give the one picture, drawn once.
            const int angle = FanShape::stateAngle(petal, state);
            QString first;
            for (int p = 0; p < FanShape::kPetals && first.isEmpty(); ++p)
                for (int s = 0; s < FanShape::kStates && first.isEmpty(); ++s)
                    if (FanShape::stateAngle(p, s) == angle)
                        first = FanShape::foldMaskName(p, s);
            if (first == FanShape::foldMaskName(petal, state))
                out.emplace_back(first, [petal, state] { return FanShape::foldMask(petal, state); });
            else
                out.emplace_back(FanShape::foldMaskName(petal, state), [first] { return get(first); });
        }
    return out;
}

} // namespace AppPictures
