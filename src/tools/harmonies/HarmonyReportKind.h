#pragma once
// Which table the harmonies report prints for a panel: the nearest real
// colours with their names while the panel lists real colours (whatever its
// tab), the ideal colours with their print values while it lists CMYK, and
// the ideal colours with HLC otherwise.
namespace HarmonyReportKind {

enum TableKind : int { IdealHLC = 0, RealNames = 1, IdealCMYK = 2 };

constexpr int tableKind(bool realColours, int tab)
{
    if (realColours)
        return RealNames;
    return tab == 3 ? IdealCMYK : IdealHLC;
}

} // namespace HarmonyReportKind
