#include "controls/pictures/MaskedPicture.h"

#include <algorithm>

QImage NewOpaquePicture(int width, int height)
{
    QImage img(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

MaskedPicture::MaskedPicture(int width, int height)
    : image(NewOpaquePicture(width, height))
    , mask(NewOpaquePicture(width, height))
{
    mask.fill(Qt::black);
}

QImage MaskedPicture::shown() const
{
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    const int width = image.width(), maskWidth = mask.width();
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const QRgb* m = y < mask.height() ? reinterpret_cast<const QRgb*>(mask.constScanLine(y)) : nullptr;
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Black and white, the mask's usual values, need no arithmetic.
            const QRgb shade = (m && x < maskWidth) ? m[x] & 0xFFFFFF : 0xFFFFFF;
            if (shade == 0) {
                dst[x] = src[x] | 0xFF000000;
            } else if (shade == 0xFFFFFF) {
                dst[x] = 0;
            } else {
                const int a = 255 - qGray(m[x]);
                dst[x] = qPremultiply(qRgba(qRed(src[x]), qGreen(src[x]), qBlue(src[x]), a));
            }
        }
    }
    return out;
}

namespace {

inline int blend(int over, int under, int show)
{
    return (over * show + under * (255 - show) + 127) / 255;
}

} // namespace

void DrawThroughMask(QImage& target, const QImage& source, const QImage& mask, int x, int y)
{
    if (target.isNull() || source.isNull())
        return;
    if (target.format() != QImage::Format_RGB32)
        target = target.convertToFormat(QImage::Format_RGB32);
    const QImage src = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
    const bool masked = !mask.isNull();
    const QImage m = !masked || mask.format() == QImage::Format_RGB32 ? mask : mask.convertToFormat(QImage::Format_RGB32);
    // The source rows and columns that land on the target.
    const int x0 = std::max(0, -x), y0 = std::max(0, -y);
    const int x1 = std::min(src.width(), target.width() - x), y1 = std::min(src.height(), target.height() - y);
    if (x1 <= x0)
        return;
    const int maskWidth = masked ? m.width() : 0;
    for (int sy = y0; sy < y1; ++sy) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(sy));
        const QRgb* mr = masked && sy < m.height() ? reinterpret_cast<const QRgb*>(m.constScanLine(sy)) : nullptr;
        QRgb* d = reinterpret_cast<QRgb*>(target.scanLine(sy + y)) + x;
        if (!masked) {
            std::copy(s + x0, s + x1, d + x0);
            continue;
        }
        // Columns beyond the mask show nothing.
        const int xm = mr ? std::min(x1, maskWidth) : x0;
        for (int sx = x0; sx < xm; ++sx) {
            // Black and white, the mask's usual values, need no arithmetic.
            const QRgb shade = mr[sx] & 0xFFFFFF;
            if (shade == 0xFFFFFF)
                continue;
            if (shade == 0) {
                d[sx] = s[sx];
                continue;
            }
            const int show = 255 - qGray(mr[sx]);
            if (show == 255) {
                d[sx] = s[sx];
            } else if (show != 0) {
                d[sx] = qRgb(blend(qRed(s[sx]), qRed(d[sx]), show), blend(qGreen(s[sx]), qGreen(d[sx]), show),
                             blend(qBlue(s[sx]), qBlue(d[sx]), show));
            }
        }
    }
}

void DrawThroughMask(QImage& target, const QImage& source, const QImage& mask, const QRect& targetRect,
                     const QRect& sourceRect)
{
    if (source.isNull() || targetRect.isEmpty() || sourceRect.isEmpty())
        return;
    if (targetRect.size() == sourceRect.size()) {
        const QImage part = sourceRect == source.rect() ? source : source.copy(sourceRect);
        const QImage mpart = mask.isNull() || sourceRect == mask.rect() ? mask : mask.copy(sourceRect);
        DrawThroughMask(target, part, mpart, targetRect.x(), targetRect.y());
        return;
    }
    const QImage part =
        source.copy(sourceRect).scaled(targetRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage mpart = mask.isNull()
        ? QImage()
        : mask.copy(sourceRect).scaled(targetRect.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    DrawThroughMask(target, part, mpart, targetRect.x(), targetRect.y());
}
