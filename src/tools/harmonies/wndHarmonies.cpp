/*
 * Builds and runs the harmonies window, routing each panel's signals to lambdas that carry its
 * kind. Event_Open opens the controls, fills the colour systems, sets the start colour and turns
 * on real colours. The input panel's handlers ignore events until opened_ is set. DoTheJob runs
 * the ColorHarmonies engine for one kind or all of them, using each panel's count and limits and
 * the matching target, then has each panel list its results. Reports go through the reportSink
 * seam, whose default calls the PDF module.
 */
#include "tools/harmonies/wndHarmonies.h"

#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/harmonieViewSelector.h"
#include "controls/buttons/modeSelector.h"
#include "controls/harmonies/harmoniesCanvas.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/plates/FrameBox.h"
#include "controls/sliders/doubleSlider.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "reports/PDFModule.h"
#include "tools/harmonies/HarmoniesLayout.h"
#include "tools/harmonies/HarmonyKinds.h"
#include "tools/harmonies/HarmonyListBox.h"
#include "tools/harmonies/HarmonyReportKind.h"
#include "tools/harmonies/mnuHarmonies.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

using ObjectExtends::rgb;
namespace Lay = HarmoniesLayout;

// The default forwards every argument unchanged to PDFModule::ToPDF_HarmoniesHLCG.
Seam<void(int, const QImage&, int, const QString&, const QString&, const QString&, const QString&)>
    wndHarmonies::reportSink{[](int type, const QImage& picture, int kind, const QString& nameSuffix,
                                const QString& refName, const QString& secondName, const QString& collection) {
        PDFModule::ToPDF_HarmoniesHLCG(type, picture, kind, nameSuffix, refName, secondName, collection);
    }};

wndHarmonies::wndHarmonies()
{
    // Layout must come first: it installs the menu bar and creates the client canvas that
    // CreateControls parents every control to.
    Layout();
    CreateControls();
}

wndHarmonies::~wndHarmonies() = default;

void wndHarmonies::Layout()
{
    takeMenuBar(mnuHarmonies());
    setObjectName(QStringLiteral("wndHarmonies"));
    // The client width reaches the right edge of the third panel place plus one gap, leaving room
    // for all three panels side by side.
    canvas = setUpClient(QStringLiteral("Zelvo digital \u2022 Farbharmonie"),
                         QSize(Lay::kPlaces[2] + Lay::kPanelWidth + Lay::kPanelGap, Lay::kClientHeight));
}

void wndHarmonies::CreateControls()
{
    // The white plates lie below the panels' frames.
    for (int p = 0; p < 3; ++p) {
        // The plates are made before the panels because a sibling widget created later stacks
        // above earlier ones.
        auto* plate = new QLabel(canvas);
        plate->setObjectName(QStringLiteral("plate%1").arg(p));
        plate->setGeometry(QRect(Lay::platePlace(p), Lay::kPlateSize));
        plate->setAttribute(Qt::WA_TransparentForMouseEvents);
        plates[size_t(p)] = plate;
    }
    // The panels in the order hue, chroma, lightness; then the left column.
    for (int k : {0, 2, 1}) {
        // panels_ is indexed by kind, not by creation order, so panels_[1] is the lightness panel
        // although it is made last.
        auto* p = new HarmonyPanel(k, canvas);
        panels_[size_t(k)] = p;
        connect(p, &HarmonyPanel::recompute, this, [this, k] { DoTheJob(k); });
        connect(p, &HarmonyPanel::colourChosen, this,
                [this](const EasyColor& colour) { inputColor->SetUserColor(colour); });
        // The remembered tab later decides which table the panel's report prints.
        connect(p, &HarmonyPanel::tabChosen, this, [this, k](int tab) { displayHarmonies[size_t(k)] = tab; });
        connect(p, &HarmonyPanel::reportWanted, this, [this, k] { btnSaveAsPDF_Action(k); });
    }

    inputColor = new ColorInputPanel(canvas);
    inputColor->setObjectName(QStringLiteral("inputColor"));
    inputColor->setGeometry(Lay::kInputColor);
    connect(inputColor, &ColorInputPanel::ColorChanged, this, &wndHarmonies::inputColor_ColorChanged);
    connect(inputColor, &ColorInputPanel::ShowPipette, this, [this] { inputColor->OpenPipetteSheet(this); });
    connect(inputColor, &ColorInputPanel::SystemChanged, this, &wndHarmonies::inputColor_SystemChanged);
    connect(inputColor, &ColorInputPanel::NameChanged, this, &wndHarmonies::inputColor_NameChanged);
    // The fan window is docked at the centre and tied to the input panel.
    myFan = new FanLink(this, FanDock::Centre);
    myFan->attach(inputColor);

    gbPanelView = new FrameBox(canvas);
    gbPanelView->setObjectName(QStringLiteral("gbPanelView"));
    gbPanelView->setGeometry(Lay::kPanelView);
    gbPanelView->useLayoutValues();
    gbPanelView->setFrameText(QStringLiteral("Harmonie-Fenster"));

    viewSelector = new harmonieViewSelector(gbPanelView);
    viewSelector->setObjectName(QStringLiteral("viewSelector"));
    viewSelector->setGeometry(Lay::inFrame(Lay::kViewSelector, Lay::kPanelView.topLeft()));
    connect(viewSelector, &harmonieViewSelector::UpdateViews, this, &wndHarmonies::viewSelector_UpdateViews);

    // The tab order follows the kinds (hue, lightness, chroma), not the creation order.
    setTabOrder(inputColor, panel(0).list);
    setTabOrder(panel(0).list, panel(1).list);
    setTabOrder(panel(1).list, panel(2).list);

    AddMenuHandlers();
}

void wndHarmonies::AddMenuHandlers()
{
    for (int k = 0; k < 3; ++k) {
        const HarmonyKinds::Row& row = HarmonyKinds::row(k);
        bindItem(row.helpItem, [this, k] { panel(k).showHelp(); });
        // The menu's PDF item acts through the panel's own PDF button rather than calling the
        // report directly.
        bindItem(row.pdfItem, [this, k] { panel(k).pdf->Push(); });
    }
    bindItem("WindowClose", [this] { close(); });
}

// ---- opening, closing, activation ---------------------------------------------

void wndHarmonies::Event_Open()
{
    // The controls open before the window, in the order they were made.
    for (int k : {0, 2, 1})
        panel(k).open();
    gbPanelView->open();
    viewSelector->open();
    AppRelated::SetWin32Fonts(canvas);
    // xNames is indexed by a panel's tab value; entry 4 is empty, so GetInputName returns an empty
    // name for tab 4.
    xNames = {QStringLiteral("La*b*"), QStringLiteral("HLC"), QStringLiteral("RGB"), QStringLiteral("CMYK"),
              QString()};
    for (HarmonyPanel* p : panels_)
        p->setPageFromList();
    // Filling the popup loads its start entry; the panel's first colour and
    // system events find the window not yet open.
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    inputColor->FillSystems(names, start);
    // opened_ must turn true exactly here: inputColor_ColorChanged ignores calls while it is
    // false, and the SetUserColor below has to reach it.
    opened_ = true;
    // initColor is set first because the SetUserColor call reads its values back (L 60, a −50, b
    // 55); the handler then copies the reported colour into initColor again.
    initColor.SetTo(QStringLiteral("Lab"), 60, -50, 55, QString());
    // The panel reports the colour at once: its handler computes all three panels.
    inputColor->SetUserColor(QStringLiteral("La*b*"), initColor.L(), initColor.a, initColor.b, 0);
    setLimits();
    makeBackdrop();
    // Real colours in every panel: each check box recomputes its panel.
    for (HarmonyPanel* p : panels_)
        p->check->setValue(true);
}

// Draws one plate image shared by all three plates: a white face with a dark 1-pixel border,
// rounded with 8-pixel corners and masked by a rounded rectangle of the same size.
void wndHarmonies::makeBackdrop()
{
    const QSize s = Lay::kPlateSize;
    QImage face = NewPicture(s.width(), s.height());
    QImage mask = AppPictures::NewMask(s.width(), s.height());
    {
        // Each Graphics lives in its own block, so it ends before its image is combined.
        Graphics m(mask);
        ObjectExtends::FillRoundRectangle(m, 0, 0, s.width(), s.height(), 8, 8, rgb(0x000000));
    }
    {
        Graphics g(face);
        ObjectExtends::FillRectangle(g, 0, 0, s.width(), s.height(), rgb(0xFFFFFF));
        ObjectExtends::DrawRoundRectangle(g, 0, 0, s.width(), s.height(), 8, 8, rgb(0x414141), 1, 1);
    }
    canvasBackdrop = AppPictures::WithMask(face, mask);
    for (QLabel* plate : plates)
        plate->setPixmap(QPixmap::fromImage(canvasBackdrop));
}

void wndHarmonies::changeEvent(QEvent* e)
{
    ToolWindow::changeEvent(e);
    // Only a loss of activation is handled; gaining activation passes straight through to
    // ToolWindow.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow())
        Event_Deactivate();
}

void wndHarmonies::Event_Deactivate()
{
    // Work in the window's own fan or pipette sheet keeps the fan shown.
    QWidget* now = QApplication::activeWindow();
    if (myFan->isOwnFan(now) || (now && now == inputColor->pipetteSheet()))
        return;
    // Activating any other window releases the fan button.
    inputColor->UnpressFan();
}

// ---- panels shown --------------------------------------------------------------

void wndHarmonies::viewSelector_UpdateViews(bool hue, bool lightness, bool chroma, bool)
{
    // The current position and visibility of each panel are passed in, so arrangePanels can lay
    // out the new set from where the panels stand now.
    std::array<Lay::PanelState, 3> now;
    for (int k = 0; k < 3; ++k)
        now[size_t(k)] = {panel(k).frame->x(), !panel(k).frame->isHidden()};
    const Lay::Arrangement a = Lay::arrangePanels({hue, lightness, chroma}, now);
    for (int k = 0; k < 3; ++k) {
        FrameBox* f = panel(k).frame;
        const Lay::PanelState& p = a.panels[size_t(k)];
        if (f->x() != p.left)
            f->move(p.left, f->y());
        // A hidden panel is also disabled.
        f->setEnabled(p.visible);
        f->setVisible(p.visible);
    }
    // The canvas is resized only when its width changes; adjustSize then fits the window around
    // it.
    if (canvas->width() != a.width) {
        canvas->setFixedSize(a.width, Lay::kClientHeight);
        adjustSize();
    }
    // A window left of the screen edge is centred horizontally and keeps its height; for example,
    // a 1920-pixel screen and a 1200-pixel frame give x = 360.
    if (x() < 0)
        move((Platform::screenSize().width() - frameGeometry().width()) / 2, y());
}

// ---- computing -------------------------------------------------------------------

void wndHarmonies::setLimits()
{
    // Only the lightness and chroma panels have limits; both take their starting limits from
    // initColor.
    for (int kind : {ColorHarmonies::Lightness, ColorHarmonies::Chroma}) {
        const ColorHarmonies::Limits l = ColorHarmonies::startLimits(kind, initColor);
        panel(kind).limits->SetValues(l.minimum, l.middle, l.maximum);
    }
}

void wndHarmonies::DoTheJob(int type)
{
    using namespace ColorHarmonies;
    // -1 stands for all three kinds; any other value outside 0 to 2 is ignored.
    if (type < -1 || type > 2)
        return;
    // A single panel's request is dropped until the window is open, while -1 still passes.
    if (type != -1 && !opened_)
        return;
    auto wanted = [type](int k) { return type == -1 || type == k; };
    // The busy state is on for the whole synchronous computation and is cleared panel by panel
    // after each refill.
    for (HarmonyPanel* p : panels_)
        if (wanted(p->kind))
            p->setBusy(true);
    // The matching target is fetched once and shared by every kind computed in this call.
    const MatchTarget& collection = realColours();
    if (wanted(Hue))
        GetHueHarmonies(initColor, panel(Hue).count(), collection);
    if (wanted(Lightness)) {
        const HarmonyPanel& p = panel(Lightness);
        GetLightHarmonies(initColor, p.lowerBound(), p.upperBound(), p.count(), collection);
        // The canvas's start position is read from the engine after this panel's computation has
        // run.
        p.canvas->startHarm = lightsFirstPos;
    }
    if (wanted(Chroma)) {
        const HarmonyPanel& p = panel(Chroma);
        GetChromaHarmonies(initColor, p.lowerBound(), p.upperBound(), p.count(), collection);
        p.canvas->startHarm = chromasFirstPos;
    }
    // The panels are refilled only after every requested kind has been computed.
    for (HarmonyPanel* p : panels_) {
        if (wanted(p->kind)) {
            p->showResults();
            p->setBusy(false);
        }
    }
}

void wndHarmonies::inputColor_ColorChanged(CompleteColor& colour, const QString& name)
{
    if (!opened_)
        return;
    // The order matters: takeName may use initColor.LabString, and the new limits come from the
    // new colour before the recomputation.
    initColor.CopyFrom(colour);
    takeName(name);
    setLimits();
    DoTheJob(-1);
}

void wndHarmonies::inputColor_NameChanged(const QString& name)
{
    if (!opened_)
        return;
    takeName(name);
}

void wndHarmonies::takeName(const QString& name)
{
    // A colour set from outside the panel's list and fields (a harmony
    // colour, the pipette) comes without a name: the report names it by its
    // La*b* values, as the panel names typed values.
    inputNames[0] = name.isEmpty() ? initColor.LabString : name;
    // For example, the name "Rot" gives " - Rot".
    nameAdd = QStringLiteral(" - ") + inputNames[0];
}

const ColorHarmonies::MatchTarget& wndHarmonies::realColours()
{
    const std::vector<EasyColor>* colours = inputColor->SysColors().get();
    // The target is rebuilt when the system's colour vector changes address, or when the stale
    // flag marks a reload that may have kept the same address.
    if (realColoursStale_ || realColours_.colors() != colours) {
        realColours_ = ColorHarmonies::MatchTarget(colours);
        realColoursStale_ = false;
    }
    return realColours_;
}

void wndHarmonies::inputColor_SystemChanged(const QString&, bool loaded)
{
    // A newly loaded system replaces the colours the matching was laid out for.
    if (loaded)
        realColoursStale_ = true;
    // Only panels listing real colours are recomputed after a load.
    if (!opened_ || !loaded)
        return;
    for (int k = 0; k < 3; ++k)
        if (panel(k).realColours())
            DoTheJob(k);
}

// ---- selection and reports -------------------------------------------------------------

void wndHarmonies::PetalClickAction(int type)
{
    // panel() maps a type outside 0 to 2 to the hue panel.
    panel(type).chooseSelected();
}

QString wndHarmonies::GetInputName(int type) const
{
    if (type < 0 || type > 2)
        return QString();
    const int v = panel(type).tabs->Value;
    // The tab value picks the space name; for example, tab 3 gives "CMYK", and a value out of
    // range gives an empty name.
    return v >= 0 && v < int(xNames.size()) ? xNames[size_t(v)] : QString();
}

void wndHarmonies::btnSaveAsPDF_Action(int kind)
{
    const size_t i = size_t(kind);
    // With real colours on, the table is RealNames whatever the tab; with them off, tab 3 gives
    // IdealCMYK and any other tab gives IdealHLC.
    const int table = HarmonyReportKind::tableKind(panel(kind).realColours(), displayHarmonies[i]);
    reportSink(kind, panel(kind).canvas->GetPDFPicture(), table, nameAdd, inputNames[0], inputNames[1],
               inputColor->CLFName());
}

class wndHarmonies* wndHarmonies()
{
    // ToolWindow::single returns the one window of this type.
    return ToolWindow::single<class wndHarmonies>();
}
