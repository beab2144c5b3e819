#pragma once
// What a harmony panel's result list shows, computed without the window: the
// eight cells and the display colour of every row for each of the five list
// kinds, the column widths of a kind, and the texts that the selection of a
// row writes into the panel's labels.
//
// Columns: 0 the kind's name or the colour's name, 1 to 4 the values, 5 to 7
// the red, green and blue of the row's display colour (its swatch). The ideal
// lists show a 14-pixel swatch and three (CMYK: four) right-aligned value
// columns; the real-colour list shows the swatch and the colour's name.
#include "engine/ColorValue.h"
#include "engine/EasyColor.h"

#include <QString>
#include <array>
#include <vector>

namespace HarmonyListTexts {

// The list kinds: the four colour spaces of the panel's tab strip (ideal
// colours) and the real-colour list.
enum Kind : int { Lab = 0, HLC = 1, RGB = 2, CMYK = 3, Real = 4 };

inline constexpr int kColumns = 8;
// The rows' height; also the width of the swatch column of the ideal lists.
inline constexpr int kRowHeight = 14;
// Column 0's text starts this far right, after the swatch.
inline constexpr int kNameOffset = 14;

// The real-colour list while the panel's check box is on, else the tab's space.
int kindFor(bool realColours, int tab);

using Cells = std::array<QString, kColumns>;

struct Row {
    Cells cells;
    ColorValue colour = 0; // the swatch and the canvas colour of the row
};

// One row per colour, row i for position i. deltas (squared differences ideal
// to real) are read by the real-colour list only; a missing entry reads as 0.
// The CMYK list looks every colour up in the CMYK book H; its swatch is the
// printed colour. The colours stay as they are.
std::vector<Row> buildRows(int kind, const std::vector<EasyColor>& colours, const std::vector<double>& deltas);

// The widths of the eight columns for a list whose rows are `width` pixels wide.
std::array<int, kColumns> columnWidths(int kind, int width);

// Columns 1 to 4 are right-aligned, the others left-aligned.
bool rightAligned(int column);

// The swatch colour that columns 5 to 7 of a row give.
ColorValue swatchColour(const Cells& cells);

// The labels of the panel for a selected row: the colour's name, the two
// value lines ("La*b*  " and "RGB  ", each ended by a line end) and the
// distance ("∆E: "). All empty for no row (nullptr).
struct Selection {
    QString name;
    QString info;
    QString delta;
};
Selection selectionTexts(const Cells* row);

// The help tag of the distance label.
QString distanceHelp();

} // namespace HarmonyListTexts
