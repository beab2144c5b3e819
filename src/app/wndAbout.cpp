#include "app/wndAbout.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/SingleWindow.h"
#include "controls/platform/WindowExtensions.h"
#include "controls/plates/yellowBar.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

wndAbout::wndAbout()
{
    Layout();
    CreateControls();
    Event_Open();
}

void wndAbout::Layout()
{
    setObjectName(QStringLiteral("wndAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Über Zelvo digital"));
    setFixedSize(506, 406);
    WindowExtensions::centreOnScreen(this);
}

void wndAbout::CreateControls()
{
    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setInterval(50);
    connect(tmrClose, &QTimer::timeout, this, &wndAbout::tmrClose_Action);

    loadBar = new yellowBar(this);
    loadBar->setObjectName(QStringLiteral("loadBar"));
    loadBar->setGeometry(22, 326, 461, 6);
    loadBar->setFocusPolicy(Qt::NoFocus);
    loadBar->open();
}

void wndAbout::Event_Open()
{
    backdrop = AppPictures::get(QStringLiteral("abt_d"));
    loadBar->setValue(1);
}

void wndAbout::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backdrop.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, backdrop);
}

void wndAbout::mousePressEvent(QMouseEvent* e)
{
    e->ignore();
    // The first click starts the fade; later ones leave it running as it is.
    if (!tmrClose->isActive())
        tmrClose->start();
}

void wndAbout::tmrClose_Action()
{
    if (!WindowExtensions::fadeStep(this, alphaW))
        return;
    tmrClose->stop();
    close();
}

void wndAbout::closeEvent(QCloseEvent* e)
{
    tmrClose->stop();
    keep_.forget();
    e->accept();
}

class wndAbout* wndAbout()
{
    return SingleWindow<class wndAbout>::shared().make();
}

class wndAbout* existingAbout()
{
    return SingleWindow<class wndAbout>::shared().current();
}
