#include "tools/harmonies/wndHarmonies.h"

#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/buttons/harmonieViewSelector.h"
#include "controls/buttons/modeSelector.h"
#include "controls/buttons/roundButton.h"
#include "controls/harmonies/harmoniesCanvas.h"
#include "controls/lists/ListBarLink.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/plates/FrameBox.h"
#include "controls/sliders/doubleSlider.h"
#include "controls/sliders/hSlider.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "engine/ColorHarmonies.h"
#include "engine/NumberFormat.h"
#include "reports/PDFModule.h"
#include "tools/harmonies/HarmoniesLayout.h"
#include "tools/harmonies/HarmonyListBox.h"
#include "tools/harmonies/HarmonyListTexts.h"
#include "tools/harmonies/HarmonyReportKind.h"
#include "tools/harmonies/ProgressWheel.h"
#include "tools/harmonies/mnuHarmonies.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

using ObjectExtends::rgb;
namespace Lay = HarmoniesLayout;
namespace Texts = HarmonyListTexts;

namespace {

const char* const kFrameTitles[3] = {"Komplementärkontrast", "Helligkeitsvariation", "Sättigungsvariation"};
const char* const kHelpPages[3] = {"harmonie_komplementaer.htm", "harmonie_helligkeit.htm",
                                   "harmonie_saettigung.htm"};

// The harmony engine's arrays of a panel; the CMYK list writes the print
// values into the ideal colours.
std::vector<EasyColor>& ideals(int kind)
{
    using namespace ColorHarmonies;
    return kind == Lightness ? IdealsL : kind == Chroma ? IdealsC : IdealsH;
}

std::vector<EasyColor>& reals(int kind)
{
    using namespace ColorHarmonies;
    return kind == Lightness ? RealsL : kind == Chroma ? RealsC : RealsH;
}

QLabel* label(QWidget* parent, const QRect& r, const QString& text, Qt::Alignment align, unsigned colour,
              bool bold = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(uiFont(10, bold));
    l->setAlignment(align | Qt::AlignVCenter);
    l->setFocusPolicy(Qt::NoFocus);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, rgb(colour));
    l->setPalette(pal);
    return l;
}

} // namespace

Seam<void(int, const QImage&, int, const QString&, const QString&, const QString&, const QString&)>
    wndHarmonies::reportSink{[](int type, const QImage& picture, int kind, const QString& nameSuffix,
                                const QString& refName, const QString& secondName, const QString& collection) {
        PDFModule::ToPDF_HarmoniesHLCG(type, picture, kind, nameSuffix, refName, secondName, collection);
    }};

wndHarmonies::wndHarmonies()
{
    Layout();
    CreateControls();
}

wndHarmonies::~wndHarmonies() = default;

void wndHarmonies::Layout()
{
    takeMenuBar(mnuHarmonies());
    setObjectName(QStringLiteral("wndHarmonies"));
    canvas = setUpClient(QStringLiteral("Zelvo digital \u2022 Farbharmonie"),
                         QSize(Lay::kPlaces[2] + Lay::kPanelWidth + Lay::kPanelGap, Lay::kClientHeight));
}

FrameBox* wndHarmonies::frame(int kind) const
{
    return kind == 1 ? gbLights : kind == 2 ? gbChromas : gbHues;
}

hSlider* wndHarmonies::stepSlider(int kind) const
{
    return kind == 1 ? sldLights : kind == 2 ? sldChromas : sldHues;
}

modeSelector* wndHarmonies::tabs(int kind) const
{
    return kind == 1 ? modeSelectorL : kind == 2 ? modeSelectorC : modeSelectorH;
}

void wndHarmonies::CreateControls()
{
    // The white plates lie below the panels' frames.
    for (int p = 0; p < 3; ++p) {
        auto* plate = new QLabel(canvas);
        plate->setObjectName(QStringLiteral("plate%1").arg(p));
        plate->setGeometry(QRect(Lay::platePlace(p), Lay::kPlateSize));
        plate->setAttribute(Qt::WA_TransparentForMouseEvents);
        plates[size_t(p)] = plate;
    }
    // The panels in the order hue, chroma, lightness; then the left column.
    CreatePanel(0);
    CreatePanel(2);
    CreatePanel(1);

    inputColor = new ColorInputPanel(canvas);
    inputColor->setObjectName(QStringLiteral("inputColor"));
    inputColor->setGeometry(Lay::kInputColor);
    connect(inputColor, &ColorInputPanel::ColorChanged, this, &wndHarmonies::inputColor_ColorChanged);
    connect(inputColor, &ColorInputPanel::ShowPipette, this, &wndHarmonies::inputColor_ShowPipette);
    connect(inputColor, &ColorInputPanel::SystemChanged, this, &wndHarmonies::inputColor_SystemChanged);
    connect(inputColor, &ColorInputPanel::NameChanged, this, &wndHarmonies::inputColor_NameChanged);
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

    setTabOrder(inputColor, lstHLCG[0]);
    setTabOrder(lstHLCG[0], lstHLCG[1]);
    setTabOrder(lstHLCG[1], lstHLCG[2]);

    AddMenuHandlers();
}

void wndHarmonies::CreatePanel(int k)
{
    const size_t i = size_t(k);
    const Lay::PanelRects& r = Lay::panelRects(k);
    const QRect frameRect = Lay::frameRect(k);
    const QPoint origin = frameRect.topLeft();
    auto place = [&](QWidget* w, const QRect& windowRect) { w->setGeometry(Lay::inFrame(windowRect, origin)); };

    auto* gb = new FrameBox(canvas);
    gb->setObjectName(QString::fromLatin1(k == 0 ? "gbHues" : k == 1 ? "gbLights" : "gbChromas"));
    gb->setGeometry(frameRect);
    gb->useLayoutValues();
    gb->setFrameText(QString::fromUtf8(kFrameTitles[k]));
    (k == 0 ? gbHues : k == 1 ? gbLights : gbChromas) = gb;

    auto* tabStrip = new modeSelector(gb);
    place(tabStrip, r.tabs);
    (k == 0 ? modeSelectorH : k == 1 ? modeSelectorL : modeSelectorC) = tabStrip;
    connect(tabStrip, &modeSelector::Action, this, [this, k](int v) { modeSelector_Action(k, v); });

    auto* slider = new hSlider(gb);
    place(slider, r.slider);
    slider->Min = k == 0 ? 2 : 3;
    slider->Max = k == 0 ? 20 : 100;
    slider->PageStep = 1;
    slider->KnobColor = rgb(0x414141);
    (k == 0 ? sldHues : k == 1 ? sldLights : sldChromas) = slider;
    connect(slider, &hSlider::Initialize, this, [this, k] { stepSlider_Initialize(k); });
    connect(slider, &hSlider::ValueChanged, this, [this, k](int v) { stepSlider_ValueChanged(k, v); });
    connect(slider, &hSlider::Action, this, [this, k](int v) { stepSlider_Action(k, v); });

    const size_t stepsIndex = k == 1 ? 3 : i;
    lblSteps[stepsIndex] = label(gb, Lay::inFrame(r.steps, origin), QStringLiteral("Stufen"), Qt::AlignLeft, 0xFFFFFF);
    lblStepsVal[i] = label(gb, Lay::inFrame(r.stepsValue, origin), QStringLiteral("20"),
                           k == 0 ? Qt::AlignLeft : Qt::AlignRight, 0xFFFFFF);

    auto* pdf = new GUIButton(gb);
    pdf->useToolLook(QStringLiteral("pdf"), QStringLiteral("Als PDF speichern..."), 1);
    pdf->setToolTip(pdf->Help);
    place(pdf, r.pdf);
    btnSaveAsPDF[i] = pdf;
    connect(pdf, &GUIButton::Action, this, [this, k] { btnSaveAsPDF_Action(k); });

    if (k != 0) {
        auto* limits = new doubleSlider(gb);
        place(limits, r.limits);
        limits->LCType = k == 1 ? 0 : 1;
        limits->knobColor = rgb(0x414141);
        limits->LiveUpdate = false;
        (k == 1 ? limitsLight : limitsChromas) = limits;
        const size_t lower = k == 1 ? 0 : 2;
        lblLights[lower] = label(gb, Lay::inFrame(r.lowerLimit, origin), QStringLiteral("0"), Qt::AlignRight, 0xFFFFFF);
        lblLights[lower + 1] = label(gb, Lay::inFrame(r.upperLimit, origin), k == 1 ? QStringLiteral("100")
                                                                                   : QStringLiteral("135"),
                                     Qt::AlignRight, 0xFFFFFF);
        connect(limits, &doubleSlider::SoftChanged, this,
                [this, k](int lo, int mid, int hi) { limits_SoftChanged(k, lo, mid, hi); });
        connect(limits, &doubleSlider::ValuesChanged, this, [this, k](int, int) { limits_ValuesChanged(k); });
    }

    infoHLCG[i] = label(gb, Lay::inFrame(r.info, origin), QString(), Qt::AlignLeft, 0xFFFFFF);
    infoHLCG[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    infoHLCG[i]->hide();

    progressWheels[i] = new ProgressWheel(k, gb);
    place(progressWheels[i], r.wheel);
    progressWheels[i]->hide();

    auto* help = new roundButton(gb);
    place(help, r.help);
    help->Toggles = false;
    help->isDown = false;
    help->captionColor = rgb(0x000000);
    (k == 0 ? btnHelpHues : k == 1 ? btnHelpLights : btnHelpChromas) = help;
    connect(help, &roundButton::Init, this, [this, help] { btnHelp_Init(help); });
    connect(help, &roundButton::Action, this, [this, k] { btnHelp_Action(k); });

    auto* cv = new harmoniesCanvas(gb);
    place(cv, r.canvas);
    cv->hType = k;
    cvResults[i] = cv;
    connect(cv, &harmoniesCanvas::FewerHarmonies, this, [this, k](int n) { cvResults_FewerHarmonies(k, n); });
    connect(cv, &harmoniesCanvas::MoreHarmonies, this, [this, k](int n) { cvResults_MoreHarmonies(k, n); });
    connect(cv, &harmoniesCanvas::mouseOverIndex, this, [this, k](int v) { cvResults_mouseOverIndex(k, v); });
    connect(cv, &harmoniesCanvas::PetalDoubleClicked, this, [this, k] { cvResults_PetalDoubleClicked(k); });

    auto* list = new HarmonyListBox(k, gb);
    place(list, r.list);
    list->setColumnWidths(Texts::columnWidths(Texts::Lab, r.list.width()));
    lstHLCG[i] = list;
    connect(list, &RegisteredListBox::CellBackgroundPaintRegistered, this,
            [this, k](Graphics& g, int row, int column, bool* handled) {
                lstHLCG_CellBackgroundPaint(k, g, row, column, handled);
            });
    connect(list, &RegisteredListBox::CellTextPaintRegistered, this,
            [this, k](Graphics& g, int row, int column, int, int, bool* handled) {
                lstHLCG_CellTextPaint(k, g, row, column, handled);
            });
    connect(list, &RegisteredListBox::Change, this, [this, k] { lstHLCG_Change(k); });
    connect(list, &RegisteredListBox::DoubleClick, this, [this, k] { lstHLCG_DoubleClick(k); });
    connect(list, &RegisteredListBox::KeyDown, this,
            [this, k](const QString& key, bool* handled) { lstHLCG_KeyDown(k, key, handled); });

    lblCNames[i] = label(gb, Lay::inFrame(r.name, origin), QString(), Qt::AlignLeft, 0xCCCCCC, true);
    lblCNames[i]->hide();
    lblDEs[i] = label(gb, Lay::inFrame(r.delta, origin), QString(), Qt::AlignRight, 0x385384);
    lblDEs[i]->setToolTip(Texts::distanceHelp());
    lblDEs[i]->hide();

    // The bar scrolls the list and follows it; hidden, it leaves its place
    // to the list.
    auto* bar = new VerticalScroll(gb);
    place(bar, r.scroll);
    scrollHLCG[i] = bar;
    barLinks[i] = new ListBarLink(list, bar, this);

    auto* check = new BlackCheck(gb);
    place(check, r.check);
    check->setCaption(QStringLiteral("Farbsystem"));
    check->setValue(true); // before its handler is bound: computes nothing
    chkIdealReal[i] = check;
    connect(check, &BlackCheck::Action, this, [this, k] { chkIdealReal_Action(k); });
}

void wndHarmonies::AddMenuHandlers()
{
    bindItem("ChromasHelp", [this] { btnHelp_Action(2); });
    bindItem("CPDFMenu", [this] { btnSaveAsPDF[2]->Push(); });
    bindItem("HPDFMenu", [this] { btnSaveAsPDF[0]->Push(); });
    bindItem("HuesHelp", [this] { btnHelp_Action(0); });
    bindItem("LightsHelp", [this] { btnHelp_Action(1); });
    bindItem("LPDFMenu", [this] { btnSaveAsPDF[1]->Push(); });
    bindItem("WindowClose", [this] { close(); });
}

// ---- opening, closing, activation ---------------------------------------------

void wndHarmonies::openControls()
{
    // The controls open before the window, in the order they were made: the
    // step sliders set their ranges, the limit sliders and the view selector
    // report their start, the help buttons take their look.
    for (int k : {0, 2, 1}) {
        const size_t i = size_t(k);
        frame(k)->open();
        tabs(k)->open();
        stepSlider(k)->open();
        btnSaveAsPDF[i]->open();
        if (k == 1)
            limitsLight->open();
        if (k == 2)
            limitsChromas->open();
        (k == 0 ? btnHelpHues : k == 1 ? btnHelpLights : btnHelpChromas)->open();
        cvResults[i]->open();
        lstHLCG_Open(k);
        scrollHLCG[i]->open();
    }
    gbPanelView->open();
    viewSelector->open();
}

void wndHarmonies::Event_Open()
{
    openControls();
    AppRelated::SetWin32Fonts(canvas);
    xNames = {QStringLiteral("La*b*"), QStringLiteral("HLC"), QStringLiteral("RGB"), QStringLiteral("CMYK"),
              QString()};
    for (ListBarLink* link : barLinks)
        link->setPageFromList();
    // Filling the popup loads its start entry; the panel's first colour and
    // system events find the window not yet open.
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    inputColor->FillSystems(names, start);
    opened_ = true;
    initColor.SetTo(QStringLiteral("Lab"), 60, -50, 55, QString());
    // The panel reports the colour at once: its handler computes all three panels.
    inputColor->SetUserColor(QStringLiteral("La*b*"), initColor.L(), initColor.a, initColor.b, 0);
    setLimits();
    makeBackdrop();
    // Real colours in every panel: each check box recomputes its panel.
    for (BlackCheck* check : chkIdealReal)
        check->setValue(true);
}

void wndHarmonies::makeBackdrop()
{
    const QSize s = Lay::kPlateSize;
    QImage face = NewPicture(s.width(), s.height());
    QImage mask = AppPictures::NewMask(s.width(), s.height());
    {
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

// ---- panels shown --------------------------------------------------------------

void wndHarmonies::viewSelector_UpdateViews(bool hue, bool lightness, bool chroma, bool)
{
    std::array<Lay::PanelState, 3> now;
    for (int k = 0; k < 3; ++k)
        now[size_t(k)] = {frame(k)->x(), !frame(k)->isHidden()};
    const Lay::Arrangement a = Lay::arrangePanels({hue, lightness, chroma}, now);
    for (int k = 0; k < 3; ++k) {
        FrameBox* f = frame(k);
        const Lay::PanelState& p = a.panels[size_t(k)];
        if (f->x() != p.left)
            f->move(p.left, f->y());
        f->setEnabled(p.visible);
        f->setVisible(p.visible);
    }
    if (canvas->width() != a.width) {
        canvas->setFixedSize(a.width, Lay::kClientHeight);
        adjustSize();
    }
    if (x() < 0)
        move((Platform::screenSize().width() - frameGeometry().width()) / 2, y());
}

// ---- computing -------------------------------------------------------------------

void wndHarmonies::setLimits()
{
    for (int kind : {1, 2}) {
        const ColorHarmonies::Limits l = ColorHarmonies::startLimits(kind, initColor);
        (kind == 1 ? limitsLight : limitsChromas)->SetValues(l.minimum, l.middle, l.maximum);
    }
}

void wndHarmonies::DoTheJob(int type)
{
    if (type < -1 || type > 2)
        return;
    if (type != -1 && !opened_)
        return;
    const std::vector<EasyColor>* collection = inputColor->SysColors().get();
    auto limit = [this](size_t i) { return NumberFormat::textToNumber(lblLights[i]->text()); };
    for (int k = 0; k < 3; ++k)
        if (type == -1 || type == k)
            progressWheels[size_t(k)]->show();
    if (type == -1 || type == 0)
        ColorHarmonies::GetHueHarmonies(initColor, sldHues->Value(), collection);
    if (type == -1 || type == 1) {
        ColorHarmonies::GetLightHarmonies(initColor, limit(0), limit(1), sldLights->Value(), collection);
        cvResults[1]->startHarm = ColorHarmonies::lightsFirstPos;
    }
    if (type == -1 || type == 2) {
        ColorHarmonies::GetChromaHarmonies(initColor, limit(2), limit(3), sldChromas->Value(), collection);
        cvResults[2]->startHarm = ColorHarmonies::chromasFirstPos;
    }
    for (int k = 0; k < 3; ++k) {
        if (type == -1 || type == k) {
            UpdateList(k);
            progressWheels[size_t(k)]->hide();
        }
    }
}

void wndHarmonies::stepSlider_Initialize(int kind)
{
    hSlider* s = stepSlider(kind);
    s->Max = kind == 0 ? 20 : 15;
    s->Min = kind == 0 ? 2 : 3;
    s->setValue(kind == 0 ? 6 : 7);
    if (kind == 0)
        hueNumber = 6;
}

void wndHarmonies::stepSlider_ValueChanged(int kind, int value)
{
    lblStepsVal[size_t(kind)]->setText(QString::number(value));
}

void wndHarmonies::stepSlider_Action(int kind, int value)
{
    if (kind == 0) {
        if (value == hueNumber)
            return;
        hueNumber = value;
    }
    DoTheJob(kind);
}

void wndHarmonies::limits_SoftChanged(int kind, int minimum, int, int maximum)
{
    const size_t lower = kind == 1 ? 0 : 2;
    lblLights[lower + 1]->setText(QString::number(maximum));
    lblLights[lower]->setText(QString::number(minimum));
}

void wndHarmonies::limits_ValuesChanged(int kind)
{
    DoTheJob(kind);
}

void wndHarmonies::cvResults_FewerHarmonies(int kind, int n)
{
    hSlider* s = stepSlider(kind);
    if (s->Value() - n >= s->Min)
        s->setValue(s->Value() - n);
}

void wndHarmonies::cvResults_MoreHarmonies(int kind, int n)
{
    hSlider* s = stepSlider(kind);
    if (s->Value() + n <= s->Max)
        s->setValue(s->Value() + n);
}

void wndHarmonies::inputColor_ColorChanged(CompleteColor& colour, const QString& name)
{
    if (!opened_)
        return;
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
    nameAdd = QStringLiteral(" - ") + inputNames[0];
}

void wndHarmonies::inputColor_SystemChanged(const QString&, bool loaded)
{
    if (!opened_ || !loaded)
        return;
    for (int k = 0; k < 3; ++k)
        if (chkIdealReal[size_t(k)]->Value())
            DoTheJob(k);
}

void wndHarmonies::inputColor_ShowPipette()
{
    inputColor->OpenPipetteSheet(this);
}

// ---- result lists ------------------------------------------------------------------

void wndHarmonies::UpdateList(int type)
{
    const size_t i = size_t(type);
    const bool real = chkIdealReal[i]->Value();
    const int kind = Texts::kindFor(real, tabs(type)->Value);
    const std::vector<Texts::Row> rows =
        Texts::buildRows(kind, real ? reals(type) : ideals(type), ColorHarmonies::Deltas(type));
    HarmonyListBox* list = lstHLCG[i];
    list->DeleteAllRows();
    list->setRowCount(int(rows.size()));
    QList<QColor> colours;
    colours.reserve(qsizetype(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Texts::Row& row = rows[size_t(r)];
        for (int c = 0; c < Texts::kColumns; ++c)
            list->setItem(r, c, new QTableWidgetItem(row.cells[size_t(c)]));
        colours << rgb(row.colour);
    }
    VerticalScroll* bar = scrollHLCG[i];
    barLinks[i]->setMaximum(list->ListCount() - bar->PageStep);
    bar->setValue(0);
    list->setColumnWidths(Texts::columnWidths(kind, list->width() - 2 * list->frameWidth()));
    const std::vector<EasyColor>& hue = ColorHarmonies::IdealsH;
    const int startHue = type == 0 && !hue.empty() ? NumberFormat::toInt32(hue[0].H()) : 0;
    cvResults[i]->Init(colours, startHue);
}

void wndHarmonies::lstHLCG_Open(int kind)
{
    HarmonyListBox* list = lstHLCG[size_t(kind)];
    list->nameOffset = Texts::kNameOffset;
    for (int c = 0; c < Texts::kColumns; ++c)
        list->rightAligned[size_t(c)] = Texts::rightAligned(c);
}

void wndHarmonies::lstHLCG_CellBackgroundPaint(int kind, Graphics& g, int row, int column, bool* handled)
{
    HarmonyListBox* list = lstHLCG[size_t(kind)];
    ObjectExtends::FillRectangle(g, 0, 0, g.Width(), g.Height(), rgb(row == list->ListIndex() ? 0xBFBFBF : 0xFFFFFF));
    if (column == 0) {
        Texts::Cells cells;
        for (int c = 5; c < 8; ++c)
            cells[size_t(c)] = list->Cell(row, c);
        ObjectExtends::FillRectangle(g, 0, 0, g.Height(), g.Height(), rgb(Texts::swatchColour(cells)));
    }
    *handled = true;
}

void wndHarmonies::lstHLCG_CellTextPaint(int kind, Graphics& g, int row, int column, bool* handled)
{
    lstHLCG[size_t(kind)]->paintCellText(g, row, column);
    *handled = true;
}

void wndHarmonies::lstHLCG_Change(int kind)
{
    const size_t i = size_t(kind);
    HarmonyListBox* list = lstHLCG[i];
    const int r = list->ListIndex();
    Texts::Cells cells;
    if (r != -1)
        for (int c = 0; c < Texts::kColumns; ++c)
            cells[size_t(c)] = list->Cell(r, c);
    const Texts::Selection s = Texts::selectionTexts(r != -1 ? &cells : nullptr);
    lblCNames[i]->setText(s.name);
    infoHLCG[i]->setText(s.info);
    lblDEs[i]->setText(s.delta);
    cvResults[i]->SetPetal(r);
}

void wndHarmonies::lstHLCG_DoubleClick(int kind)
{
    if (lstHLCG[size_t(kind)]->ListIndex() != -1)
        PetalClickAction(kind);
}

void wndHarmonies::lstHLCG_KeyDown(int kind, const QString& key, bool* handled)
{
    // Only the hue list runs round.
    if (kind != 0 || key.size() != 1)
        return;
    HarmonyListBox* list = lstHLCG[0];
    const int last = list->ListCount() - 1;
    const int r = list->ListIndex();
    if (last < 0)
        return;
    if (key[0].unicode() == 30 && r == 0) {
        list->setListIndex(last);
        *handled = true;
    } else if (key[0].unicode() == 31 && r == last) {
        list->setListIndex(0);
        *handled = true;
    }
}

void wndHarmonies::chkIdealReal_Action(int kind)
{
    const size_t i = size_t(kind);
    const bool real = chkIdealReal[i]->Value();
    ColorHarmonies::DoReals[i] = real;
    if (real)
        DoTheJob(kind);
    auto show = [](QWidget* w, bool on) {
        if (w->isHidden() == on)
            w->setVisible(on);
    };
    show(tabs(kind), !real);
    show(infoHLCG[i], real);
    show(lblCNames[i], real);
    show(lblDEs[i], real);
    UpdateList(kind);
}

void wndHarmonies::modeSelector_Action(int kind, int value)
{
    UpdateList(kind);
    displayHarmonies[size_t(kind)] = value;
}

void wndHarmonies::cvResults_mouseOverIndex(int kind, int value)
{
    lstHLCG[size_t(kind)]->setListIndex(value);
}

void wndHarmonies::cvResults_PetalDoubleClicked(int kind)
{
    PetalClickAction(kind);
}

void wndHarmonies::PetalClickAction(int type)
{
    const int r = lstHLCG[size_t(type)]->ListIndex();
    const std::vector<EasyColor>& source = chkIdealReal[size_t(type)]->Value() ? reals(type) : ideals(type);
    if (r < 0 || r >= int(source.size()))
        return;
    // A copy: the new input colour recomputes the arrays.
    const EasyColor colour = source[size_t(r)];
    inputColor->SetUserColor(colour);
}

// ---- help and reports -----------------------------------------------------------------

void wndHarmonies::btnHelp_Init(roundButton* button)
{
    button->shapeForm = 0;
    button->upMask = AppPictures::get(QStringLiteral("mask_qm"));
    button->downMask = button->upMask;
    button->upCaption = QStringLiteral("?");
}

void wndHarmonies::btnHelp_Action(int kind)
{
    AppRelated::ShowHelp(QString::fromLatin1(kHelpPages[kind < 0 || kind > 2 ? 0 : kind]));
}

QString wndHarmonies::GetInputName(int type) const
{
    if (type < 0 || type > 2)
        return QString();
    const int v = tabs(type)->Value;
    return v >= 0 && v < int(xNames.size()) ? xNames[size_t(v)] : QString();
}

void wndHarmonies::btnSaveAsPDF_Action(int kind)
{
    const size_t i = size_t(kind);
    const int table = HarmonyReportKind::tableKind(chkIdealReal[i]->Value(), displayHarmonies[i]);
    reportSink(kind, cvResults[i]->GetPDFPicture(), table, nameAdd, inputNames[0], inputNames[1],
               inputColor->CLFName());
}

class wndHarmonies* wndHarmonies()
{
    return ToolWindow::single<class wndHarmonies>();
}
