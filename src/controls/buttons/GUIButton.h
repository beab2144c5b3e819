#pragma once
// The owner-drawn picture button of every tool window: a rounded, shaded face
// with an optional icon chosen by state, a bold caption, an information corner
// and a border. A push button acts on release inside; with Toggles it stays
// pressed until clicked again or released by its owner. At 24 by 24 pixels or
// less it switches to a small form in which the icon fills the button.
//
// The button "opens" on its first show (or when open() is called): owners set
// its properties and icons before, or in a handler of Open.
#include "controls/platform/HearsMouseWhenDisabled.h"
#include "controls/platform/OffscreenCanvas.h"
#include "data/ObjectExtends.h"

#include <QImage>

class GUIButton : public OffscreenCanvas<HearsMouseWhenDisabled<QWidget>> {
    Q_OBJECT
public:
    explicit GUIButton(QWidget* parent = nullptr);

    // --- public properties (set by the layouts and owners) ---
    QString Caption;
    QString Help;
    QImage mIconD; // icon of the pressed state (alpha is its mask)
    QImage mIconU; // icon of the normal state
    QImage mIconO; // icon of the mouse-over state
    // Icon of a disabled button, in every state: the artwork alone, greyed, so
    // that the disabled face shows around it (an icon that fills the face
    // would hide it). Without it a disabled button shows its state's icon.
    QImage mIconX;
    bool showInfo = true;
    bool Toggles = false;
    bool iconBorder = true;
    int iconX = 4;
    int iconY = 4;
    bool ButtonBorder = true;
    QColor ColorTogglePressed = ObjectExtends::rgb(0xC1C5CE);
    QColor ColorFace = ObjectExtends::rgb(0xDDDBE0);
    QColor ColorBorder = ObjectExtends::rgb(0xA4A6AA);
    QColor ColorDisabledFace = ObjectExtends::rgb(0xD8D8D8);
    QColor ColorIconBorder = ObjectExtends::rgb(0xA4A6AA);
    QColor ColorFaceDown = ObjectExtends::rgb(0x3D4A63);
    QColor ColorBorderDown = ObjectExtends::rgb(0x3D4A63);
    QColor ColorFaceOver = ObjectExtends::rgb(0xD3D4D5);
    QColor ColorBorderOver = ObjectExtends::rgb(0xDDDBE0);
    QColor ColorToggleBorder = ObjectExtends::rgb(0xA4A6AA);
    QColor ColorDisabledBorder = ObjectExtends::rgb(0xD8D8D8);
    QColor ColorIconBorderToggle = ObjectExtends::rgb(0xC1C5CE);
    int CornerSize = 7;
    bool showIcon = true;
    int captionX = 3;
    bool Default = false;

    // The layouts' dark palette, shared by every window of the program.
    void useDarkPalette();
    // The icons of a picture family of the store (name_u, name_o, name_d and
    // the disabled name_x). The normal icon is taken at once; the others when
    // their look is first shown (until then their members stay null).
    void useIconFamily(const QString& family);
    // A tool window's picture button: the family's icons, the dark palette, an
    // icon inset by `inset` without its own border, no information corner, the
    // caption as help, and no keyboard focus.
    void useToolLook(const QString& family, const QString& caption, int inset = 2);

    // Opening: raises Open, makes the pictures and draws the first face. Runs
    // once, through open(); the first show calls it when the owner has not.
    void Event_Open() override;

    void Disable();
    void Enable();
    void HideInfo();
    void MoveTo(int x, int y);
    void Press(bool raiseEvent);
    void Push();
    void PushToggle();
    void ResizeTo(int width, int height, int left = -1, int top = -1);
    void Unpress(bool raiseEvents);
    virtual void UpdateMe();

    // --- state, read-only for owners and tests ---
    int IconState() const { return iconState; }
    bool IsPressed() const { return isPressed; }
    bool IsMinimized() const { return isMinimized; }
    bool IsInInfo() const { return isInInfo; }
    bool ShowsCaption() const { return showCaption; }
    QColor FaceColour() const { return myFace; }
    QColor BorderColour() const { return myBorder; }
    QColor CaptionColour() const { return myText; }
    QSize IconAreaSize() const { return iIcon.isNull() ? QSize() : iIcon.size(); }

signals:
    void Action();
    void ActionHelp();
    void MouseEnter();
    void Open();
    void Pressed();
    void TogglePress();
    void ToggleUnpress();
    void Unpressed();
    // A contextual click; a handler sets *accept to true to receive the drag
    // and the release of this press. Unhandled counts as false.
    void ActionContextualClik(bool* accept);
    void MouseMove();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    bool onMouseDown(int x, int y, bool contextual);
    void onMouseDrag(int x, int y);
    void onMouseMove(int x, int y);
    void onMouseUp(int x, int y);
    void onMouseEnter();
    void onMouseExit();
    bool MouseIsInfo(int x, int y) const;
    void UpdateIcon();
    // The family's icon of that look for an empty slot, taken now.
    const QImage& familyIcon(QImage& slot, const char* look);
    void makeIconArea(int w, int h);
    bool inside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }

    int formHeight = 0;
    int formWidth = 0;
    int iconState = 0;
    QString iconFamily; // the picture family of useIconFamily, if any
    QImage iIcon;     // icon area
    QImage iIconMask; // its grey mask
    bool isInInfo = false;
    bool isMinimized = false;
    bool isMouseDown = false;
    bool isPressed = false;
    QImage iText; // the letter i, alpha from mask_i
    double justifiedY = 0;
    QImage littleInfo;
    QImage littleInfoMask;
    int mX = 0;
    int mY = 0;
    QColor myBorder = Qt::black;
    QColor myFace = Qt::black;
    QImage myPicture;
    QImage myMask;
    QColor myText = Qt::black;
    bool showCaption = false;
    int moveX = 0;
    int moveY = 0;

    bool pressAccepted = false; // the framework delivers drag and release only then
};
