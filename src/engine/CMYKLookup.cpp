#include "engine/CMYKLookup.h"

#include "engine/ColorEngineSetup.h"
#include "engine/CompareColor.h"
#include "engine/CompleteColor.h"

#include <algorithm>
#include <cmath>

namespace CMYKBooks {
std::vector<CMYKToLabColor> CMYK2LabBig;
std::vector<EasyColor> Lab2CMYKArrayK;
std::vector<EasyColor> Lab2CMYKArrayH;
std::vector<EasyColor> Lab2CMYKArrayN;
std::vector<EasyColor> Lab2CMYKArrayZ;
} // namespace CMYKBooks

namespace {

// Whole percentage 0..100 of a typed value; what is not a number gives 0.
int wholePercent(float v)
{
    if (!std::isfinite(v))
        return v > 0 ? 100 : 0;
    return int(std::lround(std::clamp(v, 0.0f, 100.0f)));
}

// The percentage in characters start+1 to start+3 of a patch name; 0 where the
// name ends before them.
int nameGroup(const QString& name, qsizetype start)
{
    if (name.size() <= start)
        return 0;
    return CMYKText::wholeNumber(QStringView(name).mid(start, std::min<qsizetype>(3, name.size() - start)));
}

// The accumulator run over a book: entries within 25 in L are offered in index order.
template <class Colour>
CompareColor nearestPatch(const std::vector<EasyColor>& book, const Colour& colour, double L)
{
    CompareColor best;
    for (const EasyColor& entry : book)
        if (std::fabs(entry.L - L) < 25.0)
            best.Compare(colour, entry);
    return best;
}

template <class Colour>
void takeCMYK(const CompareColor& best, Colour& colour)
{
    colour.Cyan = nameGroup(best.Name, 9);
    colour.Magenta = nameGroup(best.Name, 12);
    colour.Yellow = nameGroup(best.Name, 15);
    colour.Black = nameGroup(best.Name, 18);
}

} // namespace

namespace ColorEngineSetup {

int cmykStep(int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (KVT_STEP_CMYK.size() == 101)
        return KVT_STEP_CMYK[size_t(percent)];
    // The table is not built yet: the same rule, nearest grid value, halves down.
    static const int grid[16] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90, 100};
    int step = 0;
    for (int s = 1; s < 16; ++s)
        if (std::abs(grid[s] - percent) < std::abs(grid[step] - percent))
            step = s;
    return step;
}

int labIndexKey(int cyan, int magenta, int yellow, int black)
{
    return 4096 * cmykStep(yellow) + 256 * cmykStep(black) + 16 * cmykStep(magenta) + cmykStep(cyan);
}

QString LabIndex(int cyan, int magenta, int yellow, int black)
{
    return QStringLiteral("0.") + QString::number(labIndexKey(cyan, magenta, yellow, black));
}

void searchBook(const std::vector<EasyColor>& book, EasyColor& colour)
{
    const CompareColor best = nearestPatch(book, colour, colour.L);
    takeCMYK(best, colour);
    colour.deltaL = best.L;
    colour.deltaA = best.a;
    colour.deltaB = best.b;
}

void searchBook(const std::vector<EasyColor>& book, CompleteColor& colour)
{
    takeCMYK(nearestPatch(book, colour, colour.L()), colour);
}

void Lab2CMYK(EasyColor& colour, bool useH)
{
    useH ? Lab2CMYK_H(colour) : Lab2CMYK_K(colour);
}
void Lab2CMYK(CompleteColor& colour, bool useH)
{
    useH ? Lab2CMYK_H(colour) : Lab2CMYK_K(colour);
}
void Lab2CMYK_K(EasyColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayK, colour); }
void Lab2CMYK_K(CompleteColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayK, colour); }
void Lab2CMYK_H(EasyColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayH, colour); }
void Lab2CMYK_H(CompleteColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayH, colour); }
void Lab2CMYK_N(EasyColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayN, colour); }
void Lab2CMYK_Z(EasyColor& colour) { searchBook(CMYKBooks::Lab2CMYKArrayZ, colour); }

} // namespace ColorEngineSetup

// ---- The CMYK members of CompleteColor ------------------------------------------

void CompleteColor::CMYKSetTo(float cyan, float magenta, float yellow, float black)
{
    Cyan = wholePercent(cyan);
    Magenta = wholePercent(magenta);
    Yellow = wholePercent(yellow);
    Black = wholePercent(black);
    CMYK2Lab();
    lab2hlc();
    lab2rgb();
    BuildColorStrings();
    needsRefresh = false;
}

void CompleteColor::CMYK2Lab()
{
    const int n = ColorEngineSetup::labIndexKey(Cyan, Magenta, Yellow, Black);
    const auto& book = CMYKBooks::CMYK2LabBig;
    if (size_t(n) >= book.size())
        return;
    const CMYKToLabColor& node = book[size_t(n)];
    setL(node.L);
    a = node.a;
    b = node.b;
}

void CompleteColor::updateCMYKs(bool useH)
{
    if (!needsRefresh)
        return;
    needsRefresh = false;
    ColorEngineSetup::Lab2CMYK(*this, useH);
    BuildColorStrings();
}
