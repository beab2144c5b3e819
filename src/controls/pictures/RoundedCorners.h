#pragma once
// Pictures whose four corners are cut round (a rounded rectangle with 8 by 8
// corners over the whole picture), as the pipettes' swatch and magnifier are.
#include <QImage>

namespace RoundedCorners {

// Opaque inside the rounded rectangle of w by h, transparent in its corners.
QImage shape(int w, int h);
// Makes the picture transparent where the shape is.
void cut(QImage& picture, const QImage& shape);

} // namespace RoundedCorners
