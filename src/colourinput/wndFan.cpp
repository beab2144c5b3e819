#include "colourinput/wndFan.h"

#include "colourinput/ColorInputPanel.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/pipette/wndSelfPipette.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "controls/platform/OffscreenCanvas.h"
#include "controls/platform/Platform.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/buttons/roundButton.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "engine/AppFolders.h"
#include "engine/NumberFormat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 305;

// Shows a picture as its backdrop, at its own size from the top left corner.
class PictureCanvas : public OffscreenCanvas<QWidget> {
public:
    using OffscreenCanvas<QWidget>::OffscreenCanvas;
    void setBackdrop(const QImage& picture)
    {
        setCanvas(picture);
        present();
    }
};

QLabel* whiteLabel(QWidget* parent, Qt::Alignment align)
{
    auto* l = new QLabel(parent);
    l->setFont(uiFont(10));
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

// The locale's decimal separator: the second character of 1.1 as "0.0".
int browseStep()
{
    const Qt::KeyboardModifiers m = Platform::keyboardModifiers();
    const bool shift = m & Qt::ShiftModifier;
    const bool alt = m & Qt::AltModifier;
    return shift && alt ? 20 : shift ? 10 : alt ? 5 : 1;
}

} // namespace

wndFan::wndFan(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowDoesNotAcceptFocus)
{
    theFan = std::make_unique<Fan>(&colours_);
    Layout();
    CreateControls();
}

wndFan::~wndFan() = default;

void wndFan::Layout()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QStringLiteral("Fan"));
    setFixedSize(kWidth, kHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
}

void wndFan::CreateControls()
{
    sysFan = new FanSelector::cvFanSelector(this);
    sysFan->setGeometry(0, 0, 320, 252);
    sysFan->ElasticTime = 80;
    sysFan->Background = Qt::black;

    const auto makeButton = [this](int left) {
        auto* b = new roundButton(this);
        b->setGeometry(left, 279, 20, 20);
        b->Toggles = false;
        b->captionColor = Qt::black;
        return b;
    };
    btnNext = makeButton(164);
    btnEnd = makeButton(185);
    btnFirst = makeButton(115);
    btnPrevious = makeButton(136);

    lblColorName = whiteLabel(this, Qt::AlignLeft);
    lblColorName->setGeometry(115, 256, 205, 18);
    cvLogo = new PictureCanvas(this);
    cvLogo->setGeometry(7, 257, 96, 43);
    lblPosition = whiteLabel(this, Qt::AlignHCenter);
    lblPosition->setGeometry(215, 279, 97, 20);

    connect(sysFan, &FanSelector::cvFanSelector::OverPetal, this, &wndFan::sysFan_OverPetal);
    connect(sysFan, &FanSelector::cvFanSelector::OverColor, this, &wndFan::sysFan_OverColor);
    connect(sysFan, &FanSelector::cvFanSelector::ColorClicked, this, &wndFan::sysFan_ColorClicked);
    connect(btnNext, &roundButton::Init, this, [this] { browserInit(btnNext, QStringLiteral("xright"), QStringLiteral("next")); });
    connect(btnEnd, &roundButton::Init, this, [this] { browserInit(btnEnd, QStringLiteral("xlast"), QStringLiteral("last")); });
    connect(btnFirst, &roundButton::Init, this, [this] { browserInit(btnFirst, QStringLiteral("xfirst"), QStringLiteral("first")); });
    connect(btnPrevious, &roundButton::Init, this,
            [this] { browserInit(btnPrevious, QStringLiteral("xleft"), QStringLiteral("prev")); });
    connect(btnNext, &roundButton::Action, this, &wndFan::btnNext_Action);
    connect(btnEnd, &roundButton::Action, this, &wndFan::btnEnd_Action);
    connect(btnFirst, &roundButton::Action, this, &wndFan::btnFirst_Action);
    connect(btnPrevious, &roundButton::Action, this, &wndFan::btnPrevious_Action);
    for (roundButton* b : {btnNext, btnEnd, btnFirst, btnPrevious})
        b->open();
}

void wndFan::browserInit(roundButton* button, const QString& picture, const QString& caption)
{
    button->shapeForm = 0;
    button->upMask = AppPictures::get(picture);
    button->downMask = button->upMask;
    button->upCaption = caption;
    button->downCaption = caption;
}

void wndFan::Init(const QString& name, const std::vector<EasyColor>& colours, int left, int top)
{
    move(left, top);
    // The window keeps its own copy: the owner may refill its array before it
    // asks for the new fan.
    colours_ = colours;
    theFan = std::make_unique<Fan>(&colours_);
    setWindowTitle(name + QStringLiteral(" Farbfächer"));
    sysName = name;
    CSFiles::ReadFan(sysName, *theFan);
    sysFan->Start(*theFan);
    EnableFanBrowsers();
    ShowFanPicture();
}

void wndFan::EnableFanBrowsers()
{
    // A fan of at most twelve strips (or none, when its file could not be
    // read) is first and last at once: nothing to browse.
    const bool last = theFan->isLast || theFan->crtRange >= theFan->LastStart();
    if (theFan->isFirst) {
        btnEnd->Disable();
        btnNext->Disable();
    } else {
        btnEnd->Enable();
        btnNext->Enable();
    }
    if (last) {
        btnFirst->Disable();
        btnPrevious->Disable();
    } else {
        btnFirst->Enable();
        btnPrevious->Enable();
    }
}

void wndFan::ShowFanPicture()
{
    infoPicture = QImage();
    // "Color Systems" beside the application, looked up like the fan file.
    const QString path = CSFiles::infoPicturePath(sysName, AppFolders::colorSystemsFolder());
    if (!path.isEmpty() && QFileInfo(path).isFile())
        infoPicture = QImage(path);
    if (infoPicture.isNull())
        infoPicture = AppPictures::get(QStringLiteral("fanb"));
    static_cast<PictureCanvas*>(cvLogo)->setBackdrop(infoPicture);
}

void wndFan::pageChanged()
{
    sysFan->ResetRanges(*theFan);
    EnableFanBrowsers();
}

void wndFan::btnNext_Action()
{
    theFan->ShiftLeft(browseStep());
    pageChanged();
}

void wndFan::btnEnd_Action()
{
    theFan->ShiftFirst();
    pageChanged();
}

void wndFan::btnFirst_Action()
{
    theFan->ShiftLast();
    pageChanged();
}

void wndFan::btnPrevious_Action()
{
    theFan->ShiftRight(browseStep());
    pageChanged();
}

void wndFan::sysFan_OverPetal(int petal)
{
    crtPetal = petal;
    if (petal == -1) {
        lblColorName->clear();
        lblPosition->clear();
        ovrIndex = -1;
        crtSysIndex = -1;
        return;
    }
    lblPosition->setText(QStringLiteral("Seite %1/%2").arg(theFan->crtRange + petal + 1).arg(theFan->Count + 1));
}

int wndFan::systemIndex(int chip) const
{
    if (chip < 0 || crtPetal < 0)
        return -1;
    const size_t strip = static_cast<size_t>(theFan->crtRange + crtPetal);
    if (strip >= theFan->Positions.size())
        return -1;
    const std::vector<int>& positions = theFan->Positions[strip].Positions;
    if (static_cast<size_t>(chip) >= positions.size())
        return -1;
    const int index = positions[static_cast<size_t>(chip)];
    // A gap of the fan: a negative index or one beyond the colours.
    return index >= 0 && static_cast<size_t>(index) < colours_.size() ? index : -1;
}

void wndFan::sysFan_OverColor(const QColor&, int chip)
{
    ovrColor = chip;
    const int index = systemIndex(chip);
    if (index < 0 || index == ovrIndex)
        return;
    ovrIndex = index;
    const EasyColor& e = colours_[static_cast<size_t>(index)];
    xName = e.Name;
    xZelvo = e.ZelvoString;
    xYstr = e.YString;
    const QString values = CSFiles::zelvoHbwText(xYstr, xZelvo);
    if (!values.isEmpty())
        xName = xName + QStringLiteral("  ") + values;
    lblColorName->setText(xName);
}

void wndFan::sysFan_ColorClicked(const QColor&, int chip)
{
    crtColor = chip;
    const int index = systemIndex(chip);
    if (index < 0 || index == crtSysIndex)
        return;
    crtSysIndex = index;
    if (Receiver)
        Receiver->setListIndex(index);
}

bool wndFan::Event_CancelClose(bool appQuitting)
{
    if (appQuitting || !actionButton)
        return false;
    // The toggle's release handling in the owner hides this window.
    actionButton->Unpress(true);
    emit Released();
    // A toggle that was not pressed released nothing: the window hides itself.
    if (isVisible())
        hide();
    return true;
}

void wndFan::closeEvent(QCloseEvent* e)
{
    if (!closingForGood_ && Event_CancelClose(AppRelated::AppQuitting)) {
        e->ignore();
        return;
    }
    if (sysFan->ActionTimer)
        sysFan->ActionTimer->stop();
    e->accept();
}

void wndFan::CloseWithOwner()
{
    closingForGood_ = true;
    close();
}

// ---------------------------------------------------------------------------

QPoint FanPlacement(const QRect& ownerFrame, const QSize& fanFrame, FanDock dock)
{
    const int left = ownerFrame.left() - fanFrame.width();
    const int top = dock == FanDock::Bottom
                        ? ownerFrame.top() + ownerFrame.height() - fanFrame.height()
                        : ownerFrame.top() + NumberFormat::toInt32((ownerFrame.height() - fanFrame.height()) / 2.0);
    return {left, top};
}

FanLink::FanLink(QWidget* ownerWindow, FanDock dock)
    : QObject(ownerWindow), owner_(ownerWindow ? ownerWindow->window() : nullptr), dock_(dock)
{
    if (owner_)
        owner_->installEventFilter(this);
}

QPoint FanLink::placement() const
{
    const QSize fanFrame = fan_ ? fan_->frameGeometry().size() : QSize(kWidth, kHeight);
    return owner_ ? FanPlacement(owner_->frameGeometry(), fanFrame, dock_) : QPoint();
}

void FanLink::dock()
{
    if (!fan_ || !owner_)
        return;
    // The frame size this place was worked out with: a window manager gives
    // the window its frame only after it is shown (again), and the window
    // then docks anew with it (eventFilter).
    dockedFrame_ = fan_->frameGeometry().size();
    fan_->move(placement());
}

void FanLink::attach(ColourListGroup* group)
{
    if (!group)
        return;
    connect(group, &ColourListGroup::ShowFan, this,
            [this, group](const SystemColours& colours, const QString& name, bool show) {
                if (show)
                    Show(name, *colours, group->lstColors, group->tFan);
                else
                    Hide();
            });
    connect(group, &ColourListGroup::FanChanged, this,
            [this](const SystemColours& colours, const QString& name) { SystemChanged(name, *colours); });
    connect(this, &FanLink::Released, group, [group] { group->setFanOnAir(false); });
}

void FanLink::attach(ColorInputPanel* panel)
{
    if (!panel)
        return;
    panel_ = panel;
    attach(panel->colourList());
}

void FanLink::ownerDeactivated()
{
    // Work in the window's own fan or pipette sheet keeps the fan shown; a
    // minimised window takes its fan along and brings it back (ownerStateChanged).
    if (owner_->isMinimized())
        return;
    QWidget* now = QApplication::activeWindow();
    if (isOwnFan(now) || (now && now == panel_->pipetteSheet()))
        return;
    panel_->UnpressFan();
}

void FanLink::Show(const QString& sysName, const std::vector<EasyColor>& colours, RegisteredListBox* list,
                   GUIButton* toggle)
{
    if (!fan_) {
        fan_ = new wndFan(owner_);
        fan_->installEventFilter(this);
        connect(fan_, &wndFan::Released, this, &FanLink::Released);
        const QPoint at = placement();
        fan_->Init(sysName, colours, at.x(), at.y());
        fan_->Receiver = list;
        fan_->actionButton = toggle;
    } else if (fan_->sysName != sysName) {
        const QPoint at = placement();
        fan_->Init(sysName, colours, at.x(), at.y());
    }
    hiddenWithOwner_ = false;
    showDocked();
}

void FanLink::showDocked()
{
    // A minimised window shown again stays minimised, and some window
    // managers then minimise its owner with it.
    if (fan_->windowState() & Qt::WindowMinimized)
        fan_->setWindowState(fan_->windowState() & ~Qt::WindowMinimized);
    // In place before it shows, so it never flashes up elsewhere; and again
    // once shown, with the frame it may just have got.
    dock();
    fan_->show();
    dock();
}

void FanLink::Hide()
{
    hiddenWithOwner_ = false;
    if (fan_)
        fan_->hide();
}

void FanLink::ownerStateChanged()
{
    if (owner_->isMinimized()) {
        if (fan_->isVisible()) {
            fan_->hide();
            hiddenWithOwner_ = true;
        }
    } else if (hiddenWithOwner_) {
        hiddenWithOwner_ = false;
        showDocked();
    }
}

void FanLink::SystemChanged(const QString& sysName, const std::vector<EasyColor>& colours)
{
    if (!fan_ || !fan_->isVisible())
        return;
    const QPoint at = placement();
    fan_->Init(sysName, colours, at.x(), at.y());
    dock();
}

bool FanLink::eventFilter(QObject* watched, QEvent* e)
{
    if (fan_ && watched == fan_) {
        // The window got (or changed) its frame since it was docked.
        const bool moved = e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Show;
        if (moved && fan_->isVisible() && fan_->frameGeometry().size() != dockedFrame_)
            dock();
    }
    if (watched == owner_ && panel_ && e->type() == QEvent::ActivationChange && !owner_->isActiveWindow())
        ownerDeactivated();
    if (watched == owner_ && fan_) {
        if (e->type() == QEvent::Move && fan_->isVisible())
            dock();
        else if (e->type() == QEvent::WindowStateChange)
            ownerStateChanged();
        else if (e->type() == QEvent::Close)
            // Whether the owner accepts its close is known only afterwards.
            QTimer::singleShot(0, this, [this] {
                if (owner_ && !owner_->isVisible() && fan_)
                    fan_->CloseWithOwner();
            });
    }
    return QObject::eventFilter(watched, e);
}
