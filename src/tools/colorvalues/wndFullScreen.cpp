/*
 * Shows one colour as a plain window that paints its whole area in backColor_. The constructor
 * builds a 600 by 380 window centred on screen with one toggle button. It also installs an event
 * filter on the whole application, so Escape closes the window from anywhere; Event_Close removes
 * that filter again. btnBigSmall_Action flips State between filling the primary screen's available
 * area and a centred 420 by 390 window, and swaps the button's icon family to match.
 * AppRelated::FullscreenOnAir is set on open and cleared on close and in the destructor.
 */
#include "tools/colorvalues/wndFullScreen.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/Platform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
// The primary screen's available geometry. With no screen at all, it falls back to a rectangle at
// the origin of the platform's screen size.
QRect availableArea()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRect(QPoint(0, 0), Platform::screenSize());
}
} // namespace

wndFullScreen::wndFullScreen()
{
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint);
    setObjectName(QStringLiteral("wndFullScreen"));
    setMinimumSize(120, 120);
    setMaximumSize(32000, 32000);
    resize(600, 380);
    centreOnScreen();

    btnBigSmall = new GUIButton(this);
    btnBigSmall->setObjectName(QStringLiteral("btnBigSmall"));
    btnBigSmall->useToolLook(QStringLiteral("ful"), QString());
    btnBigSmall->ColorBorder = ObjectExtends::rgb(0x656565);
    btnBigSmall->Toggles = false;
    // Placed 3 pixels in from the right and bottom of the 600 by 380 start size (565 + 32 = 597);
    // resizeEvent keeps it there on every later size.
    btnBigSmall->setGeometry(565, 345, 32, 32);
    connect(btnBigSmall, &GUIButton::Action, this, &wndFullScreen::btnBigSmall_Action);

    // Escape closes the window whichever window of the program has the focus.
    qApp->installEventFilter(this);
}

wndFullScreen::~wndFullScreen()
{
    // Cleared here as well, so the flag is false once the window is gone, whether or not
    // Event_Close ran.
    AppRelated::FullscreenOnAir = false;
}

void wndFullScreen::Event_Open()
{
    AppRelated::SetWin32Fonts(this);
    AppRelated::FullscreenOnAir = true;
}

void wndFullScreen::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
}

void wndFullScreen::btnBigSmall_Action()
{
    State = !State;
    if (State) {
        const QRect area = availableArea();
        setGeometry(area);
        // Caps the size at the available area, so the window cannot be resized beyond the screen
        // while it is big.
        setMaximumSize(area.size());
        btnBigSmall->useIconFamily(QStringLiteral("scr"));
    } else {
        resize(420, 390);
        centreOnScreen();
        btnBigSmall->useIconFamily(QStringLiteral("ful"));
    }
    btnBigSmall->UpdateMe();
}

bool wndFullScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on qApp, so this sees key presses for every object of the program; returning
    // true consumes the Escape, and no other widget receives it.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void wndFullScreen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), backColor_);
}

void wndFullScreen::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The button keeps 3 pixels from the right and bottom edges.
    btnBigSmall->move(width() - 35, height() - 35);
}

void wndFullScreen::Event_Close()
{
    AppRelated::FullscreenOnAir = false;
    // Without this, the filter on qApp would keep closing this window on every Escape after it is
    // closed.
    qApp->removeEventFilter(this);
}

// `class` is needed because this function has the same name as the type it returns. It hands back
// the single instance kept by ToolWindowOf.
class wndFullScreen* wndFullScreen()
{
    return ToolWindowOf<QWidget>::single<class wndFullScreen>();
}
