#pragma once
// The shape of one petal of the colour fan: its size for a fan of a given
// width, the angle at which it lies in each fold state, and the fold mask of a
// petal and state (an opaque turned strip on a transparent square). The
// picture store draws the masks; the fan's geometry and drawing read the rest.
#include <QImage>
#include <QString>

namespace FanShape {

constexpr int kPetals = 12;
constexpr int kStates = 4;
// The one fan size of the program; the fold masks of the store are made for it.
constexpr int kFanWidth = 320;
constexpr int kFanHeight = 252;
// Every angle of the fan goes through this divisor (not 180 / pi).
constexpr double kDegreesPerRadian = 57.2958;
// Extra turn of the fold states 0 to 3, in degrees.
constexpr int kStateOffset[kStates] = {30, 18, 9, 0};

// The program's one conversion of a double to a whole number.
int whole(double v);

// Radians of a whole angle in degrees (reduced modulo 360 first).
double radians(int degrees);

// Sizes of a petal in a fan of that width.
struct PetalSize {
    double w = 0;  // length: width / 2 - 8
    double h = 0;  // breadth: 2 * w / 5 - 8
    double yw = 0; // diagonal: the side of the fold pictures
    int length = 0;  // whole(w): width of the strip picture
    int breadth = 0; // whole(h): height of the strip picture
    int side = 0;    // whole(yw): side of the fold pictures
    double centre() const { return yw / 2; } // the petal's centre in a fold picture, on both axes
};
PetalSize petalSize(int fanWidth);

// The angle (0 to 359 degrees, clockwise on the screen) of petal 0 to 11 in
// fold state 0 to 3 (any other state: at rest): the petal's base angle 360 - 18 * petal, turned further by
// the state's offset.
int stateAngle(int petal, int state);

// "f0902" for petal 5 in state 2; empty outside petals 0 to 11 and states 0 to 3.
QString foldMaskName(int petal, int state);

// The fold mask of a petal and state for a fan of the program's size: a
// transparent square of the fold pictures' side holding the strip's rounded
// rectangle (corner radius 8), opaque black, turned about the square's centre
// by the state's angle; an 8-bit alpha picture (black where it shows). Null
// outside the petal and state ranges.
QImage foldMask(int petal, int state);

} // namespace FanShape
