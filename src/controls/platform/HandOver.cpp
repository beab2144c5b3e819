/*
 * Both seams start with receivers that do nothing.
 */
#include "controls/platform/HandOver.h"

namespace HandOver {

Seam<void(ColourTaker, int, int, int)> colourToTool{[](ColourTaker, int, int, int) {}};
Seam<void(const QString&, int)> colourValuesAt{[](const QString&, int) {}};

} // namespace HandOver
