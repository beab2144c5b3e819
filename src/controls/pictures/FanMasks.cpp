// The colour fan's fold masks "f0000" to "f1983".
#include "controls/pictures/AppPicturesFan.h"
#include "controls/pictures/PictureFamilies.h"

namespace AppPictures {

void addFanMasks(Kit::Table& t)
{
    for (auto& [name, draw] : fanPictures())
        t.push_back({name, draw});
}

} // namespace AppPictures
