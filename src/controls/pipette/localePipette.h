#pragma once
// The sampling size (1, 3, ..., 11 screen pixels square) that the pipette
// window and the pipette sheet put on their size slider when they open. The
// start-up sets it to 1; nothing else writes it.
namespace localePipette {
extern int pipetteAverage;
} // namespace localePipette
