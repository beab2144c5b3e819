#pragma once
// The drawing context every owner-drawn control, picture and report drawing uses.
//
// It wraps a QPainter and keeps the state the program's drawing code relies on:
// a foreground colour, a pen of width by height pixels, a font (name, size in
// pixels, bold, italic). Geometry is in whole pixels with the usual desktop
// meaning: a rectangle outline of w by h covers exactly w by h pixels, a pen of
// n pixels draws inside the figure, lines cover both end points.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

// The program's one UI font: "Liberation Sans" (metric-compatible with
// Helvetica), falling back to the default sans. Sizes are pixels.
QFont uiFont(int size, bool bold = false);

class Graphics {
public:
    // Draw on an image (the usual off-screen picture); the image must outlive this object.
    explicit Graphics(QImage& image);
    // Draw with an existing painter (a paint event); the painter must outlive this object.
    Graphics(QPainter& painter, int width, int height);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    QColor ForeColor;
    int PenWidth = 1;
    int PenHeight = 1;
    QString TextFont = QStringLiteral("System");
    int TextSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool AntiAlias = true; // for ovals, round rectangles and slanted lines

    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h);
    void DrawRoundRect(int x, int y, int w, int h, int ovalW, int ovalH);
    void FillRoundRect(int x, int y, int w, int h, int ovalW, int ovalH);
    void DrawOval(int x, int y, int w, int h);
    void FillOval(int x, int y, int w, int h);
    void ClearRect(int x, int y, int w, int h); // to transparent
    // Text with its left edge at x and its (first) baseline at y. A wrap width of
    // 0 draws one line; a line end in the text always starts a new line.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0, bool condense = false);
    int StringWidth(const QString& text);
    int StringHeight(const QString& text, int wrapWidth);
    int TextAscent();
    int TextHeight();
    void DrawPicture(const QImage& image, int x, int y);
    void DrawPicture(const QImage& image, int x, int y, int w, int h,
                     int sx, int sy, int sw, int sh);

    QFont currentFont() const;
    QPainter& painter() { return *p_; }

private:
    void applyFont();
    QPainter* p_;
    bool owns_;
    int width_;
    int height_;
};

// A new transparent picture of w by h (ARGB32 premultiplied).
QImage NewPicture(int w, int h);
