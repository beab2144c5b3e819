#include "engine/CMYKLookup.h"

#include "engine/ColorEngineSetup.h"
#include "engine/CompareColor.h"
#include "engine/CompleteColor.h"
#include "engine/DeltaE.h"
#include "engine/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    return NumberFormat::shownWhole(std::clamp(v, 0.0f, 100.0f));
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

// The CMYK percentages a patch name carries in characters 10 to 21.
std::array<int, 4> patchCMYK(const QString& name)
{
    return {nameGroup(name, 9), nameGroup(name, 12), nameGroup(name, 15), nameGroup(name, 18)};
}

template <class Colour>
void takeCMYK(const std::array<int, 4>& cmyk, Colour& colour)
{
    colour.Cyan = cmyk[0];
    colour.Magenta = cmyk[1];
    colour.Yellow = cmyk[2];
    colour.Black = cmyk[3];
}

template <class Colour>
void takeCMYK(const CompareColor& best, Colour& colour)
{
    takeCMYK(patchCMYK(best.Name), colour);
}

// The laid-out books behind Lab2CMYK, one per global book.
struct CachedIndex {
    const std::vector<EasyColor>* book;
    CMYKBooks::BookIndex index;
    bool built = false;
};
CachedIndex cachedIndexes[] = {{&CMYKBooks::Lab2CMYKArrayK, {}}, {&CMYKBooks::Lab2CMYKArrayH, {}},
                               {&CMYKBooks::Lab2CMYKArrayN, {}}, {&CMYKBooks::Lab2CMYKArrayZ, {}}};

const CMYKBooks::BookIndex& indexOf(const std::vector<EasyColor>& book)
{
    for (CachedIndex& c : cachedIndexes) {
        if (c.book != &book)
            continue;
        if (!c.built || !c.index.describes(book)) {
            c.index = CMYKBooks::BookIndex(book);
            c.built = true;
        }
        return c.index;
    }
    // Not one of the global books: laid out for this one search.
    static CMYKBooks::BookIndex once;
    once = CMYKBooks::BookIndex(book);
    return once;
}

} // namespace

namespace CMYKBooks {

void booksChanged()
{
    for (CachedIndex& c : cachedIndexes)
        c.built = false;
}

BookIndex::BookIndex(const std::vector<EasyColor>& book) : data(book.data()), size(book.size())
{
    // A patch whose L is not a number is never within the window: leave it out,
    // which also keeps the sort well defined.
    std::vector<int> order;
    order.reserve(book.size());
    for (size_t i = 0; i < book.size(); ++i)
        if (!std::isnan(book[i].L))
            order.push_back(int(i));
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return book[size_t(x)].L < book[size_t(y)].L; });
    const size_t n = order.size();
    L.resize(n);
    a.resize(n);
    b.resize(n);
    C.resize(n);
    index = order;
    cmyk.resize(n);
    for (size_t s = 0; s < n; ++s) {
        const EasyColor& e = book[size_t(order[s])];
        L[s] = e.L;
        a[s] = e.a;
        b[s] = e.b;
        C[s] = ColorDifference::chroma(e.a, e.b);
        cmyk[s] = patchCMYK(e.Name);
    }
    if (!book.empty())
        for (size_t at : {size_t(0), book.size() / 2, book.size() - 1})
            samples.push_back({at, book[at].L, book[at].a, book[at].b, book[at].Name});
}

bool BookIndex::describes(const std::vector<EasyColor>& book) const
{
    if (book.data() != data || book.size() != size)
        return false;
    for (const Sample& s : samples) {
        const EasyColor& e = book[s.at];
        // Compared bit for bit, so that a patch whose L is not a number still matches itself.
        if (std::memcmp(&e.L, &s.L, sizeof(double)) != 0 || std::memcmp(&e.a, &s.a, sizeof(double)) != 0 ||
            std::memcmp(&e.b, &s.b, sizeof(double)) != 0 || e.Name != s.name)
            return false;
    }
    return true;
}

int BookIndex::nearestSlot(double L0, double a0, double b0) const
{
    // A margin beyond 25 on both sides: the exact test below decides.
    const auto first = std::lower_bound(L.begin(), L.end(), L0 - 26.0);
    const auto last = std::upper_bound(first, L.end(), L0 + 26.0);
    const ColorDifference::Cie94Estimate estimate(L0, a0, b0);
    // The plain scan keeps the last of equal differences in book order, and takes
    // a first difference up to 100000.
    double best = 100000.0;
    int bestIndex = -1;
    int bestSlot = -1;
    double skipAbove = ColorDifference::Cie94Estimate::skipAbove(best);
    for (auto it = first; it != last; ++it) {
        const size_t s = size_t(it - L.begin());
        if (!(std::fabs(L[s] - L0) < 25.0))
            continue;
        if (estimate(L[s], a[s], b[s], C[s]) > skipAbove)
            continue;
        const double d =
            ColorDifference::cie94SquaredWithChroma(L0, a0, b0, estimate.C, L[s], a[s], b[s], C[s], true);
        if (d < best || (d == best && index[s] > bestIndex)) {
            best = d;
            bestIndex = index[s];
            bestSlot = int(s);
            skipAbove = ColorDifference::Cie94Estimate::skipAbove(best);
        }
    }
    return bestSlot;
}

int BookIndex::nearest(double L0, double a0, double b0) const
{
    const int s = nearestSlot(L0, a0, b0);
    return s < 0 ? -1 : index[size_t(s)];
}

void BookIndex::search(EasyColor& colour) const
{
    const int s = nearestSlot(colour.L, colour.a, colour.b);
    if (s < 0) {
        takeCMYK(std::array<int, 4>{0, 0, 0, 0}, colour);
        colour.deltaL = colour.deltaA = colour.deltaB = 0;
        return;
    }
    takeCMYK(cmyk[size_t(s)], colour);
    colour.deltaL = L[size_t(s)];
    colour.deltaA = a[size_t(s)];
    colour.deltaB = b[size_t(s)];
}

void BookIndex::search(CompleteColor& colour) const
{
    const int s = nearestSlot(colour.L(), colour.a, colour.b);
    takeCMYK(s < 0 ? std::array<int, 4>{0, 0, 0, 0} : cmyk[size_t(s)], colour);
}

} // namespace CMYKBooks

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
void Lab2CMYK_K(EasyColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayK).search(colour); }
void Lab2CMYK_K(CompleteColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayK).search(colour); }
void Lab2CMYK_H(EasyColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayH).search(colour); }
void Lab2CMYK_H(CompleteColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayH).search(colour); }
void Lab2CMYK_N(EasyColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayN).search(colour); }
void Lab2CMYK_Z(EasyColor& colour) { indexOf(CMYKBooks::Lab2CMYKArrayZ).search(colour); }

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
