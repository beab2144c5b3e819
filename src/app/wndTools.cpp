#include "app/wndTools.h"

#include "app/App.h"
#include "app/MakerWeb.h"
#include "app/PalettePrefs.h"
#include "app/ToolsActions.h"
#include "app/mnuTools.h"
#include "controls/buttons/ActionLabel.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/platform/SingleWindow.h"
#include "controls/buttons/roundButton.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using ObjectExtends::rgb;

namespace {

const char* const kFamilies[10] = {"val", "nxt", "har", "clr", "pip", "clm", "ln1", "ln4", "ln2", "ln3"};
} // namespace

// --- tool buttons -------------------------------------------------------------

toolsButtons::toolsButtons(int index, QWidget* parent)
    : GUIButton(parent)
    , Index(index)
{
    setObjectName(QStringLiteral("toolsButtons%1").arg(index));
    const QString family = QString::fromLatin1(kFamilies[index]);
    useIconFamily(family);
}

// --- logo canvas --------------------------------------------------------------

LogoCanvas::LogoCanvas(QWidget* parent)
    : QWidget(parent)
{
}

void LogoCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!Backdrop.isNull())
        p.drawImage(0, 0, Backdrop);
}

void LogoCanvas::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit MouseDown(int(e->position().x()), int(e->position().y()));
    // The press is not taken: no release follows for the canvas.
    e->ignore();
}

// --- the palette --------------------------------------------------------------

QString wndTools::caption(int index)
{
    static const char* const captions[10] = {"Farbwerte", "Nächste Farbe", "Farbharmonie", "Farbauswahl",
                                             "Farbpipette", "Farbsets", "Pivandor", "Farbtonsuche",
                                             "Musterservice", "News + Updates"};
    return index >= 0 && index < 10 ? QString::fromUtf8(captions[index]) : QString();
}

QString wndTools::helpText(int index)
{
    // The umlauts are whole (precomposed) letters: a base letter followed by
    // a loose combining diaeresis, or a second diaeresis on a whole "Ü",
    // shows as a stray or doubled accent in many fonts.
    switch (index) {
    case 0: return QStringLiteral("Die wichtigsten Farbwerte auf einen Blick");
    case 1: return QStringLiteral("Farbtonvergleiche zwischen allen Farbmodellen und -systemen");
    case 2: return QStringLiteral("Überzeugende Farbharmonien für alle Farbsysteme");
    case 3: return QStringLiteral("Wählen Sie bestimmte Bereiche innerhalb eines Farbsystems");
    case 4: return QStringLiteral("Ermitteln Sie Farbtöne in beliebigen Programmen!");
    case 5: return QStringLiteral("Speichern Sie eigene Farbkombinationen!");
    default: return ToolsActions::webAddress(index);
    }
}

wndTools::wndTools()
{
    Layout();
    CreateControls();
    Event_Open();
}

void wndTools::Layout()
{
    setObjectName(QStringLiteral("wndTools"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Floats above the windows of all applications; close box only.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Zelvo digital"));
    setAutoFillBackground(false);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setWindowSize(161, 483);
}

void wndTools::setWindowSize(int w, int h)
{
    setFixedSize(w, h);
}

void wndTools::CreateControls()
{
    for (int i = 0; i < 10; ++i) {
        auto* b = new ::toolsButtons(i, this);
        b->setGeometry(3, 3 + 43 * i, 155, 40);
        b->Caption = caption(i);
        b->Help = helpText(i);
        b->showInfo = i < 6;
        b->showIcon = true;
        b->Toggles = false;
        b->ButtonBorder = true;
        b->CornerSize = 7;
        b->iconX = 2;
        b->iconY = 2;
        b->captionX = 3;
        b->iconBorder = false;
        b->Default = false;
        b->ColorFace = rgb(0x000000);
        b->ColorBorder = rgb(0x262626);
        b->ColorFaceOver = rgb(0x414141);
        b->ColorBorderOver = rgb(0x7F7F7F);
        b->ColorFaceDown = rgb(0x252525);
        b->ColorBorderDown = rgb(0x656565);
        b->ColorTogglePressed = rgb(0x252525);
        b->ColorToggleBorder = rgb(0x656565);
        b->ColorDisabledFace = rgb(0x595959);
        b->ColorDisabledBorder = rgb(0x3F3F3F);
        b->ColorIconBorder = rgb(0x262626);
        b->ColorIconBorderToggle = rgb(0x656565);
        b->setFocusPolicy(Qt::NoFocus);
        toolsButtons[size_t(i)] = b;
        connect(b, &GUIButton::Action, this, [this, i] { toolsButtons_Action(i); });
        connect(b, &GUIButton::ActionHelp, this, [this, i] { toolsButtons_ActionHelp(i); });
        b->open();
    }

    auto makeLabel = [this](const QString& text, int y, int w) {
        auto* l = new ActionLabel(text, this);
        l->setGeometry(8, y, w, 14);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFont(uiFont(10));
        l->TextNormal = rgb(0xBDBDBD);
        l->TextOver = rgb(0xFFFFFF);
        l->TextDown = rgb(0xCCCCCC);
        l->setTextColor(rgb(0xBFBFBF));
        return l;
    };
    lblHelp = makeLabel(QStringLiteral("Hilfe"), 451, 29);
    lblHelp->setObjectName(QStringLiteral("lblHelp"));
    lblContact = makeLabel(QStringLiteral("Kontakt"), 466, 49);
    lblContact->setObjectName(QStringLiteral("lblContact"));
    connect(lblHelp, &ActionLabel::Action, this, &wndTools::lblHelp_Action);
    connect(lblContact, &ActionLabel::Action, this, &wndTools::lblContact_Action);

    auto makeRound = [this](const char* name, int x, int y) {
        auto* r = new roundButton(this);
        r->setObjectName(QString::fromLatin1(name));
        r->setGeometry(x, y, 14, 14);
        r->Toggles = false;
        r->isDown = false;
        r->captionColor = rgb(0x000000);
        return r;
    };
    btnLeftRight = makeRound("btnLeftRight", 20, 433);
    btnUpDown = makeRound("btnUpDown", 6, 433);
    connect(btnLeftRight, &roundButton::Init, this, &wndTools::btnLeftRight_Init);
    connect(btnUpDown, &roundButton::Init, this, &wndTools::btnUpDown_Init);
    btnLeftRight->open();
    btnUpDown->open();
    connect(btnLeftRight, &roundButton::Action, this, &wndTools::btnLeftRight_Action);
    connect(btnUpDown, &roundButton::Action, this, &wndTools::btnUpDown_Action);

    cvKorvaneLogo = new LogoCanvas(this);
    cvKorvaneLogo->setObjectName(QStringLiteral("cvKorvaneLogo"));
    cvKorvaneLogo->setGeometry(62, 442, 80, 30);
    connect(cvKorvaneLogo, &LogoCanvas::MouseDown, this, &wndTools::cvKorvaneLogo_MouseDown);
    cvKorvaneLogo_Open();

    // The context menu's mouse gestures reach the palette wherever they fall.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void wndTools::Event_Open()
{
    buttonState = 0;
    gState = 0;
    const PalettePrefs::State saved = PalettePrefs::read();
    gState = saved.gState;
    buttonState = saved.buttonState;

    setWindowTitle(QStringLiteral("Zelvo digital"));
    bWidth = 155;
    // No menu bar of its own: the shared menus' shortcuts work from here.
    App()->installShortcuts(this);

    WHwhs[0] = width();
    WHwhs[1] = height();
    WHwhs[2] = minHeight;
    WHwhs[3] = maxHeight;

    const bool narrow = buttonState == 1;
    if (gState == 1)
        btnUpDown->Push();
    if (narrow)
        btnLeftRight->Push(); // does nothing while collapsed
}

void wndTools::Event_EnableMenuItems()
{
    for (QAction* a : {ToolsAbout(), ToolsColval(), ToolsRangeSelector()})
        if (a)
            a->setEnabled(true);
}

void wndTools::toolsButtons_ActionHelp(int index)
{
    ToolsActions::ToolHelp(index);
}

void wndTools::toolsButtons_Action(int index)
{
    ToolsActions::ToolAction(index);
}

void wndTools::lblHelp_Action(bool* accept)
{
    AppRelated::ShowHelp(QStringLiteral("index.htm"));
    if (accept)
        *accept = false;
}

void wndTools::lblContact_Action(bool* accept)
{
    AppRelated::ShowHelp(QStringLiteral("impressum.htm"));
    if (accept)
        *accept = false;
}

void wndTools::setGlyph(roundButton* button, const char* glyph)
{
    const QImage mask = AppPictures::get(QString::fromLatin1(glyph));
    button->upMask = mask;
    button->downMask = mask;
    if (button->isOpen())
        button->DrawMe();
}

void wndTools::btnLeftRight_Init()
{
    btnLeftRight->shapeForm = 1;
    setGlyph(btnLeftRight, "mask_right");
}

void wndTools::btnUpDown_Init()
{
    btnUpDown->shapeForm = 1;
    setGlyph(btnUpDown, "mask_angleup");
    btnUpDown->upCaption = QStringLiteral("up");
}

void wndTools::btnLeftRight_Action()
{
    if (gState != 0)
        return;
    if (width() == minWidth) {
        setWindowSize(maxWidth, height());
        setWindowTitle(QStringLiteral("Zelvo digital"));
        setGlyph(btnLeftRight, "mask_right");
        buttonState = 0;
    } else {
        setWindowSize(minWidth, height());
        setWindowTitle(QStringLiteral("Zelvo"));
        setGlyph(btnLeftRight, "mask_left");
        buttonState = 1;
    }
    ToggleButtons();
}

void wndTools::ToggleButtons()
{
    bWidth = buttonState != 0 ? 40 : 155;
    for (int i = 0; i < 10; ++i) {
        GUIButton* b = toolsButtons[size_t(i)];
        b->ResizeTo(bWidth, b->height(), b->x(), b->y());
        b->showInfo = bWidth > 40 && i < 6;
        b->UpdateMe();
    }
}

void wndTools::btnUpDown_Action()
{
    if (btnUpDown->upCaption == QLatin1String("down")) {
        setGlyph(btnUpDown, "mask_angleup");
        btnUpDown->upCaption = QStringLiteral("up");
        gState = 0;
    } else {
        setGlyph(btnUpDown, "mask_angledown");
        btnUpDown->upCaption = QStringLiteral("down");
        gState = 1;
    }
    ChangeWindowState();
}

void wndTools::ChangeWindowState()
{
    if (gState == 0) {
        minHeight = WHwhs[2];
        maxHeight = WHwhs[3];
        setWindowSize(WHwhs[0], WHwhs[1]);
        setWindowTitle(bWidth == 40 ? QStringLiteral("Zelvo") : QStringLiteral("Zelvo digital"));
        // The restored column decides the narrow state, so that the next start
        // opens the palette as it is now.
        buttonState = bWidth == 40 ? 1 : 0;
        setGlyph(btnLeftRight, buttonState == 1 ? "mask_left" : "mask_right");
        MaximizeButtons();
        btnUpDown->move(6, 433);
        update();
    } else if (gState == 1) {
        WHwhs[0] = width();
        WHwhs[1] = height();
        WHwhs[2] = minHeight;
        WHwhs[3] = maxHeight;
        minHeight = 24;
        setWindowSize(width(), 24);
        setWindowTitle(QStringLiteral("Zelvo digital"));
        setWindowSize(242, 24);
        MinimizeButtons();
        btnUpDown->move(224, 4);
        update();
    }
}

void wndTools::MinimizeButtons()
{
    for (int i = 0; i < 10; ++i) {
        GUIButton* b = toolsButtons[size_t(i)];
        b->ResizeTo(20, 20, 2 + 22 * i, 2);
        b->UpdateMe();
    }
}

void wndTools::MaximizeButtons()
{
    for (int i = 0; i < 10; ++i) {
        GUIButton* b = toolsButtons[size_t(i)];
        b->ResizeTo(bWidth, 40, 3, 3 + 43 * i);
        b->showInfo = bWidth > 40 && i < 6;
        b->UpdateMe();
    }
}

void wndTools::cvKorvaneLogo_Open()
{
    cvKorvaneLogo->Backdrop = AppPictures::get(QStringLiteral("zbld"));
    cvKorvaneLogo->update();
}

void wndTools::cvKorvaneLogo_MouseDown(int, int)
{
    Platform::openUrl(QUrl(MakerWeb::homePage()));
}

void wndTools::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int W = width();
    const int H = height();
    p.fillRect(0, 0, W, H, Qt::black);
    if (gState == 0)
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int n = 10; n >= 0; --n) {
        const int y = H - n;
        const int c1 = int(6.5 * n);
        p.setPen(QColor(c1, c1, c1));
        p.drawLine(0, y, W, y);
        const int c2 = int(7.4 * n);
        p.setPen(QColor(c2, c2, c2));
        for (int x0 = 2; x0 <= W - 30; x0 += 22)
            p.drawLine(x0 + n / 3, y, x0 + 20 - (2 * n) / 3, y);
    }
}

bool wndTools::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(e);
        // The right button only opens the context menu (through the context
        // menu event that follows); the buttons below never see it.
        if (me->button() == Qt::RightButton)
            return true;
        const bool ctrl = (me->modifiers() | Platform::keyboardModifiers()) & Qt::ControlModifier;
        if (me->button() == Qt::LeftButton && ctrl) {
            if (e->type() == QEvent::MouseButtonPress)
                ShowContextMenu(me->globalPosition().toPoint());
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, e);
}

void wndTools::contextMenuEvent(QContextMenuEvent* e)
{
    ShowContextMenu(e->globalPos());
    e->accept();
}

void wndTools::ShowContextMenu(const QPoint& globalPos)
{
    if (!contextMenu) {
        contextMenu = new QMenu(this);
        contextMenu->setObjectName(QStringLiteral("PaletteContextMenu"));
    }
    // The menus of the tools menu bar itself, so that the menu follows the bar.
    contextMenu->clear();
    if (class mnuTools* bar = App()->MenuBar) {
        for (QAction* a : bar->actions())
            if (a->menu())
                contextMenu->addMenu(a->menu());
    }
    Event_EnableMenuItems();
    contextMenu->popup(globalPos);
}

void wndTools::closeEvent(QCloseEvent* e)
{
    e->accept();
    if (closing)
        return;
    closing = true;
    keep_.forget();
    PalettePrefs::write({gState, buttonState});
    App()->Quit(0);
}

class wndTools* wndTools()
{
    return SingleWindow<class wndTools>::shared().make();
}

class wndTools* existingTools()
{
    return SingleWindow<class wndTools>::shared().current();
}
