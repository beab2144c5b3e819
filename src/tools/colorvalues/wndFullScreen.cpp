#include "tools/colorvalues/wndFullScreen.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/Platform.h"
#include "controls/platform/SingleWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace {
SingleWindow<class wndFullScreen>& one()
{
    static SingleWindow<class wndFullScreen> w;
    return w;
}

QRect availableArea()
{
    if (QScreen* s = QGuiApplication::primaryScreen())
        return s->availableGeometry();
    return QRect(QPoint(0, 0), Platform::screenSize());
}
} // namespace

wndFullScreen::wndFullScreen()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("wndFullScreen"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(120, 120);
    setMaximumSize(32000, 32000);
    resize(600, 380);
    const QSize screen = Platform::screenSize();
    move((screen.width() - 600) / 2, (screen.height() - 380) / 2);

    btnBigSmall = new GUIButton(this);
    btnBigSmall->setObjectName(QStringLiteral("btnBigSmall"));
    btnBigSmall->useToolLook(QStringLiteral("ful"), QString());
    btnBigSmall->ColorBorder = ObjectExtends::rgb(0x656565);
    btnBigSmall->Toggles = false;
    btnBigSmall->setGeometry(565, 345, 32, 32);
    connect(btnBigSmall, &GUIButton::Action, this, &wndFullScreen::btnBigSmall_Action);

    // Escape closes the window whichever window of the program has the focus.
    qApp->installEventFilter(this);
    one().set(this);
}

wndFullScreen::~wndFullScreen()
{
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
        setMaximumSize(area.size());
        btnBigSmall->useIconFamily(QStringLiteral("scr"));
    } else {
        resize(420, 390);
        const QSize screen = Platform::screenSize();
        move(qRound((screen.width() - 420) / 2.0), qRound((screen.height() - 390) / 2.0));
        btnBigSmall->useIconFamily(QStringLiteral("ful"));
    }
    btnBigSmall->UpdateMe();
}

bool wndFullScreen::eventFilter(QObject* watched, QEvent* event)
{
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

void wndFullScreen::closeEvent(QCloseEvent* e)
{
    AppRelated::FullscreenOnAir = false;
    qApp->removeEventFilter(this);
    QWidget::closeEvent(e);
}

class wndFullScreen* wndFullScreen()
{
    return one().get([] {
        auto* w = new class wndFullScreen();
        w->Event_Open();
        return w;
    });
}
