#include "tools/pipette/wndPipette.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/buttons/GUIButton.h"
#include "controls/pipette/PipetteParts.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/Platform.h"
#include "controls/pipette/cvSPipette.h"
#include "controls/pipette/localePipette.h"
#include "controls/buttons/roundButton.h"
#include "controls/sliders/vSlider.h"
#include "data/ObjectExtends.h"
#include "tools/pipette/PipetteRows.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>

using KeyState::Key;
using ObjectExtends::rgb;

namespace {

const QColor kHintSampling = rgb(0xFFFFFF);
const QColor kHintFrozen = rgb(0x333333);
const int kTick = 10;
const int kHeldTick = 300;

// The list's thin dotted line between its two columns.
class ColumnRule : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // No focus ring around the current cell.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(p, plain, index);
        if (index.column() != 0)
            return;
        p->save();
        p->setPen(QPen(rgb(0xA0A0A0), 1, Qt::DotLine));
        const int x = option.rect.right();
        p->drawLine(x, option.rect.top(), x, option.rect.bottom());
        p->restore();
    }
};

void styleButton(GUIButton* b, const QString& caption, const QString& help, const QString& icons)
{
    b->useToolLook(icons, caption);
    b->Help = help;
    b->Toggles = false;
}

} // namespace

// The window's own surface: a press on it (not on a control) is the window's mouse-down.
class wndPipette::Background : public QWidget {
public:
    explicit Background(class wndPipette* owner)
        : QWidget(owner), owner_(owner)
    {
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        const QPoint at = e->position().toPoint();
        if (!childAt(at))
            owner_->Event_MouseDown(at.x(), at.y());
        QWidget::mousePressEvent(e);
    }

private:
    class wndPipette* owner_;
};

wndPipette::wndPipette()
    : keys_({Key::Return, Key::Enter, Key::Escape, Key::C})
{
    KeyState::install();
    xyzColor = std::make_unique<CompleteColor>();
    Layout();
    CreateControls();
    parts->openControls();
    btn2Harmonies->open();
    btnUpDown->open();
    btn2Next->open();
}

wndPipette::~wndPipette() = default;

void wndPipette::Layout()
{
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Farbpipette"));
    setFixedSize(225, kUnfoldedHeight);
    auto* surface = new Background(this);
    QPalette pal = surface->palette();
    pal.setColor(QPalette::Window, Qt::black);
    surface->setPalette(pal);
    surface->setAutoFillBackground(true);
    setCentralWidget(surface);
    centreOnScreen();
}

void wndPipette::CreateControls()
{
    QWidget* w = centralWidget();
    parts = new PipetteParts(w, {rgb(0xFF7D81), rgb(0x81FF94), rgb(0x8B9AFC)});

    lblHowTo = new QLabel(QStringLiteral("ENTER: Farbe aufnehmen"), w);
    lblHowTo->setGeometry(26, 173, 173, 16);
    lblHowTo->setWordWrap(true);
    lblHowTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHint(kHintSampling);

    tmrCatcher = new QTimer(this);
    tmrCatcher->setInterval(kTick);

    lstAll = new QTableWidget(PipetteRows::kRows, 2, w);
    lstAll->setGeometry(7, 197, 211, 78);
    lstAll->horizontalHeader()->hide();
    lstAll->verticalHeader()->hide();
    lstAll->verticalHeader()->setMinimumSectionSize(1);
    lstAll->verticalHeader()->setDefaultSectionSize(15);
    lstAll->setColumnWidth(0, 211 * 30 / 100);
    lstAll->setColumnWidth(1, 211 * 71 / 100);
    lstAll->setShowGrid(false);
    lstAll->setItemDelegate(new ColumnRule(lstAll));
    lstAll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstAll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstAll->setFrameShape(QFrame::NoFrame);
    lstAll->setSelectionMode(QAbstractItemView::SingleSelection);
    lstAll->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstAll->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstAll->setDragEnabled(false);
    lstAll->setAttribute(Qt::WA_MacShowFocusRect, false);
    for (int row = 0; row < PipetteRows::kRows; ++row) {
        lstAll->setItem(row, 0, new QTableWidgetItem(PipetteRows::labels()[size_t(row)]));
        lstAll->setItem(row, 1, new QTableWidgetItem(QString()));
    }

    btn2Harmonies = new GUIButton(w);
    btn2Harmonies->setGeometry(126, 137, 92, 24);
    styleButton(btn2Harmonies, QStringLiteral("Harmonie"), QStringLiteral("Berechnung harmonischer Ergänzungen"),
                QStringLiteral("har"));

    btnUpDown = new roundButton(w);
    btnUpDown->setGeometry(202, 173, 16, 16);
    btnUpDown->captionColor = Qt::black;
    btnUpDown->Toggles = false;
    btnUpDown->isDown = false;
    btnUpDown->setFocusPolicy(Qt::NoFocus);

    btn2Next = new GUIButton(w);
    btn2Next->setGeometry(7, 137, 111, 24);
    styleButton(btn2Next, QStringLiteral("Nächste Farbe"), QStringLiteral("Berechnung entsprechender Farben"),
                QStringLiteral("nxt"));

    connect(parts->cvGrid, &cvSPipette::ColorChanged, this, &wndPipette::cvGrid_ColorChanged);
    connect(tmrCatcher, &QTimer::timeout, this, &wndPipette::tmrCatcher_Action);
    connect(btn2Harmonies, &GUIButton::Action, this, &wndPipette::btn2Harmonies_Action);
    connect(btnUpDown, &roundButton::Action, this, &wndPipette::btnUpDown_Action);
    connect(btnUpDown, &roundButton::Init, this, &wndPipette::btnUpDown_Init);
    connect(btnUpDown, &roundButton::MouseEnter, this, &wndPipette::btnUpDown_MouseEnter);
    connect(btn2Next, &GUIButton::Action, this, &wndPipette::btn2Next_Action);
    tmrCatcher->start();
}

void wndPipette::Event_Open()
{
    AppRelated::SetWin32Fonts(this);
    setFixedSize(width(), kFoldedHeight);
    parts->sldAverage->setValue(localePipette::pipetteAverage);
    btn2Harmonies->Disable();
    btn2Next->Disable();
    isActive = true;
}

void wndPipette::setHint(const QColor& colour)
{
    QPalette pal = lblHowTo->palette();
    pal.setColor(QPalette::WindowText, colour);
    lblHowTo->setPalette(pal);
    lblHowTo->setText(QStringLiteral("ENTER: Farbe aufnehmen"));
}

void wndPipette::tmrCatcher_Action()
{
    // Freeze key: held, it flips the state every 300 ms.
    if (keys_.isDown(Key::Return) || keys_.isDown(Key::Enter)) {
        if (tmrCatcher->interval() != kHeldTick)
            tmrCatcher->setInterval(kHeldTick);
        if (!parts->tmpState)
            isActive = !isActive;
    } else if (tmrCatcher->interval() != kTick) {
        tmrCatcher->setInterval(kTick);
    }

    // Copy, once per press of C while Ctrl is held.
    const Qt::KeyboardModifiers mods = Platform::keyboardModifiers();
    const bool command = mods & (Qt::ControlModifier | Qt::MetaModifier);
    const bool copyKeys = keys_.isDown(Key::C) && command;
    if (copyKeys && !copyHeld_)
        copyRows();
    copyHeld_ = copyKeys;

    const bool hintWhite = lblHowTo->palette().color(QPalette::WindowText) == kHintSampling;
    if (isActive) {
        parts->cvGrid->Update(parts->tmpState);
        if (!parts->tmpState && !hintWhite) {
            setHint(kHintSampling);
            btn2Harmonies->Disable();
            btn2Next->Disable();
        }
    } else {
        if (hintWhite) {
            setHint(kHintFrozen);
            btn2Harmonies->Enable();
            btn2Next->Enable();
        }
        lblHowTo->update();
    }

    if (keys_.isDown(Key::Escape))
        close();
}

void wndPipette::copyRows()
{
    std::array<QString, PipetteRows::kRows> values;
    for (int row = 0; row < PipetteRows::kRows; ++row)
        values[size_t(row)] = lstAll->item(row, 1)->text();
    const QList<QTableWidgetItem*> selected = lstAll->selectedItems();
    const int row = selected.isEmpty() ? -1 : selected.first()->row();
    const bool all = Platform::keyboardModifiers() & Qt::AltModifier;
    Platform::ClipboardContent content;
    content.text = PipetteRows::clipboardText(values, all, row, QStringLiteral("\n"));
    Platform::putOnClipboard(content);
}

void wndPipette::cvGrid_ColorChanged(const QColor& c)
{
    // The swatch and the numbers follow in the shared part, before this.
    xyzColor->SetTo(QStringLiteral("RGB"), c.red(), c.green(), c.blue(), QString());
    PopulateList();
}

void wndPipette::PopulateList()
{
    const std::array<QString, PipetteRows::kRows> values = PipetteRows::values(*xyzColor);
    for (int row = 0; row < PipetteRows::kRows; ++row)
        lstAll->item(row, 1)->setText(values[size_t(row)]);
}

void wndPipette::handOver(HandOver::ColourTaker taker)
{
    const std::array<int, 3> c = parts->shownRGB();
    HandOver::colourToTool(taker, c[0], c[1], c[2]);
}

void wndPipette::btn2Next_Action()
{
    handOver(HandOver::ColourTaker::Next);
}

void wndPipette::btn2Harmonies_Action()
{
    handOver(HandOver::ColourTaker::Harmonies);
}

void wndPipette::btnUpDown_Init()
{
    btnUpDown->shapeForm = 1;
    btnUpDown->upMask = AppPictures::get(QStringLiteral("mask_angledown"));
    btnUpDown->downMask = btnUpDown->upMask;
    btnUpDown->upCaption = QStringLiteral("down");
}

void wndPipette::btnUpDown_Action()
{
    const bool unfold = btnUpDown->upCaption == QStringLiteral("down");
    btnUpDown->upMask = AppPictures::get(unfold ? QStringLiteral("mask_angleup") : QStringLiteral("mask_angledown"));
    btnUpDown->downMask = btnUpDown->upMask;
    btnUpDown->upCaption = unfold ? QStringLiteral("up") : QStringLiteral("down");
    setFixedSize(width(), unfold ? kUnfoldedHeight : kFoldedHeight);
    btnUpDown->setToolTip(unfold ? QStringLiteral("Weniger Info...") : QStringLiteral("Mehr Info..."));
    btnUpDown->DrawMe();
}

void wndPipette::btnUpDown_MouseEnter()
{
    btnUpDown->setToolTip(btnUpDown->upCaption == QStringLiteral("up") ? QStringLiteral("Weniger Info...")
                                                                       : QStringLiteral("Mehr Info..."));
}

bool wndPipette::Event_MouseDown(int, int)
{
    if (!parts->tmpState)
        isActive = true;
    return false;
}

class wndPipette* wndPipette()
{
    return ToolWindow::single<class wndPipette>();
}
