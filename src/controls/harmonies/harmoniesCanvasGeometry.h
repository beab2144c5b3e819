#pragma once
// Where everything of a harmony canvas lies: the petal discs of the flower, the
// bands, the input colour's marker, which colour a pointer position hits, and
// the same figure three times larger for the report. Painting, the pointer
// handling and the tests all read these functions.
//
// Degrees become radians through the factor 0.0174533 (not pi / 180) in the
// drawing, the hit test and the report picture alike; int() drops the fraction.
#include "engine/NumberFormat.h"

#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

namespace HarmonyGeometry {

// int(): a real becomes a whole number by dropping its fraction.
inline int toInt(double v) { return NumberFormat::toInt32(v); }

inline constexpr double kDegree = 0.0174533;
inline double g2r(double degrees) { return degrees * kDegree; }
inline double r2g(double radians) { return radians / kDegree; }

// The rotation that turns the two-colour figure's colour-0 half (drawn on top)
// towards the marker: the marker's angle plus a quarter turn.
inline constexpr double kQuarterTurn = 1.570796326794895;

struct Geometry {
    int hType = 0; // 0 flower, 1 lightness bands, 2 chroma bands
    int w = 0, h = 0;
    int iWidth = 0;  // side of the square figure and of the hover area
    int middleW = 0; // the centre, in x and in y
    int colorCount = -1; // last colour index; -1 without colours
    int startHue = 0;
    int startHarm = 0;

    // Set for two colours or more only (fewer give the empty figure).
    int Diameter = 0; // of the petal discs
    int Radius = 0;   // distance of every disc centre from the figure's centre
    double stepGrades = 0; // degrees per colour
    double alfaStep = 0;   // the same in radians
    double startAngle = 0; // F: the first disc's angle before its 0.05 offset
    // Top-left corners of disc i (xcms, ycms) and of disc i + 1 (xcs, ycs).
    std::vector<double> xcms, ycms, xcs, ycs;
    int petWidth = 0;     // width of the band drawing (whole bands) and the halo's scratch
    int bandWidth = 0;    // whole pixels of one band in that drawing
    double mWidth = 0;    // band width of the hit test: canvas width / number of colours
    double startKnobAngle = 0; // direction of the flower's marker, radians
    QRect markerBox;       // the 8 by 8 marker dot

    int colours() const { return colorCount + 1; }
    // Two colours or more: the figure is drawn; fewer show the empty disc or square.
    bool hasFigure() const { return colorCount >= 1; }
};

// The geometry of a canvas of w by h before it holds colours.
Geometry opened(int hType, int w, int h);
// The geometry once it holds `colours` colours (start hue in whole degrees;
// startHarm the band of the input colour).
Geometry withColours(const Geometry& open, int colours, int startHue, int startHarm);

// ---- Pointer ------------------------------------------------------------------
// The hover area: strictly inside the square figure.
bool inHoverArea(const Geometry& g, int x, int y);
// The pointer's angle about the centre in degrees, 0 to the right, growing
// counter-clockwise on the screen: right 0, up 90, left 180, down 270.
double pointerAngle(const Geometry& g, int x, int y);

struct FlowerHit {
    int o = 0; // the angle shifted by half a step, whole degrees
    int w = 0; // that angle counted from the start hue
    int m = 0; // the sector width in whole degrees
    int index = -1;
};
// The flower's hit test: the colour whose sector holds the angle; the degrees
// left over when the count does not divide 360 belong to the last colour.
// Needs colours (index -1 without).
FlowerHit FindIndex(const Geometry& g, double angle);
// The text of the hit test, as the canvas reports it.
QString limitsText(const FlowerHit& hit);
// The band under x (the last one for anything further right); -1 without colours.
int bandIndex(const Geometry& g, int x);
// The colour under (x, y), or -1 (outside the hover area or without colours).
int hitIndex(const Geometry& g, int x, int y);

// ---- Drawing --------------------------------------------------------------------
// The two discs of petal i at `scale` times the screen size: outer (disc i + 1,
// the petal's colour) and inner (disc i, cut away).
struct PetalDiscs {
    QRect outer;
    QRect inner;
};
PetalDiscs petalDiscs(const Geometry& g, int i, int scale = 1);

// A point r pixels from the centre in the direction `degrees` (counter-clockwise from 3 o'clock).
QPointF pointAt(const Geometry& g, double degrees, double r);
// The direction in degrees on which petal i is centred at the marker's distance.
double petalDirection(const Geometry& g, int i);
// The marker's distance from the flower's centre.
inline int markerDistance(const Geometry& g) { return g.middleW - 12; }

// Left and right edge of band i on the screen, after the whole bands are
// stretched from petWidth to iWidth.
struct Span {
    double left = 0;
    double right = 0;
    double centre() const { return (left + right) / 2; }
};
Span bandSpan(const Geometry& g, int i);

// ---- Report picture (three times larger) -------------------------------------
struct Report {
    int side = 0;     // int(K), K = 3 w
    double K = 0, N = 0, D = 0;
    double u = 0;     // band width, not rounded
    double v = 0;     // width of the band drawing that is stretched to K
    QRect markerBox;  // the 24 by 24 marker dot
};
Report report(const Geometry& g);
// Left and right edge of band i in the report picture.
Span reportBandSpan(const Geometry& g, const Report& r, int i);

} // namespace HarmonyGeometry
