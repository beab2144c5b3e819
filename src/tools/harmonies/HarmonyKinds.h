#pragma once
// What makes the three harmony panels of the harmonies window differ, one row
// a kind (0 hue, 1 lightness, 2 chroma): everything else of a panel is the same.
#include "engine/ColorHarmonies.h"

#include <Qt>
#include <array>

namespace HarmonyKinds {

struct Row {
    const char* title;    // the frame's title
    const char* helpPage; // opened by the panel's "?" button and its help item
    const char* helpItem; // the window's menu items of the panel
    const char* pdfItem;
    // The names of the panel's controls in the window.
    const char* frameName;
    const char* sliderName;
    const char* tabsName;
    const char* helpName;
    const char* limitsName; // none for the hue panel
    // The step slider's range and start value.
    int stepMin;
    int stepMax;
    int stepStart;
    // A release on the current count recomputes (the hue slider waits for a new count).
    bool sameCountRecomputes;
    Qt::Alignment stepsValueAlignment;
    // The limit slider's scale (0 lightness, 1 chroma; -1 no limits) and the
    // upper limit label's first text (the lower one reads "0").
    int limitScale;
    const char* upperLimitText;
    // Indexes of the "Stufen" label and of the lower limit label among the
    // window's labels of that name (the upper limit label follows the lower).
    int stepsLabel;
    int lowerLimitLabel;
    // The arrow keys run round the list's ends.
    bool listWraps;
};

inline constexpr std::array<Row, 3> kRows{{
    {"Komplementärkontrast", "harmonie_komplementaer.htm", "HuesHelp", "HPDFMenu", "gbHues", "sldHues",
     "modeSelectorH", "btnHelpHues", nullptr, ColorHarmonies::Kinds[0].minCount, ColorHarmonies::Kinds[0].maxCount,
     ColorHarmonies::Kinds[0].defaultCount, false, Qt::AlignLeft, -1, nullptr, 0, -1, true},
    {"Helligkeitsvariation", "harmonie_helligkeit.htm", "LightsHelp", "LPDFMenu", "gbLights", "sldLights",
     "modeSelectorL", "btnHelpLights", "limitsLight", ColorHarmonies::Kinds[1].minCount,
     ColorHarmonies::Kinds[1].maxCount, ColorHarmonies::Kinds[1].defaultCount, true, Qt::AlignRight, 0, "100", 3, 0,
     false},
    {"Sättigungsvariation", "harmonie_saettigung.htm", "ChromasHelp", "CPDFMenu", "gbChromas", "sldChromas",
     "modeSelectorC", "btnHelpChromas", "limitsChromas", ColorHarmonies::Kinds[2].minCount,
     ColorHarmonies::Kinds[2].maxCount, ColorHarmonies::Kinds[2].defaultCount, true, Qt::AlignRight, 1, "135", 2, 2,
     false},
}};

// The row of a kind; any other kind reads as hue.
constexpr const Row& row(int kind)
{
    return kRows[size_t(kind >= 0 && kind < 3 ? kind : 0)];
}

} // namespace HarmonyKinds
