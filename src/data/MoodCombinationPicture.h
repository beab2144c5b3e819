#pragma once
// Drawing of a colour-set combination: horizontal stripes, vertical stripes,
// nested rectangles, concentric circles or a pie, from the colours in display
// order. MoodCombination::GetPicture draws through this; it is kept apart so
// that the geometry can be used and tested on plain colours.
#include <QColor>
#include <QImage>
#include <vector>

namespace MoodPicture {

enum View { HorizontalStripes = 0, VerticalStripes = 1, Rectangles = 2, Circles = 3, Pie = 4 };

// The colours of the selected colour's outline and of the empty checkerboard.
QColor darkBevel();
QColor lightBevel();
QColor fillColor();

// The sizes of a picture of w by h for n colours (n >= 1); all integer divisions.
struct Geometry {
    int n = 0;
    int m = 0;    // the smaller of w and h
    int unit = 0; // the thickness of a stripe
    int S = 0;    // the side of the stripe square
    int step = 0; // the width of a ring
    int D = 0;    // the side of the square of rectangles, circles and pie
};
Geometry geometry(int w, int h, int n);

// The top-left corner of the square of side D - 4 that views 3 and 4 are drawn into.
int roundViewX(int w, int D);
int roundViewY(int h, int D);

// The picture of w by h of the colours (in display order) in the given view.
// selected is a display position or -1. Returns a null image when w or h is
// below 1. The result is ARGB: with flat false its corners outside the 8 by 8
// rounded rectangle are transparent and it has a black rounded frame.
QImage draw(const std::vector<QColor>& colours, int selected, int w, int h, int view, bool flat);
// The same picture drawn into `picture`, in place when it already has that
// size and nothing shares it; a null image when w or h is below 1.
void drawInto(QImage& picture, const std::vector<QColor>& colours, int selected, int w, int h, int view, bool flat);

} // namespace MoodPicture
