#pragma once
// Where the harmonies window's controls stand. The positions are given in
// window coordinates, also for the controls inside a panel's frame; inFrame
// turns them into the frame's own coordinates, so that a control moves, hides
// and shows with its frame. arrangePanels places the shown panels side by
// side from the left and gives the window's width.
//
// Panels are indexed by harmony kind: 0 hue, 1 lightness, 2 chroma.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

namespace HarmoniesLayout {

// The client area is this high at every width.
inline constexpr int kClientHeight = 538;
inline constexpr int kPanelWidth = 204;
inline constexpr int kPanelHeight = 524;
inline constexpr int kPanelTop = 7;
inline constexpr int kPanelGap = 7;
// The places of the panels, from the left; the first right of the left column.
inline constexpr std::array<int, 3> kPlaces{254, 465, 676};
// Each panel frame stands at its place when the window is made.
QRect frameRect(int panel);

inline constexpr QRect kInputColor{7, 7, 240, 441};
inline constexpr QRect kPanelView{7, 460, 239, 71};
inline constexpr QRect kViewSelector{18, 482, 215, 42};

// The controls of one panel, in window coordinates as the panel stands at its
// first place. The hue panel has no limits (its rectangles are empty).
struct PanelRects {
    QRect canvas;
    QRect steps;      // the caption "Stufen"
    QRect slider;     // the step slider
    QRect stepsValue; // the step count
    QRect lowerLimit; // limit label, lower bound
    QRect limits;     // the limit slider
    QRect upperLimit; // limit label, upper bound
    QRect check;      // "Farbsystem"
    QRect help;
    QRect list;
    QRect scroll;
    QRect tabs;       // the colour-space tab strip
    QRect name;       // the selected real colour's name
    QRect wheel;      // the progress wheel
    QRect pdf;
    QRect info;       // the selected real colour's values
    QRect delta;      // its distance to the ideal colour
};
const PanelRects& panelRects(int panel);

// A rectangle given in window coordinates, in the coordinates of a frame whose
// top left corner stands at frameTopLeft.
QRect inFrame(const QRect& windowRect, const QPoint& frameTopLeft);

// The white plates behind the lists: at these places, fixed, whatever panel
// stands there.
inline constexpr QSize kPlateSize{189, 170};
QPoint platePlace(int place);

// One panel frame: its left edge and whether it shows.
struct PanelState {
    int left = 0;
    bool visible = false;
};
struct Arrangement {
    std::array<PanelState, 3> panels;
    int width = 0; // the window's client width: 7 pixels right of the last shown panel
};
// The shown panels take the places from the left in the order hue, lightness,
// chroma; a hidden lightness or chroma frame is parked left outside the window,
// a hidden hue frame keeps its place. Without any panel the width is that of
// the left column.
Arrangement arrangePanels(const std::array<bool, 3>& shown, const std::array<PanelState, 3>& now);

} // namespace HarmoniesLayout
