#pragma once
// Where the petals of a colour fan lie and where their chips are: one geometry
// for drawing the fan, finding the chip under the mouse and probing pixels.
//
// A petal's strip picture (length by breadth pixels) is drawn turned about the
// centre of its square fold picture, which lies in the fan with its top-left
// corner at the fold origin of its state. All petals turn about one pivot.
#include "controls/pictures/FanShape.h"

#include <QPoint>
#include <QPointF>

namespace FanGeometry {

using FanShape::PetalSize;

// The top-left corner of the fold picture of a petal in a fold state, in a
// fan of that size, before and after the conversion to whole pixels.
QPointF foldPosition(int petal, int state, int fanWidth, int fanHeight);
QPoint foldOrigin(int petal, int state, int fanWidth, int fanHeight);

// The point that stays put for every petal and state: 4 pixels right of and
// below the strip picture's top-left corner.
QPointF pivot(int fanWidth, int fanHeight);

// A point of the strip picture of a petal in a fold state as it lands in the
// fan, and back.
QPointF stripToFan(QPointF stripPoint, int petal, int state, int fanWidth, int fanHeight);
QPointF fanToStrip(QPointF fanPoint, int petal, int state, int fanWidth, int fanHeight);

// Chips of a strip whose highest chip index is count (count + 1 chips):
// width G = whole((w - 35 - 2 * count) / (count + 1)); 0 for an empty strip.
// Chips of a width below 1 are not drawn.
int chipWidth(double w, int count);
// Left edge of chip i; the chip fills chipLeft .. chipLeft + G - 1 across the
// whole breadth, between its border lines at chipLeft and chipLeft + G.
inline int chipLeft(int chip, int g) { return 30 + chip * (g + 2); }
// The chip whose rectangle holds that point of the strip picture; -1 over
// the background, before the first and after the last chip.
int chipAt(QPointF stripPoint, int count, const PetalSize& size);

// The opening plan: the fold state petal p moves to when the fan is opened
// for petal hovered (-1 for none).
int destination(int petal, int hovered);

} // namespace FanGeometry
