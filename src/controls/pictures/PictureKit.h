#pragma once
// What the picture families of the store share: the artwork's palette, a
// blank picture, the painter set-up, and the icon families of the picture
// buttons (a rounded dark tile in three looks with the family's mask).
//
// A family is one file in this folder with a function that adds its names to
// the table (see PictureFamilies.h).
#include <QColor>
#include <QImage>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

class QPainter;

namespace AppPictures::Kit {

// The program's greys and a few clear accents.
inline const QColor kInk{0xE5, 0xE5, 0xE5};
inline const QColor kInkDim{0xA8, 0xA8, 0xA8};
inline const QColor kRed{0xE5, 0x39, 0x35};
inline const QColor kOrange{0xFB, 0x8C, 0x00};
inline const QColor kYellow{0xFD, 0xD8, 0x35};
inline const QColor kGreen{0x43, 0xA0, 0x47};
inline const QColor kTeal{0x00, 0xAC, 0xC1};
inline const QColor kBlue{0x1E, 0x88, 0xE5};
inline const QColor kViolet{0x8E, 0x24, 0xAA};
inline const QColor kMagenta{0xD8, 0x1B, 0x60};

// A transparent picture of w by h, ARGB32 premultiplied.
QImage blank(int w, int h);
// Antialiased shapes, text and scaled pictures.
void smooth(QPainter& p);
// A picture of w by h, drawn by `draw` with a smooth painter on transparent.
QImage drawn(int w, int h, const std::function<void(QPainter&)>& draw);
// A colour of that hue (degrees, any turn) with saturation s and value v.
QColor hue(double degrees, double s = 0.85, double v = 0.95);
// A solid pen with round caps and joins.
void pen(QPainter& p, const QColor& c, double w);

// One picture of the store: its name and how to draw it (on first use).
struct Entry {
    QString name;
    std::function<QImage()> draw;
};
using Table = std::vector<Entry>;

// Icon families: artwork drawn on a tile of 36 by 36 units.
using Art = void (*)(QPainter&);
// Disabled: the artwork alone, greyed, without its tile, so that the
// button's disabled face shows around it.
enum class Look { Up, Over, Down, Disabled };
constexpr int kIconSize = 36;
QImage familyMask(int size);
QImage familyIcon(int size, Art art, Look look);
// Adds, for each family, name_u (normal), name_o (mouse over), name_d
// (pressed), name_x (disabled) and the family's mask name_m.
struct IconFamily {
    const char* name;
    Art art;
};
void addIconFamilies(Table& table, std::initializer_list<IconFamily> families);

} // namespace AppPictures::Kit
