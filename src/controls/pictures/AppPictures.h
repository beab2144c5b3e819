#pragma once
// Every picture the program addresses by name (icons, glyph masks, backdrops,
// logos) comes from here. Pictures are drawn in code on first use and cached;
// where the build drew them ahead of time, they are read instead (usePrepared).
//
// A picture is an ARGB32 premultiplied QImage whose alpha is its mask. The
// members of an icon family ("val_u", "val_o", "val_d") already carry the
// family's mask ("val_m") as their alpha; a mask picture itself ("val_m",
// "mask_i", "xleft", ...) is black where it shows and transparent elsewhere,
// greys of the classic mask convention being partial alpha.
#include <QImage>
#include <QString>
#include <QStringList>

namespace AppPictures {

// The picture of that name. An unknown name is a programming error: it gives a
// null image and a warning, and the store's tests list every known name.
QImage get(const QString& name);
bool has(const QString& name);

// Pictures drawn ahead of time (see PreparedPictures.h). From a successful
// usePrepared on, get() takes the pictures of that file where it holds them and
// draws the rest; the pictures handed out before are forgotten, so call it
// before the first get(). False, and nothing changed, when the file is missing
// or not this program's; an empty name goes back to drawing every picture.
// writePrepared draws every picture and writes such a file (false when it
// cannot be written).
bool usePrepared(const QString& file);
bool writePrepared(const QString& file);
QStringList names();

// --- mask helpers for owner-drawn controls --------------------------------
// A classic mask is a grey picture: black shows, white hides, a grey g lets
// 1 - g/255 show. Controls draw their masks with the drawing primitives into
// such a picture and combine it with the face at the end.

// A new mask of w by h, all white (nothing shows).
QImage NewMask(int w, int h);
// The picture with its alpha taken from the grey mask (same size; the mask's
// pixels beyond the picture are ignored, missing ones count as white).
QImage WithMask(const QImage& picture, const QImage& mask);
// The grey mask of a picture's alpha (alpha 255 gives black, 0 gives white).
QImage MaskOf(const QImage& picture);
// A solid colour shown through the alpha of a mask picture (a tinted glyph),
// scaled to w by h.
QImage Tinted(const QImage& maskPicture, const QColor& colour, int w, int h);

} // namespace AppPictures
