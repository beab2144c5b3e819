/*
 * Draws the button into an offscreen picture for its current state (0 normal, 1 under the mouse, 2
 * pressed, -1 disabled) and presents it through a mask of its shape. Event_Open must run first: it
 * makes the pictures, computes the text baseline and raises Init, and only after that fills the
 * mask, so the shape chosen in Init also shapes the mask. Mouse and enable handlers change mState
 * and call DrawMe, which shades the face, outlines it and adds the glyph or text caption.
 */
#include "controls/buttons/roundButton.h"

#include "controls/pictures/AppPictures.h"
#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace ObjectExtends;

roundButton::roundButton(QWidget* parent) : OffscreenCanvas<HearsMouseWhenDisabled<QWidget>>(parent)
{
    resize(20, 20);
    setFocusPolicy(Qt::NoFocus);
}

void roundButton::Event_Open()
{
    const int W = width(), H = height();
    myPicture = NewPicture(W, H);
    myMask = AppPictures::NewMask(W, H);
    captionPicture = NewPicture(W, H);
    {
        ::Graphics g(myPicture);
        g.TextFont = QStringLiteral("System");
        // An even size six below the height: heights 20 and 21 both give 14.
        g.TextSize = 2 * (H / 2) - 6;
        const double A = g.TextAscent(), T = g.TextHeight();
        // The baseline comes from the font metrics; for example, an ascent of 11 and a height of
        // 14 with H 20 give 10 - 1 + 11 - 7 = 13.
        justifiedY = static_cast<int>(H / 2.0 + (A - T) / 3.0 + A - T / 2.0);
    }
    // Reset before Init so that a handler's choice wins; the mask below is filled after Init for
    // the same reason.
    shapeForm = 0;
    emit Init();
    {
        ::Graphics m(myMask);
        m.ForeColor = rgb(0x000000);
        FillForm(m, 1, 1, W - 2, H - 2);
    }
    DrawMe();
}

void roundButton::FillForm(::Graphics& g, int x, int y, int w, int h)
{
    // A shapeForm other than 0 or 1 fills and outlines nothing.
    if (shapeForm == 0)
        g.FillOval(x, y, w, h);
    else if (shapeForm == 1)
        g.FillRoundRect(x, y, w, h, 8, 8);
}

void roundButton::DrawForm(::Graphics& g, int x, int y, int w, int h)
{
    if (shapeForm == 0)
        g.DrawOval(x, y, w, h);
    else if (shapeForm == 1)
        g.DrawRoundRect(x, y, w, h, 8, 8);
}

void roundButton::DrawMe()
{
    const int W = width(), H = height();
    if (captionPicture.isNull())
        captionPicture = NewPicture(W, H);
    // The caption colour is set for every state, even when no picture exists yet.
    QColor face, outline;
    switch (mState) {
    case 1:
        face = rgb(0x414141), captionColor = rgb(0xFFFFFF), outline = rgb(0x7F7F7F);
        break;
    case 2:
        face = rgb(0x252525), captionColor = rgb(0x7F7F7F), outline = rgb(0x656565);
        break;
    case -1:
        face = rgb(0x595959), captionColor = rgb(0x333333), outline = rgb(0x3F3F3F);
        break;
    default:
        face = rgb(0x000000), captionColor = rgb(0xE5E5E5), outline = rgb(0x7F7F7F);
        break;
    }
    if (myPicture.isNull())
        return;
    const int PW = myPicture.width(), PH = myPicture.height();
    ::Graphics g(myPicture);
    FillRectangle(g, 0, 0, PW, PH, face);
    // channel gives n fifteenths of the way from c to 255: c 65 and n 15 give 190, which reaches
    // white.
    auto channel = [](int c, double n) {
        const double step = (255 - c) / 15.0;
        return step * n;
    };
    if (mState == 2) {
        // Pressed: shapes at (2, 2) are drawn from the largest and lightest (n 15, 20 below white)
        // down to size W - 4 at 20 below the face colour, so 0x25 ends at 17 and the darkest area
        // is the innermost one.
        for (int n = 15; n >= 0; --n) {
            auto comp = [&](int c) { return std::clamp(static_cast<int>(c + channel(c, n) - 20), 0, 255); };
            g.ForeColor = QColor(comp(face.red()), comp(face.green()), comp(face.blue()));
            FillForm(g, 2, 2, W + n - 4, H + n - 4);
        }
    } else {
        // Other states: shapes from (-2, -2) shrink and grow lighter as i rises, and the last one
        // is the face brought up to white, so the highlight sits towards the top left.
        for (int i = 0; i <= 15; ++i) {
            auto comp = [&](int c) { return std::clamp(static_cast<int>(c + channel(c, i)), 0, 255); };
            g.ForeColor = QColor(comp(face.red()), comp(face.green()), comp(face.blue()));
            FillForm(g, -2, -2, W - i - 2, H - i - 2);
        }
    }
    g.ForeColor = outline;
    g.PenWidth = g.PenHeight = 1;
    DrawForm(g, 1, 1, W - 2, H - 2);

    const QImage& glyph = mState == 2 ? downMask : upMask;
    if (!glyph.isNull()) {
        // The glyph tinted in the caption colour, scaled into (1, 1, W - 2, H - 2).
        captionPicture.fill(Qt::transparent);
        QPainter cp(&captionPicture);
        cp.drawImage(1, 1, AppPictures::Tinted(glyph, captionColor, W - 2, H - 2));
        cp.end();
        g.DrawPicture(captionPicture, 0, 0);
    } else {
        const QString& text = mState == 2 ? downCaption : upCaption;
        g.TextFont = QStringLiteral("System");
        g.TextSize = 2 * (PH / 2) - 6;
        const int w = g.StringWidth(text);
        // Centred horizontally; adding 0.5 rounds the position to the nearest pixel.
        DrawText(g, text, static_cast<int>(W / 2.0 - w / 2.0 + 0.5), justifiedY, captionColor);
    }
    setCanvas(AppPictures::WithMask(myPicture, myMask));
    present();
}

void roundButton::Enable()
{
    // Calls on a button already in the wanted state neither change mState nor redraw.
    if (isEnabled())
        return;
    setEnabled(true);
    mState = 0;
    DrawMe();
}

void roundButton::Disable()
{
    if (!isEnabled())
        return;
    setEnabled(false);
    mState = -1;
    DrawMe();
}

void roundButton::Push()
{
    // Emits Action and redraws without changing the state.
    emit Action();
    DrawMe();
}

void roundButton::setStateRedraw(int s)
{
    if (mState == s)
        return;
    mState = s;
    DrawMe();
}

void roundButton::enterEvent(QEnterEvent*)
{
    // Toggles keep their look under the mouse; MouseEnter is emitted even when the button is
    // disabled.
    if (isEnabled() && !Toggles)
        setStateRedraw(1);
    emit MouseEnter();
}

void roundButton::leaveEvent(QEvent*)
{
    if (!isEnabled())
        setStateRedraw(-1);
    else if (!Toggles)
        setStateRedraw(0);
}

void roundButton::mousePressEvent(QMouseEvent* e)
{
    // The press is accepted even when disabled, so it does not pass to the parent; pressAccepted
    // records whether the release should act.
    e->accept();
    pressAccepted = false;
    if (!isEnabled())
        return;
    if (!Toggles) {
        mState = 2;
        DrawMe();
        pressAccepted = true;
        return;
    }
    if (mState == -1)
        return;
    // 2 - mState swaps 0 and 2; a toggle's Action comes at the press, not the release, and isDown
    // follows the new state.
    mState = 2 - mState;
    DrawMe();
    isDown = mState == 2;
    emit Action();
    pressAccepted = true;
}

void roundButton::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (e->buttons() == Qt::NoButton || !pressAccepted || !isEnabled() || Toggles)
        return;
    const QPoint pt = e->position().toPoint();
    // While a push button is dragged, the pointer outside shows the disabled look and back inside
    // shows the pressed look; inside excludes the edge pixels.
    setStateRedraw(inside(pt.x(), pt.y()) ? 2 : -1);
}

void roundButton::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!pressAccepted)
        return;
    pressAccepted = false;
    if (!isEnabled()) {
        mState = -1;
        DrawMe();
        return;
    }
    if (Toggles)
        return;
    const QPoint pt = e->position().toPoint();
    const bool wasDown = mState == 2;
    // Action fires when the state was still 2 at release, that is, the pointer was inside on the
    // last move or did not move after the press; the new state is 1 inside and 0 outside.
    mState = inside(pt.x(), pt.y()) ? 1 : 0;
    if (wasDown)
        emit Action();
    DrawMe();
}
