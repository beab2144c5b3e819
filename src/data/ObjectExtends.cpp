#include "data/ObjectExtends.h"

namespace ObjectExtends {

namespace {
void setPen(Graphics& g, int w, int h)
{
    g.PenWidth = w;
    g.PenHeight = h;
}
void resetPen(Graphics& g)
{
    g.PenWidth = 1;
    g.PenHeight = 1;
}
} // namespace

void DrawFrame(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH, int penW,
               int penH, const QColor& colour)
{
    DrawRoundRectangle(g, left, top, width, height, cornerW, cornerH, colour, penW, penH);
}

void DrawRoundRectangle(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH,
                        const QColor& colour, int penW, int penH)
{
    setPen(g, penW, penH);
    g.ForeColor = colour;
    g.DrawRoundRect(left, top, width, height, cornerW, cornerH);
    resetPen(g);
}

void DrawRectangle(Graphics& g, int left, int top, int width, int height, const QColor& colour, int penW, int penH)
{
    setPen(g, penW, penH);
    g.ForeColor = colour;
    g.DrawRect(left, top, width, height);
    resetPen(g);
}

void DrawElipse(Graphics& g, int left, int top, int width, int height, const QColor& colour, int penW, int penH)
{
    setPen(g, penW, penH);
    g.ForeColor = colour;
    g.DrawOval(left, top, width, height);
    resetPen(g);
}

void DrawRule(Graphics& g, int x1, int y1, int x2, int y2, const QColor& colour, int penW, int penH)
{
    setPen(g, penW, penH);
    g.ForeColor = colour;
    g.DrawLine(x1, y1, x2, y2);
    resetPen(g);
}

void FillRectangle(Graphics& g, int left, int top, int width, int height, const QColor& colour)
{
    g.ForeColor = colour;
    g.FillRect(left, top, width, height);
}

void FillElipse(Graphics& g, int left, int top, int width, int height, const QColor& colour)
{
    g.ForeColor = colour;
    g.FillOval(left, top, width, height);
}

void FillRoundRectangle(Graphics& g, int left, int top, int width, int height, int cornerW, int cornerH,
                        const QColor& colour)
{
    g.ForeColor = colour;
    g.FillRoundRect(left, top, width, height, cornerW, cornerH);
}

void DrawText(Graphics& g, const QString& text, int x, int y, const QColor& colour)
{
    g.ForeColor = colour;
    g.DrawString(text, x, y, 0, false);
}

} // namespace ObjectExtends
