#pragma once
// The result disc of the nearest-colour panel: the source colour in a circle
// in the middle, the three nearest colours in wedges of the right half (the
// nearest at the top), the left half white. The panel shows the picture's
// right half only; the report takes the same figure three times larger.
//
// Angles run clockwise from the 3 o'clock direction, as the figure is
// described: result k's wedge spans -90 + 60k to -30 + 60k degrees. Painting,
// the report picture and the tests all read this geometry.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <array>

namespace NextDisc {

struct Geometry {
    QSize picture;      // the whole picture; only the disc at its top left is opaque
    int disc = 0;       // diameter of the disc
    double segment = 0; // diameter of the wedges' pie (cut to the disc by the mask)
    QPointF centre;     // of the disc and the pie
    QRect sourceDisc;   // the source colour's circle
    // Optimum layout: the top left corners of the 60 by 60 sample circles.
    std::array<QPoint, 3> samples{};
};

// The panel's picture (472 by 304, disc 304) for a panel of that size.
Geometry screen(int panelWidth, int panelHeight);
// The report's picture (936 by 912, disc 912).
Geometry report();

// Where the panel draws the picture: its left edge at minus half the panel's
// height (whole pixels, the half dropped), its top at 0.
inline int pictureLeft(int panelHeight) { return -(panelHeight / 2); }

// Start of result k's wedge, clockwise from 3 o'clock, and the wedges' span.
inline double wedgeStart(int k) { return -90.0 + 60.0 * k; }
inline constexpr double kWedgeSpan = 60.0;
// The same as Qt's angles (counter-clockwise, in sixteenths of a degree).
inline int qtAngle(double clockwiseDegrees) { return int(-clockwiseDegrees * 16.0); }

// What lies at a point of the picture.
enum class Zone { Result0, Result1, Result2, Source, White, SampleRing, Outside };
Zone zoneAt(const Geometry& g, QPointF p, bool optimum);
inline Zone resultZone(int k) { return Zone(int(Zone::Result0) + k); }

// The colours of the figure; none before the first search.
struct Colours {
    std::array<QColor, 3> results;
    QColor source;
};

// The picture: with colours, the plain layout (three wedges) or the optimum
// layout (the nearest colour over the whole right half and a sample circle of
// each result, drawn through sampleMask's alpha); without, the white disc.
QImage draw(const Geometry& g, const Colours* colours, bool optimum, const QImage& sampleMask);

} // namespace NextDisc
