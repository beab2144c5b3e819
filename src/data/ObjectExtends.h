#pragma once
// Drawing in one call with an explicit colour (and pen size for outlines).
// Outline and line primitives leave the pen at 1 by 1; every primitive leaves
// the foreground colour at its colour. Nothing else is restored.
#include "data/Graphics.h"

namespace ObjectExtends {

void DrawFrame(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH,
               int penW, int penH, const QColor& colour);
void DrawRoundRectangle(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH,
                        const QColor& colour, int penW, int penH);
void DrawRectangle(Graphics& g, int left, int top, int width, int height, const QColor& colour, int penW,
                   int penH);
void DrawElipse(Graphics& g, int left, int top, int width, int height, const QColor& colour, int penW, int penH);
void DrawRule(Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int penW, int penH);
void FillRectangle(Graphics& g, int left, int top, int width, int height, const QColor& colour);
void FillElipse(Graphics& g, int left, int top, int width, int height, const QColor& colour);
void FillRoundRectangle(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH,
                        const QColor& colour);
void DrawText(Graphics& g, const QString& text, int x, int y, const QColor& colour);

// A colour from 0xRRGGBB, as the layouts give them (&hRRGGBB).
inline QColor rgb(unsigned v)
{
    return QColor((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

} // namespace ObjectExtends
