#pragma once
// Colours handed from one tool window to another. A tool never knows another
// tool: the sender calls one of these seams, and the program installs the
// receiving end (ToolTable.cpp) with typed calls into the receiving window.
// Until then, and for a tool that is not there, a hand-over does nothing.
// Tests replace a seam with set() or reach the real receiver through the
// tool table; Platform::ScopedFakes removes their fakes.
#include "engine/Seam.h"

#include <QString>

namespace HandOver {

// The windows whose colour input panel takes a colour from the pipette window.
enum class ColourTaker { Next, Harmonies };

// The colour as whole red, green and blue numbers 0 to 255, set in the
// taker's colour input panel as if typed; the nearest-colour window then comes
// to the front, the harmonies window is shown only when it was closed.
extern Seam<void(ColourTaker taker, int red, int green, int blue)> colourToTool;

// Opens the colour-values window (or brings it to the front) on row `row` of
// the colour system `system`.
extern Seam<void(const QString& system, int row)> colourValuesAt;

} // namespace HandOver
