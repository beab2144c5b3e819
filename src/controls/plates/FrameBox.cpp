#include "controls/plates/FrameBox.h"

#include "controls/pictures/AppPictures.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

using namespace ObjectExtends;

namespace {
// Relief colours: each component offset and held to 0..255.
QColor relief(const QColor& c, int delta)
{
    auto comp = [delta](int v) { return std::clamp(v + delta, 0, 255); };
    return QColor(comp(c.red()), comp(c.green()), comp(c.blue()));
}
} // namespace

FrameBox::FrameBox(QWidget* parent) : OffscreenCanvas<RoundedOutline>(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

FrameBox* FrameBox::titled(QWidget* parent, const QString& title, const QRect& at, const QString& name)
{
    auto* f = new FrameBox(parent);
    if (!name.isEmpty())
        f->setObjectName(name);
    f->useLayoutValues();
    f->setFrameText(title);
    if (at.isValid())
        f->setGeometry(at);
    return f;
}

void FrameBox::useLayoutValues()
{
    mBorder = 1;
    mBordercolor = rgb(0xDBDBDB);
    mCornerwidth = 16;
    mCornerheight = 16;
    mTextcolor = rgb(0xFFFFFF);
    mTextalignment = 0;
    mBold = true;
    mItalic = false;
    UpdateMe();
}

void FrameBox::setFrameText(const QString& v)
{
    change(mFrametext, v);
}
void FrameBox::setTextItalic(bool v)
{
    change(mItalic, v);
}
void FrameBox::setTextBold(bool v)
{
    change(mBold, v);
}
void FrameBox::setTextAlignment(int v)
{
    change(mTextalignment, v);
}
void FrameBox::setTextColor(const QColor& v)
{
    change(mTextcolor, v);
}

void FrameBox::UpdateMe()
{
    const int W = width(), H = height();
    if (W <= 0 || H <= 0)
        return; // no picture: the backdrop stays as it was
    myPic = buildBands(W, H);
    builtSize = QSize(W, H);
    whole = QImage();
    present();
}

QImage FrameBox::build(int W, int H)
{
    QImage picture = NewPicture(W, H);
    QImage mask = AppPictures::NewMask(W, H);
    {
        Graphics g(picture);
        g.ClearRect(0, 0, W, H);
        DrawElements(&g, false);
    }
    {
        Graphics m(mask);
        DrawElements(&m, true);
    }
    return AppPictures::WithMask(picture, mask);
}

std::vector<FrameBox::Band> FrameBox::buildBands(int W, int H)
{
    // The mask shows the outline, drawn with a pen of BorderWidth + 1 along
    // the edges and rounded by the corner ovals, and the title plate in the
    // top rows. The top and bottom bands take in the corners with a few rows
    // to spare (the outline's smoothing and the relief's offsets); between
    // them every row is the same.
    const int pen = std::max(1, mBorder + 1) + 3;
    const int rx = (std::max(0, mCornerwidth) + 1) / 2;
    const int ry = (std::max(0, mCornerheight) + 1) / 2;
    const int outlineTop = (10 + 2) / 2; // as DrawElements: h for a text size of 10
    const int plate = 10 + 3;
    const int top = std::max(plate + 1, outlineTop + ry + pen);
    const int bottom = ry + pen;
    const int side = rx + pen;
    if (top + bottom >= H || 2 * side >= W)
        return {{QPoint(0, 0), build(W, H)}};
    // A frame only as high as both bands has the same corners, title and
    // edges: drawn once, it gives the two bands and the row between them.
    const QImage folded = build(W, top + bottom);
    const int middle = H - top - bottom;
    auto sideBand = [&](int x) {
        QImage band(side, middle, folded.format());
        const QImage row = folded.copy(x, top - 1, side, 1);
        for (int y = 0; y < middle; ++y)
            std::memcpy(band.scanLine(y), row.constScanLine(0), size_t(side) * 4);
        return band;
    };
    return {{QPoint(0, 0), folded.copy(0, 0, W, top)},
            {QPoint(0, H - bottom), folded.copy(0, top, W, bottom)},
            {QPoint(0, top), sideBand(0)},
            {QPoint(W - side, top), sideBand(W - side)}};
}

QImage FrameBox::picture() const
{
    if (whole.isNull() && !myPic.empty()) {
        whole = NewPicture(builtSize.width(), builtSize.height());
        QPainter p(&whole);
        for (const Band& b : myPic)
            p.drawImage(b.at, b.image);
    }
    return whole;
}

void FrameBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Band& b : myPic)
        p.drawImage(b.at, b.image);
}

void FrameBox::DrawElements(Graphics* g, bool mask)
{
    if (!g)
        return;
    const int W = g->Width(), H = g->Height();
    g->TextSize = 10;
    g->TextFont = QStringLiteral("System");
    g->Bold = mBold;
    g->Italic = mItalic;
    const double w = g->StringWidth(mFrametext);
    double m = std::min(mCornerwidth, mCornerheight);
    double L;
    if (mTextalignment == 0) {
        m = std::min(m, 40.0);
        L = m - m / 2;
    } else if (mTextalignment == 1) {
        L = (width() - w) / 2;
        if (L < 0)
            L = 5;
    } else {
        m = std::min(m, 25.0);
        L = width() - w - m;
        if (L < 0)
            L = 5;
    }
    const int left = static_cast<int>(L);
    const int s = g->TextSize;
    const int h = (s + 2) / 2;
    const int P = s + 3;
    const int plateW = static_cast<int>(w + 10);
    if (mask) {
        FillRectangle(*g, 0, 0, W, H, rgb(0xFFFFFF));
        DrawFrame(*g, 0, h, W, H - h, mCornerwidth, mCornerheight, mBorder + 1, mBorder + 1, rgb(0x000000));
        FillRectangle(*g, left, 0, plateW, P, rgb(0x000000));
    } else {
        DrawFrame(*g, 1, h + 1, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder, relief(mBordercolor, -70));
        DrawFrame(*g, -1, h - 1, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder,
                  relief(mBordercolor, 110));
        DrawFrame(*g, 0, h, W, H - h, mCornerwidth, mCornerheight, mBorder, mBorder, mBordercolor);
        const double a = g->TextAscent(), t = g->TextHeight();
        const int y = static_cast<int>((3.0 * P + 8.0 * a - 5.0 * t) / 6.0);
        FillRectangle(*g, left, 0, plateW, P, rgb(0x000000));
        DrawText(*g, mFrametext, left + 5, y, mTextcolor);
    }
    clearH = P;
}
