#pragma once
// A picture with a mask of its own, kept apart from it: drawing into the
// picture leaves the mask alone, and drawing the picture onto another one
// composites it through the mask. The mask is a grey picture of the same size:
// black shows, white hides, a grey g lets 1 - g/255 of the picture show.
//
// A plain QImage drawn with these helpers counts as a picture without a mask:
// it covers what lies below.
#include <QColor>
#include <QImage>
#include <QRect>

// Both pictures opaque RGB32.
struct MaskedPicture {
    QImage image; // new: white
    QImage mask;  // new: black (all shows)

    MaskedPicture() = default;
    MaskedPicture(int width, int height);

    int width() const { return image.width(); }
    int height() const { return image.height(); }
    bool isNull() const { return image.isNull(); }

    // The picture with its mask as alpha (ARGB32 premultiplied), as a screen shows it.
    QImage shown() const;
};

// A new opaque picture of w by h, white.
QImage NewOpaquePicture(int width, int height);

// Draws source at (x, y) into target through mask (null: no mask, source covers).
// Pixels beyond either picture are skipped. target must be RGB32.
void DrawThroughMask(QImage& target, const QImage& source, const QImage& mask, int x, int y);

// The same, stretched: the part sourceRect of source (and of mask) onto targetRect.
void DrawThroughMask(QImage& target, const QImage& source, const QImage& mask, const QRect& targetRect,
                     const QRect& sourceRect);

inline void DrawMasked(QImage& target, const MaskedPicture& source, int x, int y)
{
    DrawThroughMask(target, source.image, source.mask, x, y);
}
inline void DrawMasked(QImage& target, const MaskedPicture& source, const QRect& targetRect, const QRect& sourceRect)
{
    DrawThroughMask(target, source.image, source.mask, targetRect, sourceRect);
}
