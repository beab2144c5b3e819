/*
 * Draws and sizes a tab card that is either condensed (State 0) or extended (State -1). Event_Open
 * runs first. It makes the icon picture and its mask, records the condensed length along the edge
 * and, with Autoexpand, measures MaxExtend. Set and UnSet switch the state, resize the card along
 * its edge, nudge it one pixel and rebuild the face. Every redraw goes InitMyFace, then UpdateMe,
 * then DrawState: DrawState paints into myPicture, and UpdateMe presents that picture through
 * myMask. The icon mask is repainted on each draw, so the icon's strength follows the state.
 */
#include "controls/buttons/TabCard.h"

#include "controls/sliders/doubleSliderDrawing.h"
#include "data/ObjectExtends.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using ObjectExtends::rgb;

TabCard::TabCard(QWidget* parent)
    : OffscreenCanvas<DoubleClickCanvas>(parent)
{
}

void TabCard::Event_Open()
{
    emit Open();
    State = 0;
    // The icon area is the card less 2 pixels on each side: a 30 by 20 card gives a 26 by 16 icon.
    // A card of 4 pixels or less across gets no icon pictures, so DrawState later draws no icon.
    const int iw = width() - 4, ih = height() - 4;
    if (iw > 0 && ih > 0) {
        iconPic = SliderDrawing::newFace(iw, ih);
        iconMask = SliderDrawing::newMask(iw, ih);
        {
            Graphics mg(iconMask);
            ObjectExtends::FillRectangle(mg, 0, 0, iw, ih, rgb(0xFFFFFF));
            // White everywhere, then an opaque black rounded shape with 5-pixel corners; by the
            // face mask's convention, white is transparent.
            ObjectExtends::FillRoundRectangle(mg, 0, 0, iw, ih, 5, 5, rgb(0x000000));
        }
        if (!TabIcon.isNull()) {
            Graphics g(iconPic);
            // The whole TabIcon is scaled to fill the icon area.
            g.DrawPicture(TabIcon, 0, 0, iw, ih, 0, 0, TabIcon.width(), TabIcon.height());
        }
    }
    // The condensed length along the edge: the height for side cards (2 and 3), the width
    // otherwise. UnSet restores it, so it must be read while the card is still at its condensed
    // size.
    UnsetWidth = (Orientation == 2 || Orientation == 3) ? height() : width();
    if (Autoexpand) {
        QImage scratch = NewPicture(1, 1);
        Graphics g(scratch);
        g.TextFont = QStringLiteral("System");
        g.TextSize = 10;
        g.Bold = false;
        // Measured in non-bold System 10 on a scratch picture: a 50-pixel caption with a 26-pixel
        // icon gives 50 + 26 + 20 = 96. Without icon pictures, the icon adds 0.
        MaxExtend = g.StringWidth(Caption) + (iconPic.isNull() ? 0 : iconPic.width()) + 20;
    }
    InitMyFace();
    UpdateMe();
}

bool TabCard::Ready() const
{
    // Ready means condensed; an extended card has State -1.
    return State == 0;
}

void TabCard::Set(bool raise)
{
    // Calling it on an extended card does nothing and raises no Extended, so repeated calls raise
    // the event once.
    if (State == -1)
        return;
    State = -1;
    // The card grows only along its edge: cards open at the bottom or top take MaxExtend as their
    // width, side cards as their height.
    if (Orientation == 0 || Orientation == 1)
        resize(MaxExtend, height());
    else
        resize(width(), MaxExtend);
    if (MoveOnSet) {
        // Each orientation moves one pixel towards its open side: for example, a card open at the
        // bottom moves down. UnSet makes the opposite move, so the two balance while MoveOnSet is
        // unchanged between them.
        switch (Orientation) {
        case 0: move(x(), y() + 1); break;
        case 1: move(x(), y() - 1); break;
        case 2: move(x() + 1, y()); break;
        case 3: move(x() - 1, y()); break;
        default: break;
        }
    }
    // The size has just changed, so the face and mask must be remade before UpdateMe draws into
    // them.
    InitMyFace();
    UpdateMe();
    if (raise)
        emit Extended();
}

void TabCard::UnSet(bool raise)
{
    // Calling it on a condensed card does nothing and raises no Condensed; TabRow::condenseAll
    // relies on this.
    if (State == 0)
        return;
    State = 0;
    if (Orientation == 0 || Orientation == 1)
        resize(UnsetWidth, height());
    else
        resize(width(), UnsetWidth);
    if (MoveOnSet) {
        switch (Orientation) {
        case 0: move(x(), y() - 1); break;
        case 1: move(x(), y() + 1); break;
        case 2: move(x() - 1, y()); break;
        case 3: move(x() + 1, y()); break;
        default: break;
        }
    }
    InitMyFace();
    UpdateMe();
    if (raise)
        emit Condensed();
}

void TabCard::SetCaption(const QString& text)
{
    Caption = text;
    // Only redraws: neither MaxExtend nor the card's size is measured again.
    UpdateMe();
}

void TabCard::InitMyFace()
{
    const int W = width(), H = height();
    // A card with no area keeps null pictures, and UpdateMe then draws nothing.
    if (W <= 0 || H <= 0) {
        myPicture = QImage();
        myMask = QImage();
        return;
    }
    myPicture = SliderDrawing::newFace(W, H);
    myMask = SliderDrawing::newMask(W, H);
    Graphics mg(myMask);
    ObjectExtends::FillRectangle(mg, 0, 0, W, H, rgb(0xFFFFFF));
    const QColor black = rgb(0x000000);
    switch (Orientation) {
    // The shape reaches 10 pixels past the open side, so its corners there fall outside the card.
    // Only the far corners are rounded; for orientation 0 the bottom corners lie below the card
    // and its top is rounded.
    case 0: ObjectExtends::FillRoundRectangle(mg, 0, 0, W, H + 10, 8, 8, black); break;
    case 1: ObjectExtends::FillRoundRectangle(mg, 0, -10, W, H + 10, 8, 8, black); break;
    case 2: ObjectExtends::FillRoundRectangle(mg, 0, 0, W + 10, H, 8, 8, black); break;
    case 3: ObjectExtends::FillRoundRectangle(mg, -10, 0, W + 10, H, 8, 8, black); break;
    default: break; // no shape: wholly transparent
    }
}

void TabCard::UpdateMe()
{
    // Nothing is drawn before the first InitMyFace or while the card has no area.
    if (myPicture.isNull())
        return;
    {
        Graphics g(myPicture);
        DrawState(g);
    }
    setCanvas(SliderDrawing::masked(myPicture, myMask));
    present();
}

void TabCard::drawIcon(Graphics& g, int x, int y)
{
    // The icon goes through its mask on every draw, so DrawState's repaint of the mask decides how
    // strongly the icon shows.
    g.DrawPicture(SliderDrawing::masked(iconPic, iconMask), x, y);
}

void TabCard::DrawState(Graphics& g)
{
    const int W = g.Width(), H = g.Height();
    g.TextFont = QStringLiteral("System");
    g.TextSize = 10;
    // The icon picture only exists once the card has opened: a face drawn
    // before that shows no icon.
    const bool hasIcon = !TabIcon.isNull() && !iconPic.isNull();
    const int iw = iconPic.isNull() ? 0 : iconPic.width();
    const int ih = iconPic.isNull() ? 0 : iconPic.height();
    const QColor captionColour = rgb(0x262626);

    // The extended face.
    if (State < 0) {
        if (!iconMask.isNull()) {
            Graphics mg(iconMask);
            // The icon shows at full strength: the area inside an 8-pixel rounding of its mask is
            // made opaque.
            ObjectExtends::FillRoundRectangle(mg, 0, 0, iw, ih, 8, 8, rgb(0x000000));
        }
        ObjectExtends::FillRectangle(g, 0, 0, W, H, CardColor);
        g.Bold = true;
        switch (Orientation) {
        // The outline has the same 10-pixel overhang as the face mask, so no line is drawn along
        // the open side.
        case 0: ObjectExtends::DrawRoundRectangle(g, 0, 0, W, H + 10, 8, 8, BorderColor, 1, 1); break;
        case 1: ObjectExtends::DrawRoundRectangle(g, 0, -10, W, H + 10, 8, 8, BorderColor, 1, 1); break;
        case 2: ObjectExtends::DrawRoundRectangle(g, 0, 0, W + 10, H, 8, 8, BorderColor, 1, 1); break;
        case 3: ObjectExtends::DrawRoundRectangle(g, -10, 0, W + 10, H, 8, 8, BorderColor, 1, 1); break;
        default: break;
        }
        const double sw = g.StringWidth(Caption);
        const double asc = g.TextAscent();
        if (Orientation == 0 || Orientation == 1) {
            if (hasIcon)
                drawIcon(g, 3, Orientation == 0 ? 2 : 1);
            // The ascent is centred, then raised 1 pixel (open at the bottom) or 3 (open at the
            // top). For H 20 and ascent 10 at orientation 0: (20 - 10) / 2 + 10 - 1 = 14.
            const double baseline = (H - asc) / 2 + asc - (Orientation == 0 ? 1 : 3);
            // With an icon, the caption starts 6 pixels past the icon's width. Otherwise it is
            // centred: W 96 and width 50 give 24.
            const double x = hasIcon ? iw + 6 : (W - sw) / 2 + 1;
            ObjectExtends::DrawText(g, Caption, static_cast<int>(x), static_cast<int>(baseline), captionColour);
        } else if (Orientation == 2 || Orientation == 3) {
            if (hasIcon)
                drawIcon(g, 2, Orientation == 2 ? H - 3 - ih : 3);
            // Side cards show their caption only when it is rotated.
            if (RotateCaption && !Caption.isEmpty()) {
                double cx, cy;
                double angle;
                if (Orientation == 2) {
                    cx = asc + 3;
                    // For orientation 2 the text reads bottom to top and is centred above the
                    // icon: H 96, width 50 and icon height 16 give 96 - 25 - 16 - 8 = 47.
                    cy = hasIcon ? H - sw / 2 - ih - 8 : H / 2.0;
                    angle = -90;
                } else {
                    cx = asc - 6;
                    cy = hasIcon ? ih + sw / 2 + 6 : H / 2.0;
                    angle = 90;
                }
                QPainter& p = g.painter();
                p.save();
                p.setRenderHint(QPainter::Antialiasing, true);
                p.translate(static_cast<int>(cx), static_cast<int>(cy));
                p.rotate(angle);
                QPainterPath path;
                // The path starts half the measured width to the left, so the text is centred on
                // the rotated origin.
                path.addText(-sw / 2, 0, uiFont(10, true), Caption);
                p.fillPath(path, captionColour);
                p.restore();
                g.ForeColor = captionColour;
            }
        }
        return;
    }

    // Condensed: a face that darkens by 50 on every channel across the card.
    ObjectExtends::FillRectangle(g, 0, 0, W, H, InactiveCardColor);
    const int R = InactiveCardColor.red(), G = InactiveCardColor.green(), B = InactiveCardColor.blue();
    const bool across = Orientation == 0 || Orientation == 1;
    const int n = across ? W : H;
    // The last line is exactly 50 darker than InactiveCardColor: a 50-pixel card gives a step of
    // -1, so line i takes each channel less i. n is never 0, because UpdateMe draws only into a
    // picture with area.
    const double step = -50.0 / n;
    for (int i = 1; i <= n; ++i) {
        const QColor c = SliderDrawing::clampedColour(static_cast<int>(R + i * step), static_cast<int>(G + i * step),
                                                      static_cast<int>(B + i * step));
        if (across)
            ObjectExtends::DrawRule(g, i, 0, i, H, c, 1, 1);
        else
            ObjectExtends::DrawRule(g, 0, i, W, i, c, 1, 1);
    }
    g.Bold = false;
    if (hasIcon) {
        if (!iconMask.isNull()) {
            Graphics mg(iconMask);
            // A grey mask lets the icon show faded against the shaded face.
            ObjectExtends::FillRoundRectangle(mg, 0, 0, iw, ih, 5, 5, rgb(0x888888));
        }
        drawIcon(g, 2, 2);
    } else {
        // Without an icon, the condensed card shows SmallCaption, centred in light grey.
        const double sw = g.StringWidth(SmallCaption);
        const double asc = g.TextAscent();
        ObjectExtends::DrawText(g, SmallCaption, static_cast<int>((W - sw) / 2 + 1),
                                static_cast<int>((H - asc) / 2 + asc - 1), rgb(0xE5E5E5));
    }
}
