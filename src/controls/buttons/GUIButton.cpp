#include "controls/buttons/GUIButton.h"

#include "controls/pictures/AppPictures.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

using namespace ObjectExtends;

namespace {

// A colour whose components are offset by a real amount, the fraction dropped
// and each component held to 0..255 (a face near white or a deep pressed
// shading would otherwise leave the colour range).
QColor offsetColour(const QColor& c, double delta)
{
    auto comp = [delta](int v) { return std::clamp(static_cast<int>(v + delta), 0, 255); };
    return QColor(comp(c.red()), comp(c.green()), comp(c.blue()));
}

const QColor kCaptionNormal = rgb(0xE5E5E5);
const QColor kCaptionOver = rgb(0xFFFFFF);
const QColor kCaptionDown = rgb(0x7F7F7F);
const QColor kCaptionDisabled = rgb(0x333333);

} // namespace

GUIButton::GUIButton(QWidget* parent) : OffscreenCanvas<HearsMouseWhenDisabled<QWidget>>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void GUIButton::useDarkPalette()
{
    ColorFace = rgb(0x000000);
    ColorBorder = rgb(0x262626);
    ColorFaceOver = rgb(0x414141);
    ColorBorderOver = rgb(0x7F7F7F);
    ColorFaceDown = rgb(0x252525);
    ColorBorderDown = rgb(0x656565);
    ColorTogglePressed = rgb(0x252525);
    ColorToggleBorder = rgb(0x656565);
    ColorDisabledFace = rgb(0x595959);
    ColorDisabledBorder = rgb(0x3F3F3F);
    ColorIconBorder = rgb(0x262626);
    ColorIconBorderToggle = rgb(0x656565);
    CornerSize = 7;
    ButtonBorder = true;
}

void GUIButton::useIconFamily(const QString& family)
{
    iconFamily = family;
    mIconU = AppPictures::get(family + QStringLiteral("_u"));
    mIconO = mIconD = mIconX = QImage();
}

const QImage& GUIButton::familyIcon(QImage& slot, const char* look)
{
    if (slot.isNull() && !iconFamily.isEmpty())
        slot = AppPictures::get(iconFamily + QLatin1String(look));
    return slot;
}

void GUIButton::useToolLook(const QString& family, const QString& caption, int inset)
{
    useIconFamily(family);
    useDarkPalette();
    showIcon = true;
    showInfo = false;
    iconBorder = false;
    Default = false;
    iconX = inset;
    iconY = inset;
    captionX = 3;
    Caption = caption;
    Help = caption;
    setFocusPolicy(Qt::NoFocus);
}

void GUIButton::Event_Open()
{
    isPressed = false;
    isInInfo = false;
    emit Open();
    const int W = width(), H = height();
    formHeight = H;
    formWidth = W;
    myPicture = NewPicture(W, H);
    myMask = AppPictures::NewMask(W, H);

    littleInfo = NewPicture(18, 18);
    littleInfoMask = AppPictures::NewMask(18, 18);
    iText = NewPicture(18, 18);
    {
        // The letter i as the mask of a solid picture, 20 by 20 scaled to 18 by 18.
        const QImage glyph = AppPictures::get(QStringLiteral("mask_i"));
        QPainter p(&iText);
        p.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.drawImage(QRect(0, 0, 18, 18), glyph);
    }

    makeIconArea(W, H);
    myFace = ColorFace;
    myBorder = ColorBorder;
    myText = kCaptionNormal;
    showCaption = true;
    UpdateMe();
}

void GUIButton::makeIconArea(int W, int H)
{
    if (W <= 24 && H <= 24) {
        iIcon = NewPicture(W, H);
        isMinimized = true;
    } else {
        isMinimized = false;
        // Both sides come from the height. Margins of half the height or more
        // leave no icon area: the button then shows no icon.
        const int wI = H - 2 * iconX, hI = H - 2 * iconY;
        iIcon = (wI > 0 && hI > 0) ? NewPicture(wI, hI) : QImage();
    }
    iIconMask = iIcon.isNull() ? QImage() : AppPictures::NewMask(iIcon.width(), iIcon.height());
}

// --- drawing -----------------------------------------------------------------

void GUIButton::UpdateIcon()
{
    if (iIcon.isNull())
        return;
    const int wI = iIcon.width(), hI = iIcon.height();
    {
        Graphics m(iIconMask);
        FillRectangle(m, 0, 0, wI, hI, rgb(0xFFFFFF));
        FillRoundRectangle(m, 0, 0, wI, hI, CornerSize, CornerSize, rgb(0x000000));
    }
    const QImage& stateIcon = iconState == 2 ? familyIcon(mIconD, "_d")
        : iconState == 1                     ? familyIcon(mIconO, "_o")
                                             : mIconU;
    const QImage& icon = !isEnabled() && !familyIcon(mIconX, "_x").isNull() ? mIconX : stateIcon;
    if (!icon.isNull()) {
        // The icon replaces the area's pixels and its mask replaces the rounded mask.
        {
            QPainter p(&iIcon);
            p.setRenderHint(QPainter::SmoothPixmapTransform, true);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(QRect(0, 0, wI, hI), icon);
        }
        iIconMask = AppPictures::MaskOf(iIcon);
    }
    const QColor frame = (Toggles && isPressed) ? ColorIconBorderToggle : ColorIconBorder;
    if (!isMinimized && iconBorder) {
        Graphics g(iIcon);
        DrawRoundRectangle(g, 0, 0, wI, hI, CornerSize - 1, CornerSize - 1, frame, 1, 1);
    }
}

void GUIButton::UpdateMe()
{
    if (myPicture.isNull())
        return;
    const int W = width(), H = height();
    isMinimized = W <= 24 && H <= 24;
    myPicture = NewPicture(W, H);
    littleInfo.fill(Qt::transparent);
    littleInfoMask.fill(Qt::white);

    myMask = AppPictures::NewMask(W, H);
    {
        Graphics m(myMask);
        FillRectangle(m, 0, 0, W, H, rgb(0xFFFFFF));
        FillRoundRectangle(m, 0, 0, W, H, CornerSize + 3, CornerSize + 3,
                           isEnabled() ? rgb(0x000000) : rgb(0x222222));
    }
    if (isInInfo) {
        myFace = ColorFace;
        myBorder = ColorBorder;
    }
    if (!isEnabled())
        myFace = ColorDisabledFace;

    UpdateIcon();

    Graphics g(myPicture);
    FillRectangle(g, 0, 0, W, H, myFace);
    const double s = H / 40.0;
    for (int i = 0; i <= H / 2.0; ++i) {
        if (iconState == 2) {
            const int y = static_cast<int>(H / 2.0 + i);
            DrawRule(g, 0, y, W, y, offsetColour(myFace, -s * i), 1, 1);
        } else {
            DrawRule(g, 0, i, W, i, offsetColour(myFace, 27 - s * i), 1, 1);
        }
    }

    const QColor stateBorder = iconState == 2 ? ColorBorderDown : iconState == 1 ? ColorBorderOver : ColorBorder;
    if (isMinimized) {
        if (!iIcon.isNull())
            g.DrawPicture(AppPictures::WithMask(iIcon, iIconMask), 0, 0);
        if (ButtonBorder)
            DrawRoundRectangle(g, 0, 0, W, H, CornerSize + 2, CornerSize + 2, stateBorder, 1, 1);
    } else {
        if (showIcon && !iIcon.isNull())
            g.DrawPicture(AppPictures::WithMask(iIcon, iIconMask), iconX, iconY);
        showCaption = H + 5 < W;
        g.TextFont = QStringLiteral("System");
        g.TextSize = 10;
        g.Bold = true;
        mX = H + captionX;
        if (Toggles)
            showInfo = false;
        if (showInfo) {
            QColor maskGrey = rgb(0x444444), disc = ColorFace, outline = ColorBorderDown, letter = ColorBorderDown;
            if (isInInfo && isMouseDown) {
                maskGrey = rgb(0x111111);
                disc = ColorFaceDown;
            } else if (isInInfo) {
                maskGrey = rgb(0x222222);
                disc = ColorDisabledFace;
                outline = ColorFaceDown;
                letter = rgb(0xFFFFFF);
            }
            {
                Graphics dm(littleInfoMask);
                FillElipse(dm, 0, 0, 18, 18, maskGrey);
            }
            {
                Graphics d(littleInfo);
                FillElipse(d, 0, 0, 18, 18, disc);
                DrawElipse(d, 0, 0, 18, 18, outline, 1, 1);
                // iText: one solid colour shown through the letter's mask.
                QPainter tp(&iText);
                tp.setCompositionMode(QPainter::CompositionMode_SourceIn);
                tp.fillRect(iText.rect(), letter);
                tp.end();
                d.DrawPicture(iText, 0, 0);
            }
            g.DrawPicture(AppPictures::WithMask(littleInfo, littleInfoMask), W - 20, H - 20);
        }
        if (!isEnabled())
            myText = kCaptionDisabled;
        justifiedY = (H - g.TextHeight()) / 2.0 + g.TextAscent();
        if (showCaption) {
            const int x = showIcon ? mX : static_cast<int>((W - g.StringWidth(Caption)) / 2.0);
            DrawText(g, Caption, x, static_cast<int>(justifiedY + mY), myText);
        }
    }
    if (ButtonBorder)
        DrawRoundRectangle(g, 0, 0, W, H, CornerSize + 2, CornerSize + 2, myBorder, Default ? 2 : 1,
                           Default ? 2 : 1);

    setCanvas(AppPictures::WithMask(myPicture, myMask));
    present();
}

// --- methods -------------------------------------------------------------------

void GUIButton::Disable()
{
    if (!isEnabled())
        return;
    myText = kCaptionDisabled;
    setEnabled(false);
    UpdateMe();
}

void GUIButton::Enable()
{
    if (isEnabled())
        return;
    setEnabled(true);
    if (Toggles && isPressed) {
        myFace = ColorTogglePressed;
        myBorder = ColorToggleBorder;
    } else {
        myFace = ColorFace;
        myBorder = ColorBorder;
    }
    myText = kCaptionNormal;
    UpdateMe();
}

void GUIButton::HideInfo()
{
    showInfo = false;
    UpdateMe();
}

void GUIButton::MoveTo(int x, int y)
{
    move(x, y);
}

void GUIButton::Press(bool raiseEvent)
{
    if (!Toggles)
        return;
    myFace = ColorTogglePressed;
    myBorder = ColorToggleBorder;
    myText = kCaptionDown;
    iconState = 2;
    isPressed = true;
    UpdateMe();
    if (raiseEvent)
        emit Pressed();
}

void GUIButton::Push()
{
    emit Action();
}

void GUIButton::PushToggle()
{
    if (!isEnabled())
        return;
    myText = kCaptionDown;
    if (!Toggles)
        return;
    if (isPressed) {
        emit ToggleUnpress();
        return;
    }
    myFace = ColorTogglePressed;
    myBorder = ColorToggleBorder;
    myText = kCaptionNormal;
    isPressed = true;
    UpdateMe();
    emit Pressed();
    emit TogglePress();
}

void GUIButton::ResizeTo(int width, int height, int left, int top)
{
    if (left != -1)
        move(left, y());
    if (top != -1)
        move(x(), top);
    resize(width, height);
    makeIconArea(width, height);
}

void GUIButton::Unpress(bool raiseEvents)
{
    if (!Toggles || !isPressed)
        return;
    myFace = ColorFace;
    myBorder = ColorBorder;
    myText = kCaptionNormal;
    iconState = 0;
    isPressed = false;
    UpdateMe();
    if (raiseEvents) {
        emit Unpressed();
        emit ToggleUnpress();
    }
}

bool GUIButton::MouseIsInfo(int x, int y) const
{
    const int W = width(), H = height();
    return x > W - 20 && x < W - 5 && y > H - 20 && y < H - 5 && showInfo && !isMinimized;
}

// --- mouse -----------------------------------------------------------------------

void GUIButton::mousePressEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    // A contextual click: the right button, or the left one with Ctrl held.
    const bool contextual = e->button() == Qt::RightButton
        || (e->button() == Qt::LeftButton && e->modifiers().testFlag(Qt::ControlModifier));
    pressAccepted = onMouseDown(pt.x(), pt.y(), contextual);
    e->accept();
}

void GUIButton::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (e->buttons() == Qt::NoButton)
        onMouseMove(pt.x(), pt.y());
    else if (pressAccepted)
        onMouseDrag(pt.x(), pt.y());
    e->accept();
}

void GUIButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pt = e->position().toPoint();
    if (pressAccepted) {
        pressAccepted = false;
        onMouseUp(pt.x(), pt.y());
    }
    e->accept();
}

void GUIButton::enterEvent(QEnterEvent*)
{
    onMouseEnter();
}

void GUIButton::leaveEvent(QEvent*)
{
    onMouseExit();
}

void GUIButton::onMouseEnter()
{
    if (isEnabled()) {
        isInInfo = false;
        if (!Toggles) {
            iconState = 1;
            myFace = ColorFaceOver;
            myBorder = ColorBorderOver;
        } else if (!isPressed) {
            myFace = ColorFaceOver;
            myBorder = ColorBorderOver;
        }
        myText = kCaptionOver;
        UpdateMe();
    }
    setToolTip(showCaption ? Help : Caption);
    emit MouseEnter();
}

void GUIButton::onMouseExit()
{
    if (!isEnabled())
        return;
    isInInfo = false;
    if ((!Toggles || !isPressed) && myFace != ColorFace) {
        myFace = ColorFace;
        myBorder = ColorBorder;
    }
    if (!Toggles)
        iconState = 0;
    UpdateMe();
}

void GUIButton::onMouseMove(int x, int y)
{
    if (x == moveX && y == moveY)
        return;
    if (isEnabled()) {
        const bool info = MouseIsInfo(x, y);
        if (info != isInInfo) {
            isInInfo = info;
            if (info) {
                iconState = 0;
            } else {
                myFace = ColorFaceOver;
                myBorder = ColorBorderOver;
                iconState = 1;
            }
            UpdateMe();
        }
    }
    moveX = x;
    moveY = y;
    emit MouseMove();
}

bool GUIButton::onMouseDown(int x, int y, bool contextual)
{
    if (!isEnabled()) {
        moveX = x;
        moveY = y;
        return false;
    }
    isMouseDown = true;
    myText = kCaptionDown;
    if (Toggles) {
        if (!isPressed) {
            myFace = ColorTogglePressed;
            myBorder = ColorToggleBorder;
            isPressed = true;
            iconState = 2;
            UpdateMe();
            emit TogglePress();
            return false;
        }
        if (contextual) {
            myFace = ColorTogglePressed;
            myBorder = ColorToggleBorder;
            myText = kCaptionNormal;
            iconState = 2;
            bool accept = false;
            emit ActionContextualClik(&accept);
            return accept;
        }
        iconState = 0;
        isPressed = false;
        myFace = ColorFace;
        myBorder = ColorBorder;
        UpdateMe();
        emit ToggleUnpress();
        return false;
    }
    if (isInInfo) {
        myFace = ColorFaceOver;
        myBorder = ColorBorderOver;
        iconState = 0;
        UpdateMe();
        return true;
    }
    if (contextual) {
        bool accept = false;
        emit ActionContextualClik(&accept);
        return accept;
    }
    myFace = ColorFaceDown;
    myBorder = ColorBorderDown;
    iconState = 2;
    UpdateMe();
    return true;
}

void GUIButton::onMouseDrag(int x, int y)
{
    if (x == moveX && y == moveY)
        return;
    if (inside(x, y)) {
        if (myFace != ColorFace) {
            myFace = ColorFaceDown;
            myBorder = ColorBorderDown;
            myText = isInInfo ? kCaptionDisabled : kCaptionDown;
            UpdateMe();
        }
    } else if (myFace != ColorDisabledFace) {
        myFace = ColorDisabledFace;
        myBorder = ColorDisabledBorder;
        myText = kCaptionDisabled;
        UpdateMe();
    }
    moveX = x;
    moveY = y;
}

void GUIButton::onMouseUp(int x, int y)
{
    isMouseDown = false;
    if (!Toggles)
        myText = kCaptionNormal;
    if (isInInfo) {
        UpdateMe();
        emit ActionHelp();
    } else if (inside(x, y)) {
        myFace = ColorFaceOver;
        myBorder = ColorBorderOver;
        iconState = 1;
        UpdateMe();
        emit Action();
    } else {
        myFace = ColorFace;
        myBorder = ColorBorder;
        iconState = 0;
        UpdateMe();
    }
}
