#include "app/wndInit.h"

#include "app/App.h"
#include "app/wndTools.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/SingleWindow.h"
#include "controls/platform/WindowExtensions.h"
#include "controls/plates/yellowBar.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "engine/AppFolders.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

wndInit::wndInit()
{
    Layout();
    CreateControls();
    Event_Open();
    StaticText1_Open();
}

void wndInit::Layout()
{
    setObjectName(QStringLiteral("wndInit"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The start-up window carries none of the shared shortcuts: no tool opens
    // before the collections are known.
    setProperty("zelvoNoShortcuts", true);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Startet..."));
    setFixedSize(506, 406);
    WindowExtensions::centreOnScreen(this);
}

void wndInit::CreateControls()
{
    loadBar = new yellowBar(this);
    loadBar->setObjectName(QStringLiteral("loadBar"));
    loadBar->setGeometry(22, 326, 461, 6);
    loadBar->setFocusPolicy(Qt::NoFocus);
    loadBar->open();

    tmrInit = new QTimer(this);
    tmrInit->setObjectName(QStringLiteral("tmrInit"));
    tmrInit->setSingleShot(true);
    tmrInit->setInterval(200);
    connect(tmrInit, &QTimer::timeout, this, &wndInit::tmrInit_Action);

    tmrReadyToWork = new QTimer(this);
    tmrReadyToWork->setObjectName(QStringLiteral("tmrReadyToWork"));
    tmrReadyToWork->setInterval(5000);
    connect(tmrReadyToWork, &QTimer::timeout, this, &wndInit::tmrReadyToWork_Action);

    tmrClose = new QTimer(this);
    tmrClose->setObjectName(QStringLiteral("tmrClose"));
    tmrClose->setInterval(50);
    connect(tmrClose, &QTimer::timeout, this, &wndInit::tmrClose_Action);

    StaticText1 = new QLabel(QStringLiteral("Untitled"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(371, 300, 125, 15);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText1->setFont(uiFont(10));
    QPalette pal = StaticText1->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    StaticText1->setPalette(pal);

    tmrInit->start();
}

void wndInit::Event_Open()
{
    backdrop = AppPictures::get(QStringLiteral("abt_d"));
    loadBar->hide();
    CSFiles::readyToWork = false;
}

void wndInit::StaticText1_Open()
{
    StaticText1->setText(QStringLiteral("Version ") + App::LongVersion());
}

void wndInit::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (backdrop.isNull())
        p.fillRect(rect(), Qt::black);
    else
        p.drawImage(0, 0, backdrop);
}

void wndInit::tmrInit_Action()
{
    const QString appFolder = AppFolders::applicationFolder();
    if (appFolder.isEmpty()) {
        App()->showMessage(QStringLiteral("I am quitting man; I'm sick and I need to sleep!"));
        App()->Quit(0);
        return;
    }
    CSFiles::CSystemsFolder = AppFolders::colorSystemsFolder();
    CSFiles::readyToWork = false;

    loadBar->setValue(0);
    loadBar->show();
    yellowBar* bar = loadBar;
    CSFiles::ScanAllSystemsWithProgress(CSFiles::CSystemsFolder, [bar](double v) { bar->setValue(v); });

    tmrReadyToWork->start();

    // "Color Sets" beside "Color Systems"; an existing file or folder of that
    // name stays as it is, and a failure goes unreported.
    const QString sets = QFileInfo(CSFiles::CSystemsFolder).absolutePath() + QStringLiteral("/Color Sets");
    if (!QFileInfo::exists(sets))
        QDir().mkpath(sets);

    CSFiles::readyToWork = true;
}

void wndInit::tmrReadyToWork_Action()
{
    if (!CSFiles::readyToWork)
        return;
    tmrReadyToWork->stop();
    startFade();
}

void wndInit::startFade()
{
    // A fade under way goes on from where it is.
    if (!tmrClose->isActive() && !faded)
        tmrClose->start();
}

void wndInit::mousePressEvent(QMouseEvent* e)
{
    e->ignore();
    if (!CSFiles::readyToWork)
        return;
    tmrReadyToWork->stop();
    startFade();
}

void wndInit::tmrClose_Action()
{
    if (!WindowExtensions::fadeStep(this, alphaW))
        return;
    tmrClose->stop();
    faded = true;
    wndTools()->show();
    close();
}

void wndInit::closeEvent(QCloseEvent* e)
{
    if (faded || App()->isQuitting()) {
        e->accept();
        tmrInit->stop();
        tmrReadyToWork->stop();
        tmrClose->stop();
        keep_.forget();
        return;
    }
    // Closed before the palette is there: the program would be left without
    // a window. Before the scan the close is ignored; after it, it starts the
    // fade like a click.
    e->ignore();
    if (CSFiles::readyToWork) {
        tmrReadyToWork->stop();
        startFade();
    }
}

class wndInit* wndInit()
{
    return SingleWindow<class wndInit>::shared().make();
}

class wndInit* existingInit()
{
    return SingleWindow<class wndInit>::shared().current();
}
