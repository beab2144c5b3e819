/*
 * Implements the drawing context over a QPainter that is either created on an image, and then
 * ended and freed by the destructor, or borrowed from a paint event. Each figure call reads
 * ForeColor, the pen size and AntiAlias when it runs. Each text call rebuilds the font from the
 * text fields through currentFont. Rectangles and straight lines are filled as whole-pixel
 * rectangles so that their extent is exact. Rounded shapes and slanted lines are drawn through the
 * painter between save and restore, so the caller's painter state survives.
 */
#include "data/Graphics.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

// A size below 1 is raised to 1, since setPixelSize does not accept sizes of zero or less.
QFont uiFont(int size, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, size));
    f.setBold(bold);
    return f;
}

QImage NewPicture(int w, int h)
{
    // Clamping to at least 1 keeps the image from being null; the fill is needed because a new
    // QImage holds uninitialised pixels.
    QImage img(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

Graphics::Graphics(QImage& image)
    : ForeColor(Qt::black), p_(new QPainter(&image)), owns_(true), width_(image.width()), height_(image.height())
{
}

Graphics::Graphics(QPainter& painter, int width, int height)
    : ForeColor(Qt::black), p_(&painter), owns_(false), width_(width), height_(height)
{
}

Graphics::~Graphics()
{
    // Only a painter this object created is ended and deleted; a borrowed painter stays with its
    // owner.
    if (owns_) {
        p_->end();
        delete p_;
    }
}

QFont Graphics::currentFont() const
{
    // A TextSize of 0 or below means 12 pixels; the names System and SmallSystem keep the UI
    // family, and any other name replaces it.
    QFont f = uiFont(TextSize <= 0 ? 12 : TextSize, Bold);
    if (!TextFont.isEmpty() && TextFont != QLatin1String("System") && TextFont != QLatin1String("SmallSystem"))
        f.setFamily(TextFont);
    f.setItalic(Italic);
    f.setUnderline(Underline);
    return f;
}

void Graphics::applyFont()
{
    p_->setFont(currentFont());
}

void Graphics::FillRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    p_->fillRect(QRect(x, y, w, h), ForeColor);
}

void Graphics::DrawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const int pw = std::max(1, PenWidth), ph = std::max(1, PenHeight);
    const QColor c = ForeColor;
    // When the edges would meet or overlap, the figure is filled solid: with w 5 and pen 3, 2*3 >=
    // 5, so all 5 columns are filled.
    if (2 * pw >= w || 2 * ph >= h) {
        p_->fillRect(QRect(x, y, w, h), c);
        return;
    }
    // The top and bottom bands span the full width and the sides fit between them, so no pixel is
    // painted twice: w 10, h 8 and pen 1 give sides 6 tall at x and x+9.
    p_->fillRect(QRect(x, y, w, ph), c);
    p_->fillRect(QRect(x, y + h - ph, w, ph), c);
    p_->fillRect(QRect(x, y + ph, pw, h - 2 * ph), c);
    p_->fillRect(QRect(x + w - pw, y + ph, pw, h - 2 * ph), c);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    const int pw = std::max(1, PenWidth), ph = std::max(1, PenHeight);
    if (y1 == y2) {
        // The length includes both end points: 2 to 5 with pen 1 fills x 2 to 5, four pixels.
        p_->fillRect(QRect(std::min(x1, x2), y1, std::abs(x2 - x1) + pw, ph), ForeColor);
        return;
    }
    if (x1 == x2) {
        p_->fillRect(QRect(x1, std::min(y1, y2), pw, std::abs(y2 - y1) + ph), ForeColor);
        return;
    }
    p_->save();
    p_->setRenderHint(QPainter::Antialiasing, AntiAlias);
    if (pw == 1 && ph == 1) {
        QPen pen(ForeColor);
        pen.setWidth(0); // cosmetic, one pixel
        p_->setPen(pen);
        p_->drawLine(x1, y1, x2, y2);
    } else {
        QPen pen(ForeColor, std::max(pw, ph), Qt::SolidLine, Qt::SquareCap);
        p_->setPen(pen);
        // A QPen is centred on its path, so shifting by half the pen makes the stroke lie right of
        // and below the given points, as the filled straight lines do.
        const double ox = pw / 2.0, oy = ph / 2.0;
        p_->drawLine(QPointF(x1 + ox, y1 + oy), QPointF(x2 + ox, y2 + oy));
    }
    p_->restore();
}

static QRectF insetOutline(int x, int y, int w, int h, int pen)
{
    // The outline moves in by half the pen so that the centred stroke stays inside w by h: pen 4
    // on 20 by 10 gives a path of 16 by 6 at x+2, y+2.
    const double half = pen / 2.0;
    return QRectF(x + half, y + half, w - pen, h - pen);
}

// Draws a shape with the painter set for it and restored afterwards: an
// outline of the given pen width (pen > 0, no fill) or, with pen 0, a fill
// without an outline.
template <class Draw>
static void drawShape(QPainter* p, bool antiAlias, const QColor& colour, int pen, Draw draw)
{
    p->save();
    p->setRenderHint(QPainter::Antialiasing, antiAlias);
    if (pen > 0) {
        p->setPen(QPen(colour, pen));
        p->setBrush(Qt::NoBrush);
    } else {
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
    }
    draw();
    p->restore();
}

void Graphics::DrawRoundRect(int x, int y, int w, int h, int ovalW, int ovalH)
{
    if (w <= 0 || h <= 0)
        return;
    if (ovalW <= 0 || ovalH <= 0) { // no rounding: a plain rectangle with square corners
        DrawRect(x, y, w, h);
        return;
    }
    const int pen = std::max(1, std::max(PenWidth, PenHeight));
    // Qt takes corner radii, so half the oval's width and height are passed.
    drawShape(p_, AntiAlias, ForeColor, pen,
              [&] { p_->drawRoundedRect(insetOutline(x, y, w, h, pen), ovalW / 2.0, ovalH / 2.0); });
}

void Graphics::FillRoundRect(int x, int y, int w, int h, int ovalW, int ovalH)
{
    if (w <= 0 || h <= 0)
        return;
    if (ovalW <= 0 || ovalH <= 0) {
        FillRect(x, y, w, h);
        return;
    }
    drawShape(p_, AntiAlias, ForeColor, 0, [&] { p_->drawRoundedRect(QRectF(x, y, w, h), ovalW / 2.0, ovalH / 2.0); });
}

void Graphics::DrawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    const int pen = std::max(1, std::max(PenWidth, PenHeight));
    drawShape(p_, AntiAlias, ForeColor, pen, [&] { p_->drawEllipse(insetOutline(x, y, w, h, pen)); });
}

void Graphics::FillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    drawShape(p_, AntiAlias, ForeColor, 0, [&] { p_->drawEllipse(QRectF(x, y, w, h)); });
}

void Graphics::ClearRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0)
        return;
    p_->save();
    // Source mode writes the transparent colour itself; the default mode would blend nothing onto
    // the picture and leave it unchanged.
    p_->setCompositionMode(QPainter::CompositionMode_Source);
    p_->fillRect(QRect(x, y, w, h), Qt::transparent);
    p_->restore();
}

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth, bool condense)
{
    if (text.isEmpty())
        return;
    // The font is set on the painter before the metrics are taken, so that measuring and drawing
    // agree.
    applyFont();
    p_->save();
    p_->setRenderHint(QPainter::TextAntialiasing, true);
    p_->setPen(ForeColor);
    const QFontMetrics fm(p_->font());
    QString t = text;
    // CR LF first, then a lone CR, become LF, so that each kind of line end starts exactly one new
    // paragraph.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    const QStringList paragraphs = t.split(u'\n');
    int baseline = y;
    for (const QString& para : paragraphs) {
        if (wrapWidth <= 0) {
            QString line = para;
            if (condense)
                line = fm.elidedText(line, Qt::ElideRight, std::max(1, width_ - x));
            p_->drawText(x, baseline, line);
            baseline += fm.lineSpacing();
            continue;
        }
        QTextLayout layout(para, p_->font());
        layout.beginLayout();
        std::vector<QTextLine> lines;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            // The layout only decides where each line breaks; drawing uses drawText at the running
            // baseline, with the spaces at the ends of lines trimmed.
            line.setLineWidth(wrapWidth);
            lines.push_back(line);
        }
        layout.endLayout();
        // If the layout yields no lines, the paragraph still takes one line of height.
        if (lines.empty())
            baseline += fm.lineSpacing();
        for (const QTextLine& line : lines) {
            p_->drawText(x, baseline, para.mid(line.textStart(), line.textLength()).trimmed());
            baseline += fm.lineSpacing();
        }
    }
    p_->restore();
}

int Graphics::StringWidth(const QString& text)
{
    const QFontMetrics fm(currentFont());
    int w = 0;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    for (const QString& line : t.split(u'\n'))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

int Graphics::StringHeight(const QString& text, int wrapWidth)
{
    const QFontMetrics fm(currentFont());
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    int lines = 0;
    for (const QString& para : t.split(u'\n')) {
        if (wrapWidth <= 0) {
            ++lines;
            continue;
        }
        QTextLayout layout(para, currentFont());
        layout.beginLayout();
        int n = 0;
        for (;;) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(wrapWidth);
            ++n;
        }
        layout.endLayout();
        // Each paragraph counts as at least one line, which matches the blank line DrawString
        // leaves for an empty paragraph.
        lines += std::max(1, n);
    }
    return lines * fm.lineSpacing();
}

int Graphics::TextAscent()
{
    return QFontMetrics(currentFont()).ascent();
}

int Graphics::TextHeight()
{
    return QFontMetrics(currentFont()).lineSpacing();
}

void Graphics::DrawPicture(const QImage& image, int x, int y)
{
    if (image.isNull())
        return;
    p_->drawImage(x, y, image);
}

void Graphics::DrawPicture(const QImage& image, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (image.isNull() || w <= 0 || h <= 0 || sw <= 0 || sh <= 0)
        return;
    p_->save();
    p_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    p_->drawImage(QRect(x, y, w, h), image, QRect(sx, sy, sw, sh));
    p_->restore();
}
