#include "tools/next/wndNext.h"

#include "colourinput/ColorInputPanel.h"
#include "colourinput/wndFan.h"
#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/groupSelector.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/pipette/wndSelfPipette.h"
#include "controls/platform/AppRelated.h"
#include "controls/plates/FrameBox.h"
#include "data/CSFiles.h"
#include "reports/PDFModule.h"
#include "tools/next/NextControl.h"
#include "tools/next/mnuNext.h"

#include <QApplication>

Seam<void(const QStringList&, const QImage&)> wndNext::reportSink{
    [](const QStringList& lines, const QImage& picture) { PDFModule::ToPDF_NextColors(lines, picture); }};

namespace {

const QString kNoColourChosen = QStringLiteral("Keine Farbe gewählt");

const QString kOptimumHelp = QStringLiteral(
    "Falls aktiviert, berechnet das Programm ein Optimum aus den besten Ergebnissen. Weitere Informationen "
    "finden Sie im Hilfesystem...");
const QString kEconomicHelp = QStringLiteral(
    "Mit diesem Schalter können Sie das Ergebnis mit (CMYK) oder ohne Schwarzanteil (CMY) erzeugen. Weitere "
    "Informationen finden Sie im Hilfesystem.");

FrameBox* frame(QWidget* parent, const char* name, const QString& title, const QRect& r)
{
    return FrameBox::titled(parent, title, r, QString::fromLatin1(name));
}

BlackCheck* check(QWidget* parent, const char* name, const QString& caption, const QString& help, const QRect& r,
                  bool value)
{
    auto* c = new BlackCheck(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setCaption(caption);
    c->setValue(value);
    c->setToolTip(help);
    c->setGeometry(r);
    return c;
}

} // namespace

wndNext::wndNext()
{
    setObjectName(QStringLiteral("wndNext"));
    Layout();
    CreateControls();
}

void wndNext::Layout()
{
    takeMenuBar(mnuNext());
    canvas = setUpClient(QStringLiteral("Zelvo digital \u2022 Nächste Farbe"), QSize(591, 494));
}

void wndNext::CreateControls()
{
    btnSaveAsPDF = new GUIButton(canvas);
    btnSaveAsPDF->setObjectName(QStringLiteral("btnSaveAsPDF"));
    btnSaveAsPDF->useToolLook(QStringLiteral("pdf"), QStringLiteral("Als PDF speichern..."), 1);
    btnSaveAsPDF->setToolTip(btnSaveAsPDF->Help);
    btnSaveAsPDF->setGeometry(543, 447, 40, 40);
    connect(btnSaveAsPDF, &GUIButton::Action, this, &wndNext::btnSaveAsPDF_Action);

    inputColor = new ColorInputPanel(canvas);
    inputColor->setObjectName(QStringLiteral("inputColor"));
    inputColor->setGeometry(7, 7, 240, 480);
    connect(inputColor, &ColorInputPanel::ColorChanged, this, &wndNext::inputColor_ColorChanged);
    connect(inputColor, &ColorInputPanel::SystemChanged, this, &wndNext::inputColor_SystemChanged);
    connect(inputColor, &ColorInputPanel::ShowPipette, this, &wndNext::inputColor_ShowPipette);
    // The fan follows the panel's toggle and systems, docked at the left edge.
    myFan = new FanLink(this, FanDock::Bottom);
    myFan->attach(inputColor);

    gbResults = frame(canvas, "gbResults", QStringLiteral("Ergebnisliste"), QRect(257, 75, 326, 360));
    gbTarget = frame(canvas, "gbTarget", QStringLiteral("Farbsystem auswählen"), QRect(258, 7, 326, 60));

    groupCenter = new groupSelector(canvas);
    groupCenter->setObjectName(QStringLiteral("groupCenter"));
    groupCenter->setGeometry(267, 33, 307, 22);
    connect(groupCenter, &groupSelector::SystemChanged, this, &wndNext::groupCenter_SystemChanged);

    NextCenter = new NextControl(canvas);
    NextCenter->setObjectName(QStringLiteral("NextCenter"));
    NextCenter->setGeometry(260, 92, 324, 343);
    NextCenter->setWithoutBlack(false);
    NextCenter->setTryOptimum(false);
    connect(NextCenter, &NextControl::OptimumStatus, this, &wndNext::NextCenter_OptimumStatus);

    chkOptimum = check(canvas, "chkOptimum", QStringLiteral("Optimum berechnen"), kOptimumHelp,
                       QRect(494, 457, 29, 20), false);
    chkOptimum->hide();
    connect(chkOptimum, &BlackCheck::Action, this, &wndNext::chkOptimum_Action);

    chkEconomic = check(canvas, "chkEconomic", QStringLiteral("Schwarzerzeugung"), kEconomicHelp,
                        QRect(258, 457, 212, 20), true);
    connect(chkEconomic, &BlackCheck::Action, this, &wndNext::chkEconomic_Action);

    AddMenuHandlers();
}

void wndNext::AddMenuHandlers()
{
    bindItem("NextPDFSaveMenu", [this] { btnSaveAsPDF->Push(); });
    bindItem("NextHelpMenu", [] { AppRelated::ShowHelp(QStringLiteral("naechste.htm")); });
    bindItem("WindowCloseMenu", [this] { close(); });
}

void wndNext::Event_Open()
{
    // The controls open before the window: the panel raises its start colour,
    // the group selector its first target.
    btnSaveAsPDF->open();
    inputColor->open();
    gbResults->open();
    gbTarget->open();
    NextCenter->open();
    groupCenter->open();

    AppRelated::SetWin32Fonts(canvas);
    // The colour systems into the panel's popup; its start entry is loaded
    // (a list, not a colour: no search).
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    inputColor->FillSystems(names, start);
}

QWidget* wndNext::fanWindow() const
{
    return myFan->myFan();
}

wndSelfPipette* wndNext::pipetteSheet() const
{
    return inputColor->pipetteSheet();
}

// ---- handlers ----------------------------------------------------------------------

void wndNext::btnSaveAsPDF_Action()
{
    // Until the user chooses a colour (a row of the list, typed values, the
    // pipette) the panel holds its start colour, which belongs to no colour
    // system and has no name: the report says so and gives its La*b* values.
    const bool chosen = inputColor->byPass() != -1 || inputColor->lstColors()->ListIndex() != -1;
    QStringList lines = NextCenter->GetPdfData(chosen ? inputColor->SystemName() : QStringLiteral("La*b*"));
    if (!chosen)
        lines[0] = kNoColourChosen;
    const QImage picture = NextCenter->GetPDFPicture();
    reportSink(lines, picture);
}

void wndNext::inputColor_ColorChanged(CompleteColor& color, const QString&)
{
    NextCenter->InitColor(color);
}

void wndNext::inputColor_SystemChanged(const QString& name, bool)
{
    inputSystem = name;
}

void wndNext::inputColor_ShowPipette()
{
    inputColor->OpenPipetteSheet(this);
}

void wndNext::groupCenter_SystemChanged(const QString& group, const QString& system)
{
    chkEconomic->setVisible(group.left(4) == QLatin1String("CMYK"));
    NextCenter->ChangeTarget(system, group);
    crtTarget = system;
}

void wndNext::NextCenter_OptimumStatus(bool possible)
{
    // Switching the box off raises its Action: the optimum layout goes and
    // the chips come back.
    if (!possible && chkOptimum->Value())
        chkOptimum->setValue(false);
    chkOptimum->Enable(possible);
}

void wndNext::chkOptimum_Action()
{
    NextCenter->setTryOptimum(chkOptimum->Value());
    NextCenter->ShowHideChips(!chkOptimum->Value());
}

void wndNext::chkEconomic_Action()
{
    NextCenter->setWithoutBlack(!chkEconomic->Value());
}

class wndNext* wndNext()
{
    return ToolWindow::single<class wndNext>();
}
