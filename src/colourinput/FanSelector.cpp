#include "colourinput/FanSelector.h"

#include "controls/pictures/AppPictures.h"
#include "controls/pictures/FanShape.h"

#include <cmath>

namespace FanSelector {

std::array<double, 361> Radians{};
std::array<double, 361> Sinas{};
std::array<double, 361> Cosas{};
std::vector<QRgb> mColors;
std::vector<QImage> pMasks;

namespace {
bool built = false;
}

void Init()
{
    if (built)
        return;
    BuildMaskColors();
    BuildPetalMasks();
    BuildRadians();
    built = true;
}

void BuildMaskColors()
{
    mColors = {0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00,
               0x00007F, 0x007F00, 0x007F7F, 0x7F0000, 0x7F007F, 0x7F7F00};
}

void BuildPetalMasks()
{
    pMasks.clear();
    pMasks.reserve(FanShape::kPetals * FanShape::kStates);
    const int side = FanShape::petalSize(FanShape::kFanWidth).side;
    for (int i = 0; i < FanShape::kPetals; ++i) {
        const QRgb hit = 0xFF000000u | mColors[static_cast<size_t>(i)];
        for (int s = 0; s < FanShape::kStates; ++s) {
            // One byte a pixel: 1 (the hit colour) where the fold mask is at
            // least half opaque, 0 (nothing) elsewhere; no blending at the edges.
            QImage mask(side, side, QImage::Format_Indexed8);
            mask.setColorTable({0u, hit});
            const QImage fold = GetXMask(i, s).convertToFormat(QImage::Format_Alpha8);
            const int w = qMin(side, fold.width());
            const int h = qMin(side, fold.height());
            if (w < side || h < side)
                mask.fill(0);
            for (int y = 0; y < h; ++y) {
                const uchar* src = fold.constScanLine(y);
                uchar* dst = mask.scanLine(y);
                for (int x = 0; x < w; ++x)
                    dst[x] = src[x] >= 128 ? 1 : 0;
            }
            pMasks.push_back(mask);
        }
    }
}

void BuildRadians()
{
    for (int i = 0; i < 360; ++i) {
        Radians[static_cast<size_t>(i)] = i / FanShape::kDegreesPerRadian;
        Cosas[static_cast<size_t>(i)] = std::cos(Radians[static_cast<size_t>(i)]);
        Sinas[static_cast<size_t>(i)] = std::sin(Radians[static_cast<size_t>(i)]);
    }
    Radians[360] = Sinas[360] = Cosas[360] = 0;
}

QImage GetXMask(int petal, int state)
{
    const QString name = FanShape::foldMaskName(petal, state);
    return name.isEmpty() ? QImage() : AppPictures::get(name);
}

int HitIndex(QRgb colour)
{
    const QRgb rgb = colour & 0xFFFFFFu;
    for (size_t i = 0; i < mColors.size(); ++i)
        if (mColors[i] == rgb)
            return static_cast<int>(i);
    return -1;
}

} // namespace FanSelector
