#include "controls/pictures/PictureKit.h"

#include "controls/pictures/AppPictures.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace AppPictures::Kit {

QImage blank(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

QColor hue(double degrees, double s, double v)
{
    double h = std::fmod(degrees, 360.0);
    if (h < 0)
        h += 360.0;
    return QColor::fromHsvF(h / 360.0, s, v);
}

QImage drawn(int w, int h, const std::function<void(QPainter&)>& draw)
{
    QImage img = blank(w, h);
    QPainter p(&img);
    smooth(p);
    draw(p);
    return img;
}

void pen(QPainter& p, const QColor& c, double w)
{
    QPen pn(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pn);
}

// ---------------------------------------------------------------------------
// Icon families: a rounded dark tile (36 by 36 units) with the artwork on it.
// The family's mask is the tile's outline; the three states differ in the
// tile's light: normal, lit under the mouse, pressed in.

namespace {
const double kTile = 36.0;

QPainterPath tilePath()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0.5, 0.5, kTile - 1.0, kTile - 1.0), 7.0, 7.0);
    return path;
}
} // namespace

QImage familyMask(int size)
{
    return drawn(size, size, [&](QPainter& p) {
        p.scale(size / kTile, size / kTile);
        p.fillPath(tilePath(), Qt::black);
    });
}

QImage familyIcon(int size, Art art, Look look)
{
    if (look == Look::Disabled)
        return drawn(size, size, [&](QPainter& p) {
            p.scale(size / kTile, size / kTile);
            p.setClipPath(tilePath());
            art(p);
            // Greyed towards the disabled face, so that it reads as unavailable.
            p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            p.fillRect(QRectF(0, 0, kTile, kTile), QColor(0x59, 0x59, 0x59, 160));
        });
    const QImage img = drawn(size, size, [&](QPainter& p) {
        p.scale(size / kTile, size / kTile);
        const QPainterPath tile = tilePath();
        QLinearGradient bg(0, 0, 0, kTile);
        switch (look) {
        case Look::Up:
            bg.setColorAt(0, QColor(0x3C, 0x3C, 0x3C));
            bg.setColorAt(1, QColor(0x16, 0x16, 0x16));
            break;
        case Look::Over:
            bg.setColorAt(0, QColor(0x5E, 0x5E, 0x5E));
            bg.setColorAt(1, QColor(0x2E, 0x2E, 0x2E));
            break;
        case Look::Down:
        case Look::Disabled:
            bg.setColorAt(0, QColor(0x10, 0x10, 0x10));
            bg.setColorAt(1, QColor(0x2A, 0x2A, 0x2A));
            break;
        }
        p.fillPath(tile, bg);
        p.save();
        p.setClipPath(tile);
        if (look == Look::Down)
            p.translate(0.6, 0.9);
        art(p);
        p.restore();
        p.setPen(QPen(look == Look::Over ? QColor(0x9A, 0x9A, 0x9A) : QColor(0x5A, 0x5A, 0x5A), 1.0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tile);
    });
    // The family's mask is the picture's alpha, exactly; every family shares
    // the one mask of a size.
    static QHash<int, QImage> masks;
    auto mask = masks.constFind(size);
    if (mask == masks.constEnd())
        mask = masks.insert(size, MaskOf(familyMask(size)));
    return WithMask(img, *mask);
}

void addIconFamilies(Table& table, std::initializer_list<IconFamily> families)
{
    for (const IconFamily& f : families) {
        const QString n = QString::fromLatin1(f.name);
        const Art art = f.art;
        table.push_back({n + QStringLiteral("_u"), [art] { return familyIcon(kIconSize, art, Look::Up); }});
        table.push_back({n + QStringLiteral("_o"), [art] { return familyIcon(kIconSize, art, Look::Over); }});
        table.push_back({n + QStringLiteral("_d"), [art] { return familyIcon(kIconSize, art, Look::Down); }});
        table.push_back({n + QStringLiteral("_x"), [art] { return familyIcon(kIconSize, art, Look::Disabled); }});
        table.push_back({n + QStringLiteral("_m"), [] { return familyMask(kIconSize); }});
    }
}

} // namespace AppPictures::Kit
