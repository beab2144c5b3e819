// Tab icons of the colour-set views: name_u and the mask name_m, 16 by 16 on a rounded light plate.
#include "controls/pictures/PictureKit.h"
#include "controls/pictures/AppPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

namespace AppPictures {

using namespace Kit;

namespace {

using TabArt = void (*)(QPainter&);
// Side of every tab picture in pixels; the plate, the bands and the grid offsets below are laid
// out for a side of 16.
const double kTab = 16.0;

// The plate used both as tabIcon's clip and as tabMask's fill, so each picture and its mask share
// one outline.
QPainterPath tabPath()
{
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, kTab, kTab), 2.5, 2.5);
    return path;
}

// Band, square, circle or slice number i takes kSet[i].
const QColor kSet[] = {QColor(0x7A, 0x2E, 0x2E), kOrange, kYellow, kTeal};

void tabHorizontal(QPainter& p)
{
    // Four bands of 4 pixels fill the 16 rows exactly: band i covers rows 4i to 4i + 4.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(0, i * 4, kTab, 4), kSet[i]);
}

void tabVertical(QPainter& p)
{
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(i * 4, 0, 4, kTab), kSet[i]);
}

void tabSquares(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kTab, kTab), QColor(0xF2, 0xF2, 0xF2));
    // A 2 by 2 grid of 6-pixel squares on a 7-pixel pitch: i = 3 gives column 1 and row 1, a
    // square from 8.5 to 14.5, leaving 1.5 pixels of plate at each edge.
    for (int i = 0; i < 4; ++i)
        p.fillRect(QRectF(1.5 + (i % 2) * 7, 1.5 + (i / 2) * 7, 6, 6), kSet[i]);
}

void tabCircles(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kTab, kTab), QColor(0xF2, 0xF2, 0xF2));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(kSet[i]);
        p.drawEllipse(QPointF(4.5 + (i % 2) * 7, 4.5 + (i / 2) * 7), 3.3, 3.3);
    }
}

void tabPie(QPainter& p)
{
    p.fillRect(QRectF(0, 0, kTab, kTab), QColor(0xF2, 0xF2, 0xF2));
    p.setPen(Qt::NoPen);
    // The slice angles add up to 360 degrees, so the slices close the circle.
    const int spans[] = {130, 90, 80, 60};
    int start = 90;
    for (int i = 0; i < 4; ++i) {
        p.setBrush(kSet[i]);
        // Qt takes angles in sixteenths of a degree, counter-clockwise from three o'clock, so a
        // start of 90 puts the first slice's edge at twelve o'clock.
        p.drawPie(QRectF(1.5, 1.5, 13, 13), start * 16, spans[i] * 16);
        start += spans[i];
    }
}

QImage tabMask()
{
    return drawn(16, 16, [&](QPainter& p) {
        p.fillPath(tabPath(), Qt::black);
    });
}

// The clip keeps the square fills inside the rounded plate before the picture is paired with the
// mask from the same path.
QImage tabIcon(TabArt art)
{
    const QImage img = drawn(16, 16, [&](QPainter& p) {
        p.setClipPath(tabPath());
        art(p);
    });
    return WithMask(img, MaskOf(tabMask()));
}

} // namespace

void addTabIcons(Table& t)
{
    static const std::pair<const char*, TabArt> tabs[] = {
        {"hrz", tabHorizontal}, {"ver", tabVertical}, {"squ", tabSquares}, {"cir", tabCircles}, {"pie", tabPie},
    };
    for (const auto& [name, art] : tabs) {
        const QString n = QString::fromLatin1(name);
        // The init-capture copies the function pointer because a C++17 lambda cannot capture a
        // structured binding; each name adds its picture entry, then its mask entry, as builders
        // rather than finished pictures.
        t.push_back({n + QStringLiteral("_u"), [art = art] { return tabIcon(art); }});
        t.push_back({n + QStringLiteral("_m"), [] { return tabMask(); }});
    }
}

} // namespace AppPictures
