/*
 * Draws the magnifier on an offscreen canvas. Event_Open builds the canvas, the corner shape, the
 * grid overlay and a white sample. Update and SetAverage go through GetTheScreen, which grabs the
 * pixels around the pointer and emits ColorChanged when their mean changes, and then through
 * DrawMe, which shows either the enlarged sample with grid and aim square or a checkerboard.
 * shown_, shownSample_ and shownSize_ keep an unchanged picture from being redrawn, and finish
 * adds the outline and corners and presents.
 */
#include "controls/pipette/cvSPipette.h"

#include "controls/pictures/RoundedCorners.h"
#include "controls/platform/Platform.h"
#include "controls/pipette/PipetteGeometry.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
using namespace PipetteGeometry;
const QColor kAim = ObjectExtends::rgb(0xFF7777);
const QColor kChecker = ObjectExtends::rgb(0xBFBFBF);
const int kGridAlpha = 255 - 0xDD; // mask grey #DDDDDD: 34/255 opaque
} // namespace

cvSPipette::cvSPipette(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void cvSPipette::Event_Open()
{
    makeCanvas(kView, kView);
    corners_ = RoundedCorners::shape(kView, kView);

    pGrid = QImage(kView, kView, QImage::Format_ARGB32_Premultiplied);
    pGrid.fill(Qt::transparent);
    {
        // Where lines cross the mask is the same grey, not darker.
        QPainter p(&pGrid);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        const QColor line(0, 0, 0, kGridAlpha);
        for (int v = 0; v < kView; ++v) {
            if (!isGridLine(v))
                continue;
            p.fillRect(v, 0, 1, kView, line);
            p.fillRect(0, v, kView, 1, line);
        }
    }
    pScr = QImage(kCells, kCells, QImage::Format_RGB32);
    pScr.fill(Qt::white);
    oldColor = Qt::white;
    // shown_ is still Nothing here, so this first DrawMe always paints the white sample.
    DrawMe(false);
}

void cvSPipette::SetAverage(int n)
{
    pSize = normalisedSize(n);
    Update(false);
}

void cvSPipette::Update(bool b)
{
    // A failed grab falls back to the checkerboard, so an old sample does not stay on view.
    if (!b && !GetTheScreen())
        b = true;
    DrawMe(b);
}

bool cvSPipette::GetTheScreen()
{
    // Before Event_Open there is no sample; returning true lets DrawMe, which finds no canvas,
    // only request a repaint.
    if (pScr.isNull())
        return true;
    const QImage grabbed = Platform::sampleScreen(sampleArea(Platform::cursorPos()));
    if (grabbed.isNull())
        return false;
    pScr = normalisedSample(grabbed);
    // The mean covers only the centred pSize by pSize cells, so a new size alone can change the
    // colour that is reported.
    const QColor c = QColor::fromRgb(average(pScr, pSize));
    if (c != oldColor) {
        oldColor = c;
        emit ColorChanged(c);
    }
    return true;
}

void cvSPipette::DrawMe(bool b)
{
    if (canvas().isNull()) {
        update();
        return;
    }
    if (b) {
        if (shown_ == Shown::Checkers)
            return;
        shown_ = Shown::Checkers;
        Graphics g(canvas());
        DrawCheckers(g);
    } else {
        // The view changes only with the sample and the size.
        if (shown_ == Shown::Sample && shownSize_ == pSize && shownSample_ == pScr)
            return;
        shown_ = Shown::Sample;
        shownSize_ = pSize;
        shownSample_ = pScr;
        {
            QPainter p(&canvas());
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.setRenderHint(QPainter::SmoothPixmapTransform, false);
            // With smoothing off, each of the 13 by 13 sample pixels becomes a solid 6 by 6 block
            // of the 78 by 78 view.
            p.drawImage(QRect(0, 0, kView, kView), pScr);
        }
        Grid(canvas());
        Graphics g(canvas());
        DrawShooter(g);
    }
    finish();
}

void cvSPipette::Grid(QImage& target)
{
    QPainter p(&target);
    p.drawImage(0, 0, pGrid);
}

void cvSPipette::DrawShooter(Graphics& g)
{
    const Square s = square(pSize);
    g.ForeColor = kAim;
    g.PenWidth = g.PenHeight = 1;
    g.DrawRect(s.left, s.top, s.side, s.side);
    // For size 3: left = top = 30, side 18 and half 9, so the marks lie on row and column 38,
    // running from 28 to 30 before the square and from 48 to 49 after it.
    const int r = s.top + s.half - 1;
    const int q = s.left + s.half - 1;
    g.DrawLine(s.left - 2, r, s.left, r);
    g.DrawLine(s.left + s.side, r, s.left + s.side + 1, r);
    g.DrawLine(q, s.top - 2, q, s.top);
    g.DrawLine(q, s.top + s.side, q, s.top + s.side + 1);
}

void cvSPipette::DrawCheckers(Graphics& g)
{
    const int s = g.Width();
    ObjectExtends::FillRectangle(g, 0, 0, s, s, Qt::white);
    // The cells alternate on a 12-pixel period; each step fills one grey cell and the cell
    // diagonally below and to the right of it.
    for (int x = 0; x <= s; x += 2 * kCell) {
        for (int y = 0; y <= s; y += 2 * kCell) {
            ObjectExtends::FillRectangle(g, x, y, kCell, kCell, kChecker);
            ObjectExtends::FillRectangle(g, x + kCell, y + kCell, kCell, kCell, kChecker);
        }
    }
}

void cvSPipette::finish()
{
    {
        Graphics g(canvas());
        ObjectExtends::DrawRoundRectangle(g, 0, 0, kView, kView, 8, 8, Qt::black, 1, 1);
    }
    RoundedCorners::cut(canvas(), corners_);
    present();
}

void cvSPipette::enterEvent(QEnterEvent* e)
{
    OffscreenCanvas<QWidget>::enterEvent(e);
    emit MouseEnter();
}

void cvSPipette::leaveEvent(QEvent* e)
{
    OffscreenCanvas<QWidget>::leaveEvent(e);
    emit MouseExit();
}

void cvSPipette::mousePressEvent(QMouseEvent* e)
{
    // A click on the magnifier is its own, not the window's.
    e->accept();
}
