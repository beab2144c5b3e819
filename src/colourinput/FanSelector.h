#pragma once
// What every colour fan shares and what never changes while the program runs:
// the angle tables of the whole degrees, the twelve hit colours that tell the
// petals apart in a fan's hit picture, and the 48 hit masks (12 petals by 4
// fold states). Init builds them once at start-up.
#include <QImage>
#include <QRgb>
#include <array>
#include <vector>

namespace FanSelector {

// Indexed by a whole angle 0 to 359 (index 360 stays 0).
extern std::array<double, 361> Radians;
extern std::array<double, 361> Sinas;
extern std::array<double, 361> Cosas;
// mColors[i] is the hit colour of petal i (0xRRGGBB).
extern std::vector<QRgb> mColors;
// pMasks[4 * i + s]: the hit mask of petal i in fold state s, a square of the
// fold pictures' side, the petal's hit colour where its fold mask is opaque
// and transparent elsewhere (every pixel exactly one or the other; kept at one
// byte a pixel, an index into those two colours).
extern std::vector<QImage> pMasks;

// Builds the hit colours, the hit masks and the angle tables, in this order.
// Runs once; later calls do nothing.
void Init();
void BuildMaskColors();
void BuildPetalMasks();
void BuildRadians();

// The fold mask of a petal (0 to 11) and state (0 to 3) from the picture
// store; a null picture for any other pair.
QImage GetXMask(int petal, int state);

// The petal whose hit colour this is; -1 for any other colour.
int HitIndex(QRgb colour);

} // namespace FanSelector
