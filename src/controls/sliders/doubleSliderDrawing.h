#pragma once
// Drawing shared by the owner-drawn value controls and the tab card: pictures
// with a grey mask (black shows, white hides, grey shows in proportion), the
// shaded knob rows and knob triangles of the two range sliders, and colour
// components held within 0..255.
#include "data/Graphics.h"

#include <QColor>
#include <QImage>

namespace SliderDrawing {

// A new picture of w by h filled white, as the drawing passes expect.
QImage newFace(int w, int h);
// A new mask of w by h, filled white (all transparent).
QImage newMask(int w, int h);
// The picture shown through its mask: alpha = 255 − the mask's grey.
QImage masked(const QImage& picture, const QImage& mask);

// One colour component brought into 0..255.
int clampComponent(int v);
QColor clampedColour(int r, int g, int b);

// The knob faces of the range sliders: from the top row down, each row is the
// row before it (the knob colour before row 0) plus (target − component) / 13
// per channel, the fraction dropped; every row is a line across the picture.
void fillKnobRows(Graphics& g, const QColor& knobColour, int target);
// The two knob triangles hanging from the top edge, in black on a white mask:
// the lower one with its vertical edge at leftX, the upper one at rightX.
void knobTriangles(Graphics& maskG, int leftX, int rightX, int knobTop);
// The plain groove: four taller outlines for the inner shading, the groove's
// own outline, and its rounded rectangle in the mask.
void plainGroove(Graphics& g, Graphics& maskG, int left, int width, int h);

// The range sliders' pictures are 22 pixels high.
constexpr int kRangeHeight = 22;
// A fresh face and mask for one layer of a range slider w pixels wide.
void newRangeLayer(QImage& face, QImage& mask, int w);
// What a range slider shows: its track, then its knobs, each through its mask.
QImage composeRange(const QImage& track, const QImage& trackMask, const QImage& knobs, const QImage& knobsMask, int w);
// The middle knob at x: a small ring on a stem, on the face and on the mask.
void middleKnobFace(Graphics& g, int x, int knobTop, const QColor& fill, const QColor& outline, const QColor& stem);
void middleKnobMask(Graphics& maskG, int x, int knobTop);

// Where a press or a drag at x puts the lower knob's pointing edge (the
// pointer at the centre of its triangle), held within 12..bound, and the
// upper knob's, held within bound..end. A press keeps the start of the track
// first; a drag that reaches the bound stops at the bound.
int pressedLowerX(int x, int bound);
int pressedUpperX(int x, int bound, int end);
int draggedLowerX(int x, int bound);
int draggedUpperX(int x, int bound, int end);

} // namespace SliderDrawing
