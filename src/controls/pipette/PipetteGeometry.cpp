/*
 * Implements the magnifier's size rule, its sampling square, the tidying of a grabbed sample and
 * the mean colour of the centred cells. square and average apply normalisedSize themselves;
 * average reads scan lines directly and so expects a sample already made 13 by 13 RGB32 by
 * normalisedSample.
 */
#include "controls/pipette/PipetteGeometry.h"

#include <QPainter>

namespace PipetteGeometry {

int normalisedSize(int n)
{
    if (n < 1)
        return 1;
    if (n > 11)
        return 11;
    // Setting the lowest bit rounds an even size up: 4 becomes 5 and 10 becomes 11, while odd
    // sizes stay.
    return n | 1;
}

Square square(int n)
{
    n = normalisedSize(n);
    const int left = (kCells - n) * kCell / 2;
    return Square{left, left, kCell * n, kCell * n / 2};
}

QImage normalisedSample(const QImage& grabbed)
{
    if (grabbed.size() == QSize(kCells, kCells) && grabbed.format() == QImage::Format_RGB32)
        return grabbed;
    QImage out(kCells, kCells, QImage::Format_RGB32);
    out.fill(Qt::black);
    if (!grabbed.isNull()) {
        QPainter p(&out);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, grabbed.convertToFormat(QImage::Format_RGB32), 0, 0, kCells, kCells);
    }
    return out;
}

QRgb average(const QImage& sample, int n)
{
    n = normalisedSize(n);
    const int h = n / 2;
    int sums[3] = {0, 0, 0};
    for (int i = kCentre - h; i <= kCentre + h; ++i) {
        const auto* line = reinterpret_cast<const QRgb*>(sample.constScanLine(i));
        for (int j = kCentre - h; j <= kCentre + h; ++j) {
            sums[0] += qRed(line[j]);
            sums[1] += qGreen(line[j]);
            sums[2] += qBlue(line[j]);
        }
    }
    const int count = n * n;
    // Adding half a count before dividing rounds to nearest: a red sum of 1004 over 9 cells gives
    // 2017 / 18 = 112.
    const auto mean = [count](int sum) { return (2 * sum + count) / (2 * count); };
    return qRgb(mean(sums[0]), mean(sums[1]), mean(sums[2]));
}

} // namespace PipetteGeometry
