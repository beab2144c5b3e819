#pragma once
// Where things lie in the pipette's magnifier, shared by its sampling, its
// painting and the tests: 13 by 13 screen pixels around the pointer, each
// shown as a cell of 6 by 6 view pixels in a view of 78 by 78.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

namespace PipetteGeometry {

constexpr int kCells = 13;
constexpr int kCell = 6;
constexpr int kView = kCells * kCell; // 78
constexpr int kCentre = 6;           // the centre cell's column and row

// The screen pixels shown for a pointer at (x, y): cell (j, i) shows the
// pixel (x + j - 7, y + i - 7), so the centre cell holds the pixel one to the
// left of and one above the hot spot.
inline QRect sampleArea(QPoint pointer)
{
    return QRect(pointer.x() - 7, pointer.y() - 7, kCells, kCells);
}

// A sampling size as the magnifier uses it: odd, 1 to 11. The size sliders
// give nothing else; other values are taken to the nearest such size above
// (or 11).
int normalisedSize(int n);

// The sampling square in the view for a size n: left and top 39 - 3n, side 6n.
struct Square {
    int left;
    int top;
    int side;
    int half; // half the side: row and column left + half - 1 carry the marks
};
Square square(int n);

// True for the view columns (and rows) that carry a grid line: 5, 11, ..., 77.
inline bool isGridLine(int v)
{
    return v % kCell == kCell - 1;
}

// The sample as a 13 by 13 picture in RGB32: what the sampler gave, with
// every pixel it did not give black (never undefined).
QImage normalisedSample(const QImage& grabbed);

// The mean colour of the centred n by n cells of a normalised sample; each
// channel is the nearest whole number to its mean, halves rounding up.
QRgb average(const QImage& sample, int n);

} // namespace PipetteGeometry
