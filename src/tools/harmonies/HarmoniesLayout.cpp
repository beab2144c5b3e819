/*
 * Holds the fixed control rectangles of the three harmony panels and the functions that turn them
 * into frame positions and an arrangement. Every lookup passes its index through clampPanel, so an
 * index outside 0 to 2 reads as the hue panel. arrangePanels walks the panels in kind order and
 * gives each shown one the next free place. The places start at kPlaces[0] and step by the panel
 * width plus the gap.
 */
#include "tools/harmonies/HarmoniesLayout.h"

namespace HarmoniesLayout {

namespace {

// One entry per panel, in kind order. The hue panel's three limit rectangles are default, null
// QRects.
const std::array<PanelRects, 3> kPanels{{
    // Hue.
    {{260, 28, 192, 192}, {261, 224, 35, 16}, {298, 224, 122, 16}, {431, 224, 19, 16}, {}, {}, {},
     {261, 268, 150, 20}, {432, 268, 18, 18}, {266, 294, 166, 160}, {430, 294, 16, 160}, {290, 458, 140, 16},
     {266, 463, 182, 16}, {435, 463, 16, 16}, {261, 483, 40, 40}, {308, 484, 145, 40}, {388, 513, 60, 16}},
    // Lightness.
    {{474, 31, 186, 186}, {474, 224, 35, 16}, {509, 224, 122, 16}, {641, 224, 19, 16}, {474, 243, 19, 16},
     {498, 243, 144, 22}, {635, 243, 25, 16}, {472, 268, 150, 20}, {643, 268, 18, 18}, {477, 294, 166, 160},
     {641, 294, 16, 160}, {501, 458, 140, 16}, {474, 463, 182, 16}, {646, 463, 16, 16}, {472, 483, 40, 40},
     {518, 484, 145, 40}, {598, 513, 60, 16}},
    // Chroma: its limit row stands one pixel lower than the lightness panel's.
    {{685, 31, 186, 186}, {685, 224, 35, 16}, {720, 224, 122, 16}, {852, 224, 19, 16}, {685, 244, 18, 16},
     {709, 244, 144, 22}, {846, 244, 25, 16}, {683, 268, 150, 20}, {854, 268, 18, 18}, {688, 294, 166, 160},
     {852, 294, 16, 160}, {712, 458, 140, 16}, {685, 463, 182, 16}, {857, 463, 16, 16}, {683, 483, 40, 40},
     {728, 484, 145, 40}, {809, 513, 60, 16}},
}};

int clampPanel(int panel)
{
    // Any index outside 0..2 maps to 0, the hue panel.
    return panel < 0 || panel > 2 ? 0 : panel;
}

} // namespace

QRect frameRect(int panel)
{
    return QRect(kPlaces[size_t(clampPanel(panel))], kPanelTop, kPanelWidth, kPanelHeight);
}

const PanelRects& panelRects(int panel)
{
    return kPanels[size_t(clampPanel(panel))];
}

QRect inFrame(const QRect& windowRect, const QPoint& frameTopLeft)
{
    // A null rectangle, such as a hue limit place, stays null instead of being moved.
    if (windowRect.isNull())
        return windowRect;
    return windowRect.translated(-frameTopLeft);
}

QPoint platePlace(int place)
{
    // The index is a place, not a panel: the plate sits 7 pixels right of that place at y 289,
    // whichever panel stands there.
    return QPoint(kPlaces[size_t(clampPanel(place))] + 7, 289);
}

Arrangement arrangePanels(const std::array<bool, 3>& shown, const std::array<PanelState, 3>& now)
{
    Arrangement a;
    a.panels = now;
    // Example: hue and chroma shown, lightness hidden. Hue gets 254 and x becomes 465; lightness
    // is parked at -211; chroma gets 465, and the width is 676. With no panel shown, the width
    // stays 254.
    int x = kPlaces[0];
    for (size_t i = 0; i < 3; ++i) {
        PanelState& p = a.panels[i];
        if (shown[i]) {
            p.left = x;
            p.visible = true;
            x += kPanelWidth + kPanelGap;
        } else {
            p.visible = false;
            // A hidden hue frame (i 0) keeps the left it had in now.
            if (i > 0)
                p.left = -(kPanelWidth + kPanelGap);
        }
    }
    a.width = x;
    return a;
}

} // namespace HarmoniesLayout
