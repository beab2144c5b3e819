#include "controls/harmonies/harmoniesCanvas.h"

#include "controls/platform/Platform.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QEnterEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>
#include <cmath>
#include <cstdlib>

using namespace HarmonyGeometry;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x10, 0x10, 0x10); // the halo's near black
const QColor kBlurMask(0x90, 0x90, 0x90); // lets a shifted copy show through partly

// A scratch picture of w by h; one of that size is kept as it is, since every
// use draws all it reads.
void keepSized(MaskedPicture& pic, int w, int h)
{
    if (pic.image.size() != QSize(w, h) || pic.mask.size() != QSize(w, h))
        pic = MaskedPicture(w, h);
}

void keepSized(QImage& pic, int w, int h)
{
    if (pic.size() != QSize(w, h))
        pic = NewOpaquePicture(w, h);
}

// The pictures a canvas needs only while it draws. The canvases draw one
// after the other, so one set serves them all instead of one set each that
// nobody shows; every use sizes what it takes and draws all it reads.
struct Scratch {
    MaskedPicture Petal, BluredPetal, tBlur, tmpPetal;
    QImage iris, content;
};

Scratch& scratch()
{
    thread_local Scratch s;
    return s;
}

// The input colour's dot: a black disc with a white ring, the rest of the
// picture masked away.
void paintMarker(MaskedPicture& pic, int side, const QRect& box)
{
    keepSized(pic, side, side);
    pic.image.fill(Qt::white);
    pic.mask.fill(Qt::white);
    if (box.isEmpty())
        return;
    {
        Graphics m(pic.mask);
        ObjectExtends::FillElipse(m, box.x(), box.y(), box.width(), box.height(), kBlack);
    }
    Graphics g(pic.image);
    ObjectExtends::FillElipse(g, box.x(), box.y(), box.width(), box.height(), kBlack);
    ObjectExtends::DrawElipse(g, box.x(), box.y(), box.width(), box.height(), kWhite, 1, 1);
}

// The part r of a picture, sharing its pixels.
QImage partOf(const QImage& picture, const QRect& r)
{
    return QImage(picture.constBits() + r.y() * picture.bytesPerLine() + r.x() * 4, r.width(), r.height(),
                  picture.bytesPerLine(), picture.format());
}

// Draws source onto target (same size, same place) within the box drawn on its
// mask: beyond it the mask hides everything, so the pixels are those of
// drawing the whole picture.
void drawWithin(QImage& target, const MaskedPicture& source, const QRect& box)
{
    const QRect r = box.adjusted(-2, -2, 2, 2) & source.image.rect() & source.mask.rect() & target.rect();
    if (!r.isEmpty())
        DrawThroughMask(target, partOf(source.image, r), partOf(source.mask, r), r.x(), r.y());
}

// The marker drawn onto target.
void drawMarker(QImage& target, const MaskedPicture& marker, const QRect& box)
{
    drawWithin(target, marker, box);
}

// A round figure's mask: the disc of the square side by side shows.
void paintDiscMask(QImage& mask, int side)
{
    mask.fill(Qt::white);
    Graphics m(mask);
    ObjectExtends::FillElipse(m, 0, 0, side, side, kBlack);
}

// The mask of one petal: disc i + 1 black, disc i cut away white.
void paintPetalMask(QImage& mask, const PetalDiscs& d)
{
    mask.fill(Qt::white);
    Graphics m(mask);
    ObjectExtends::FillElipse(m, d.outer.x(), d.outer.y(), d.outer.width(), d.outer.height(), kBlack);
    ObjectExtends::FillElipse(m, d.inner.x(), d.inner.y(), d.inner.width(), d.inner.height(), kWhite);
}

// One petal: disc i + 1 minus disc i, in its colour with a white edge along its
// outer arc, drawn through the scratch picture onto target.
void drawPetal(QImage& target, MaskedPicture& scratch, const PetalDiscs& d, const QColor& colour)
{
    // Cleared first: the mask's soft edge lets a little of what lies around show.
    scratch.image.fill(Qt::white);
    paintPetalMask(scratch.mask, d);
    {
        Graphics g(scratch.image);
        ObjectExtends::FillElipse(g, d.outer.x(), d.outer.y(), d.outer.width(), d.outer.height(), colour);
        ObjectExtends::DrawElipse(g, d.outer.x(), d.outer.y(), d.outer.width(), d.outer.height(), kWhite, 1, 1);
    }
    drawWithin(target, scratch, d.outer);
}

// Two colours: colour 0 above, colour 1 below a white line through the middle,
// turned by `turn` radians about (centre, centre) onto target.
void drawSplitDisc(QImage& target, int side, int half, const QColor& c0, const QColor& c1, double turn)
{
    QImage square = NewOpaquePicture(side, side);
    {
        Graphics g(square);
        ObjectExtends::FillRectangle(g, 0, 0, side, half, c0);
        ObjectExtends::FillRectangle(g, 0, half, side, half, c1);
        ObjectExtends::DrawRule(g, 0, half, side, half, kWhite, 1, 1);
    }
    QPainter p(&target);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(half, half);
    p.rotate(turn * 180.0 / M_PI); // turns +x towards +y
    p.drawImage(QPointF(-side / 2.0, -side / 2.0), square);
}

// Upright bands of width u from the left edge, each with a white line at its left.
void drawBands(QImage& target, const QList<QColor>& colours, double u, int height)
{
    Graphics g(target);
    for (int i = 0; i < colours.size(); ++i) {
        const int left = toInt(i * u);
        ObjectExtends::FillRectangle(g, left, 0, toInt(u), height, colours[i]);
        ObjectExtends::DrawRule(g, left, 0, left, height, kWhite, 1, 1);
    }
}

} // namespace

harmoniesCanvas::harmoniesCanvas(QWidget* parent)
    : OffscreenCanvas<DoubleClickCanvas>(parent)
{
    setMouseTracking(true);
}

// ---- Opening --------------------------------------------------------------------

void harmoniesCanvas::Event_Open()
{
    emit Open();
    geo = opened(hType, width(), height());
    const int side = geo.iWidth;
    // The figure and the picture composed over it show through one mask (a
    // disc, or all of the band square); the content's is the same disc.
    permIris = MaskedPicture(side, side);
    if (hType == 0)
        paintDiscMask(permIris.mask, side);
    irisMask = permIris.mask;
    if (hType == 0 && QSize(geo.w, geo.h) == QSize(side, side)) {
        contentMask = permIris.mask;
    } else {
        contentMask = NewOpaquePicture(geo.w, geo.h);
        if (hType == 0) {
            paintDiscMask(contentMask, side);
        } else {
            contentMask.fill(Qt::white);
            Graphics m(contentMask);
            ObjectExtends::FillRoundRectangle(m, 0, 0, side, side, 10, 10, kBlack);
        }
    }
    overIndex = -1;
    figureCurrent = false;
    UpdateContent();
}

// ---- Taking the colours -------------------------------------------------------------

void harmoniesCanvas::Init(const QList<QColor>& colours, int startHue)
{
    open(); // the pictures exist from here on
    // The same colours at the same places give the same figure: it is kept.
    const bool unchanged = figureCurrent && colours == samples && startHue == geo.startHue
        && startHarm == geo.startHarm;
    samples = colours;
    geo = withColours(geo, static_cast<int>(colours.size()), startHue, startHarm);
    emit NewMaximumScroll(geo.colours());
    // A highlight beyond the new colours would address a colour that no longer exists.
    if (overIndex > geo.colorCount)
        overIndex = -1;

    if (!unchanged) {
        paintMarker(initColorPic, geo.iWidth, geo.markerBox);

        DrawHarmonies();
        figureCurrent = true;
        UpdateContent();
    }
    emit Inited();
}

// ---- The static figure ------------------------------------------------------------

void harmoniesCanvas::DrawHarmonies()
{
    if (hType == 0)
        DrawH();
    else
        DrawLCD();
}

void harmoniesCanvas::DrawH()
{
    permIris.image.fill(Qt::white);
    if (!geo.hasFigure())
        return;
    if (geo.colorCount > 1) {
        MaskedPicture& petal = scratch().Petal;
        keepSized(petal, geo.iWidth, geo.iWidth);
        for (int i = 0; i <= geo.colorCount; ++i)
            drawPetal(permIris.image, petal, petalDiscs(geo, i), samples[i]);
    } else {
        drawSplitDisc(permIris.image, geo.iWidth, geo.middleW, samples[0], samples[1],
                      geo.startKnobAngle + kQuarterTurn);
    }
    MarkFirstColor(permIris.image);
}

void harmoniesCanvas::DrawLCD()
{
    permIris.image.fill(Qt::white);
    if (!geo.hasFigure())
        return;
    QImage p = NewOpaquePicture(geo.petWidth, geo.iWidth);
    drawBands(p, samples, geo.bandWidth, geo.iWidth);
    DrawThroughMask(permIris.image, p, QImage(), QRect(0, 0, geo.iWidth, geo.iWidth),
                    QRect(0, 0, geo.petWidth, geo.iWidth));
    MarkFirstColor(permIris.image);
}

void harmoniesCanvas::MarkFirstColor(QImage& target) const
{
    drawMarker(target, initColorPic, geo.markerBox);
}

// ---- The halo ---------------------------------------------------------------------

void harmoniesCanvas::BuildBluredPetal(int k)
{
    const int side = geo.iWidth;
    const bool flower = hType == 0;
    const QRect whole(0, 0, side, side), bands(0, 0, geo.petWidth, side);
    MaskedPicture& BluredPetal = scratch().BluredPetal;
    MaskedPicture& tBlur = scratch().tBlur;
    MaskedPicture& tmpPetal = scratch().tmpPetal;
    keepSized(BluredPetal, side, side);
    keepSized(tBlur, geo.petWidth, side);
    keepSized(tmpPetal, geo.petWidth, side);
    QImage pBlur;

    // 1. The sharp shape, black on white.
    if (flower) {
        const PetalDiscs d = petalDiscs(geo, k);
        paintPetalMask(BluredPetal.mask, d);
        pBlur = BluredPetal.mask;
    } else {
        const int m = geo.bandWidth;
        tmpPetal.mask.fill(Qt::white);
        {
            Graphics g(tmpPetal.mask);
            ObjectExtends::FillRectangle(g, m * k, 0, m, side, kBlack);
        }
        pBlur = tmpPetal.mask;
    }
    // 2.-3. Blur: shifted copies laid over the shape through a grey mask.
    tBlur.mask.fill(kBlurMask);
    static constexpr int kDirs[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    for (int d = 2; d >= 0; --d) {
        for (const auto& dir : kDirs) {
            tBlur.image = pBlur;
            DrawMasked(pBlur, tBlur, dir[0] * d, dir[1] * d);
        }
    }
    // 4. The colour, shown within the sharp shape.
    tBlur.mask = flower ? BluredPetal.mask : tmpPetal.mask;
    tBlur.image.fill(samples[k]);
    // 5.-6. The blurred shape becomes the halo's mask, near black around the colour.
    if (flower)
        BluredPetal.mask = pBlur;
    else
        DrawThroughMask(BluredPetal.mask, pBlur, QImage(), whole, bands);
    BluredPetal.image.fill(kShadow);
    if (flower)
        DrawMasked(BluredPetal.image, tBlur, 0, 0);
    else
        DrawMasked(BluredPetal.image, tBlur, whole, bands);
    // 7. The marker stays on top of its own colour.
    if (k == 0 || k == startHarm)
        MarkFirstColor(BluredPetal.image);
}

// ---- Composing the frame ------------------------------------------------------------

void harmoniesCanvas::outline(QImage& target) const
{
    Graphics g(target);
    if (hType == 0) {
        ObjectExtends::DrawElipse(g, 0, 0, geo.w, geo.h, kBlack, 1, 1);
        ObjectExtends::DrawElipse(g, -1, -1, geo.w + 1, geo.h + 1, kBlack, 1, 1);
    } else {
        ObjectExtends::DrawRoundRectangle(g, 0, 0, geo.w, geo.h, 8, 8, kBlack, 1, 1);
    }
}

void harmoniesCanvas::DrawColors()
{
    QImage& iris = scratch().iris;
    keepSized(iris, geo.iWidth, geo.iWidth);
    iris.fill(Qt::white);
    DrawMasked(iris, permIris, 0, 0);
    // Two colours show no halo.
    if (geo.colorCount > 1 && overIndex >= 0 && overIndex <= geo.colorCount) {
        BuildBluredPetal(overIndex);
        DrawMasked(iris, scratch().BluredPetal, 0, 0);
    }
    outline(iris);
}

void harmoniesCanvas::UpdateContent()
{
    if (contentMask.isNull())
        return;
    QImage& content = scratch().content;
    keepSized(content, geo.w, geo.h);
    content.fill(Qt::white);
    DrawColors();
    DrawThroughMask(content, scratch().iris, irisMask, 0, 0);
    outline(content);
    MaskedPicture shown;
    shown.image = content;
    shown.mask = contentMask;
    setCanvas(shown.shown());
    present();
}

void harmoniesCanvas::SetPetal(int index)
{
    if (index == overIndex)
        return;
    overIndex = index;
    UpdateContent();
}

// ---- Pointer ----------------------------------------------------------------------

bool harmoniesCanvas::optionHeld() const
{
    return Platform::keyboardModifiers().testFlag(Qt::AltModifier);
}

void harmoniesCanvas::wantCursor(Qt::CursorShape shape)
{
    if (cursor().shape() != shape)
        setCursor(shape);
}

void harmoniesCanvas::mouseMoveEvent(QMouseEvent* e)
{
    if (e->buttons() & Qt::LeftButton) {
        DoubleClickCanvas::mouseMoveEvent(e); // a drag
        return;
    }
    const QPoint p = e->position().toPoint();
    Event_MouseMove(p.x(), p.y());
}

void harmoniesCanvas::enterEvent(QEnterEvent*)
{
    Event_MouseEnter();
}

void harmoniesCanvas::leaveEvent(QEvent*)
{
    Event_MouseExit();
}

void harmoniesCanvas::Event_MouseEnter()
{
    entered = true;
    overIndex = -1;
}

void harmoniesCanvas::Event_MouseExit()
{
    entered = false;
    if (overIndex != -1) {
        overIndex = -1;
        emit mouseOverIndex(-1);
        UpdateContent();
    }
}

void harmoniesCanvas::Event_MouseMove(int x, int y)
{
    if (optionHeld()) {
        if (overIndex != -1) {
            overIndex = -1;
            UpdateContent();
        }
        wantCursor(Qt::SizeHorCursor);
        return;
    }
    wantCursor(Qt::ArrowCursor);
    if (!inHoverArea(geo, x, y)) {
        // The owner's list keeps its selection.
        if (overIndex != -1) {
            overIndex = -1;
            UpdateContent();
        }
        return;
    }
    int index = -1;
    if (hType == 0) {
        const double angle = pointerAngle(geo, x, y);
        emit mouseOverAngle(angle);
        if (geo.colorCount >= 0) { // no sectors before the first colours
            const FlowerHit hit = FindIndex(geo, angle);
            if (isSignalConnected(QMetaMethod::fromSignal(&harmoniesCanvas::mouseOverLimits)))
                emit mouseOverLimits(limitsText(hit));
            index = hit.index;
        }
    } else {
        index = bandIndex(geo, x);
    }
    if (index == -1 || index == overIndex)
        return;
    overIndex = index;
    emit mouseOverIndex(index);
    if (isSignalConnected(QMetaMethod::fromSignal(&harmoniesCanvas::OverColor)))
        emit OverColor(samples.value(index));
    UpdateContent();
}

bool harmoniesCanvas::Event_MouseDown(int x, int)
{
    if (optionHeld()) {
        overIndex = -1;
        UpdateContent();
        wantCursor(Qt::SizeHorCursor);
        startXDrag = x;
    }
    return true; // the drag and the release come here
}

void harmoniesCanvas::Event_MouseDrag(int x, int)
{
    if (!optionHeld() || x == startXDrag)
        return;
    const int n = std::max(1, static_cast<int>(std::lround(std::abs(startXDrag - x) / 5.0)));
    if (x < startXDrag)
        emit FewerHarmonies(n);
    else
        emit MoreHarmonies(n);
    startXDrag = x;
}

void harmoniesCanvas::Event_MouseUp(int x, int y)
{
    DoubleClickCanvas::Event_MouseUp(x, y); // recognises the double click
    present();
    wantCursor(Qt::ArrowCursor);
}

void harmoniesCanvas::RaiseDoubleClick()
{
    emit PetalDoubleClicked();
}

// ---- The report picture -------------------------------------------------------------

QImage harmoniesCanvas::GetPDFPicture() const
{
    const Report r = report(geo);
    const int side = r.side;
    if (!geo.hasFigure())
        return NewPicture(side, side);
    MaskedPicture marker;
    paintMarker(marker, side, r.markerBox);
    MaskedPicture result(side, side);
    MaskedPicture scratch(side, side);
    if (hType == 0) {
        if (geo.colorCount > 1) {
            for (int j = 0; j <= geo.colorCount; ++j)
                drawPetal(result.image, scratch, petalDiscs(geo, j, 3), samples[j]);
        } else {
            drawSplitDisc(result.image, side, toInt(r.N), samples[0], samples[1], geo.startKnobAngle + kQuarterTurn);
        }
        drawMarker(result.image, marker, r.markerBox);
        paintDiscMask(result.mask, side);
        return result.shown();
    }
    scratch.mask.fill(Qt::black);
    scratch.image.fill(Qt::white);
    drawBands(scratch.image, samples, r.u, side);
    drawMarker(scratch.image, marker, r.markerBox);
    DrawThroughMask(result.image, scratch.image, QImage(), QRect(0, 0, side, side),
                    QRect(0, 0, toInt(r.v), side));
    return result.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
