#include "controls/pictures/RoundedCorners.h"

#include "controls/pictures/AppPictures.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QPainter>

namespace RoundedCorners {

QImage shape(int w, int h)
{
    QImage mask = AppPictures::NewMask(w, h);
    {
        Graphics g(mask);
        ObjectExtends::FillRoundRectangle(g, 0, 0, w, h, 8, 8, Qt::black);
    }
    QImage solid(w, h, QImage::Format_ARGB32_Premultiplied);
    solid.fill(Qt::black);
    return AppPictures::WithMask(solid, mask);
}

void cut(QImage& picture, const QImage& shape)
{
    QPainter p(&picture);
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(0, 0, shape);
}

} // namespace RoundedCorners
