/*
 * Turns harmony colours into list rows without touching any widget. buildRows fills each row's
 * eight text cells and swatch colour for the list kind that kindFor picks from the check box and
 * the tab. columnWidths splits a row's width among that kind's columns. swatchColour reads a
 * swatch back from cells 5 to 7, and selectionTexts builds the panel's label texts from one row's
 * cells. Each colour is copied before its print values are filled in, so the caller's vectors keep
 * their values.
 */
#include "tools/harmonies/HarmonyListTexts.h"

#include "engine/CMYKLookup.h"
#include "engine/CompleteColor.h"
#include "engine/NumberFormat.h"

#include <cmath>
#include <optional>

namespace HarmonyListTexts {

namespace {

QString formatted(double v, const char* pattern)
{
    return NumberFormat::formatNumber(v, QString::fromLatin1(pattern));
}

QString decimal(int v)
{
    return QString::number(v);
}

// Indexed by Kind. Real has no entry: its column 0 holds the colour's own name.
const char* const kKindNames[4] = {"La*b*", "HLC", "RGB", "CMYK"};

} // namespace

int kindFor(bool realColours, int tab)
{
    if (realColours)
        return Real;
    // A tab outside Lab..CMYK falls back to Lab.
    return tab >= Lab && tab <= CMYK ? tab : Lab;
}

std::vector<Row> buildRows(int kind, const std::vector<EasyColor>& colours, const std::vector<double>& deltas)
{
    std::vector<Row> rows;
    rows.reserve(colours.size());
    // The printed colour of a CMYK row is rebuilt in one scratch colour.
    std::optional<CompleteColor> printed;
    if (kind == CMYK)
        printed.emplace();
    for (size_t p = 0; p < colours.size(); ++p) {
        EasyColor c = colours[p]; // its screen RGB and print values are filled in here
        Row row;
        Cells& cell = row.cells;
        row.colour = c.RGBColor(); // also fills Red, Green, Blue
        // Columns 5 to 7 get the screen RGB for every kind; only the CMYK case overwrites them.
        cell[5] = decimal(c.Red);
        cell[6] = decimal(c.Green);
        cell[7] = decimal(c.Blue);
        switch (kind) {
        case HLC:
            cell[0] = QString::fromLatin1(kKindNames[HLC]);
            cell[1] = formatted(c.H(), "###");
            cell[2] = formatted(c.L, "###");
            cell[3] = formatted(c.C(), "###");
            break;
        case RGB:
            cell[0] = QString::fromLatin1(kKindNames[RGB]);
            cell[1] = decimal(c.Red);
            cell[2] = decimal(c.Green);
            cell[3] = decimal(c.Blue);
            break;
        case CMYK:
            // Looks up the copy c's Cyan, Magenta, Yellow and Black, which the cells and the
            // printed colour below read.
            ColorEngineSetup::Lab2CMYK(c, true);
            printed->CMYKSetTo(float(c.Cyan), float(c.Magenta), float(c.Yellow), float(c.Black));
            cell[0] = QString::fromLatin1(kKindNames[CMYK]);
            cell[1] = decimal(c.Cyan);
            cell[2] = decimal(c.Magenta);
            cell[3] = decimal(c.Yellow);
            cell[4] = decimal(c.Black);
            // A CMYK row's swatch is the printed colour, so columns 5 to 7 hold its RGB strings
            // rather than the screen RGB, and row.colour follows it.
            cell[5] = printed->RGBStringV[0];
            cell[6] = printed->RGBStringV[1];
            cell[7] = printed->RGBStringV[2];
            row.colour = printed->GetRGBColor();
            break;
        case Real: {
            // The deltas are squared distances, so cell 4 shows the square root of the magnitude
            // as ΔE. A missing entry shows as 0.
            const double d = p < deltas.size() ? deltas[p] : 0.0;
            cell[0] = c.Name;
            // a and b keep their minus sign although the pattern has none.
            cell[1] = formatted(c.L, "###.00");
            cell[2] = formatted(c.a, "###.00");
            cell[3] = formatted(c.b, "###.00");
            cell[4] = formatted(std::sqrt(std::fabs(d)), "###.00");
            break;
        }
        default:
            cell[0] = QString::fromLatin1(kKindNames[Lab]);
            cell[1] = formatted(c.L, "###.00");
            cell[2] = formatted(c.a, "-###.00");
            cell[3] = formatted(c.b, "-###.00");
            break;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<int, kColumns> columnWidths(int kind, int width)
{
    std::array<int, kColumns> widths{};
    // The real list gives the whole width to column 0, which holds the swatch and the name; the
    // other columns stay 0.
    if (kind == Real) {
        widths[0] = std::max(width, 0);
        return widths;
    }
    // Example: CMYK at width 200 leaves rest 186; 186 / 4 is 46 with 2 over, so columns 1 to 4 get
    // 47, 47, 46 and 46. Column 0 gets 14 and columns 5 to 7 get 0.
    const int shared = kind == CMYK ? 4 : 3;
    widths[0] = kRowHeight;
    // Clamped, so a width below 14 gives zero-width value columns instead of negative ones.
    const int rest = std::max(width - kRowHeight, 0);
    // Equal shares; the pixels the division leaves go one a column from the left.
    for (int k = 1; k <= shared; ++k)
        widths[size_t(k)] = rest / shared + (k <= rest % shared ? 1 : 0);
    return widths;
}

bool rightAligned(int column)
{
    return column >= 1 && column <= 4;
}

ColorValue swatchColour(const Cells& cells)
{
    // Each of cells 5 to 7 is parsed as a number and passed through ColorValues::channel before
    // the three are combined.
    auto component = [&](int k) { return ColorValues::channel(NumberFormat::textToNumber(cells[size_t(k)])); };
    return ColorValues::make(component(5), component(6), component(7));
}

Selection selectionTexts(const Cells* row)
{
    if (!row)
        return {};
    const Cells& c = *row;
    const QString eol = QStringLiteral("\n");
    const QString sep = QStringLiteral(", ");
    Selection s;
    s.name = c[0];
    // The info text takes columns 1 to 3 and 5 to 7. Column 4 goes only into delta.
    s.info = QStringLiteral("La*b*  ") + c[1] + sep + c[2] + sep + c[3] + eol + QStringLiteral("RGB  ") + c[5] + sep
        + c[6] + sep + c[7] + eol;
    s.delta = QStringLiteral("\u2206E: ") + c[4];
    return s;
}

QString distanceHelp()
{
    return QStringLiteral("Farbabstand zur berechneten CIELab Idealfarbe an dieser Harmonieposition");
}

} // namespace HarmonyListTexts
