#include "controls/pictures/AppPicturesFan.h"

#include "controls/pictures/FanShape.h"

namespace AppPictures {

std::vector<std::pair<QString, std::function<QImage()>>> fanPictures()
{
    std::vector<std::pair<QString, std::function<QImage()>>> out;
    for (int petal = 0; petal < FanShape::kPetals; ++petal)
        for (int state = 0; state < FanShape::kStates; ++state)
            out.emplace_back(FanShape::foldMaskName(petal, state),
                             [petal, state] { return FanShape::foldMask(petal, state); });
    return out;
}

} // namespace AppPictures
