#pragma once
// CMYK to La*b* through the conversion book, and La*b* to CMYK as the nearest
// patch of a CMYK book. The books are read from "Color Systems" at start-up
// (CSFiles::ReadCMYKAtlasValues) and only read afterwards.
#include "engine/CMYKToLabColor.h"
#include "engine/EasyColor.h"

#include <QString>
#include <vector>

class CompleteColor;

namespace CMYKBooks {
extern std::vector<CMYKToLabColor> CMYK2LabBig; // "KVT.vtq": record i = node key i
extern std::vector<EasyColor> Lab2CMYKArrayK;   // coated paper
extern std::vector<EasyColor> Lab2CMYKArrayH;   // harmonies
extern std::vector<EasyColor> Lab2CMYKArrayN;   // uncoated paper
extern std::vector<EasyColor> Lab2CMYKArrayZ;   // newsprint
} // namespace CMYKBooks

namespace ColorEngineSetup {

// Step 0..15 of a percentage; percentages outside 0..100 are clamped first.
int cmykStep(int percent);
// Node key 4096 * yellow step + 256 * black step + 16 * magenta step + cyan step.
int labIndexKey(int cyan, int magenta, int yellow, int black);
// The key as text: "0." followed by the node key.
QString LabIndex(int cyan, int magenta, int yellow, int black);

// Nearest patch of a book among those within 25 in L: writes Cyan..Black (and,
// for an EasyColor, deltaL..deltaB = the patch's own La*b*). An empty book, or
// none within the window, gives 0, 0, 0, 0 (and 0, 0, 0).
void searchBook(const std::vector<EasyColor>& book, EasyColor& colour);
void searchBook(const std::vector<EasyColor>& book, CompleteColor& colour);

void Lab2CMYK(EasyColor& colour, bool useH);
void Lab2CMYK(CompleteColor& colour, bool useH);
void Lab2CMYK_K(EasyColor& colour);
void Lab2CMYK_K(CompleteColor& colour);
void Lab2CMYK_H(EasyColor& colour);
void Lab2CMYK_H(CompleteColor& colour);
void Lab2CMYK_N(EasyColor& colour);
void Lab2CMYK_Z(EasyColor& colour);

} // namespace ColorEngineSetup
