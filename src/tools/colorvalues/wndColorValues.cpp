#include "tools/colorvalues/wndColorValues.h"

#include "colourinput/wndFan.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/ClipboardChip.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/plates/colorSampleCanvas.h"
#include "data/CSFiles.h"
#include "data/Fan.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "engine/NumberFormat.h"
#include "engine/Seam.h"
#include "reports/PDFModule.h"
#include "tools/colorvalues/ColorValueTexts.h"
#include "tools/colorvalues/ColvalChip.h"
#include "tools/colorvalues/mnuColval.h"
#include "tools/colorvalues/wndFullScreen.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

using ObjectExtends::rgb;

namespace {


// The value frames: top and height, title, the labels inside (index, top,
// width, placeholder), the swatch's top and height and the full-screen
// button's top.
struct ValueLabel {
    int index;
    int top;
    int width;
    const char* placeholder;
};
struct ValueFrame {
    int top;
    int height;
    const char* title;
    std::array<ValueLabel, 4> labels;
    int labelCount;
    int swatchTop;
    int swatchHeight;
    int buttonTop;
};
const std::array<ValueFrame, 4> kFrames = {{
    {7, 176, "La*b*/HLC/RGB",
     {{{0, 26, 195, "...::: La*b* values :::..."},
       {1, 49, 195, "...::: HLC values :::..."},
       {2, 71, 195, "...::: RGB values :::..."},
       {6, 96, 186, "...::: Y and Zelvo values :::..."}}},
     4, 128, 48, 103},
    {190, 96, "CMYK Kunstdruck", {{{3, 212, 195, "...::: CMYK coated :::..."}}}, 1, 237, 40, 212},
    {293, 96, "CMYK Naturpapier", {{{4, 315, 195, "...::: CMYK uncoated :::..."}}}, 1, 340, 40, 315},
    {396, 96, "CMYK Zeitungsdruck", {{{5, 418, 195, "...::: CMYK newspaper :::..."}}}, 1, 443, 40, 418},
}};

// The window's picture buttons: icons first, then the dark palette.
GUIButton* pictureButton(QWidget* parent, const char* name, const QString& family, const QString& help,
                         const QRect& r, int inset)
{
    auto* b = new GUIButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->useToolLook(family, help, inset);
    b->ColorToggleBorder = rgb(0x000000);
    b->setToolTip(help);
    b->setGeometry(r);
    return b;
}

QLabel* whiteLabel(QWidget* parent, const QRect& r, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(r);
    l->setFont(uiFont(10));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

} // namespace

Seam<void(const QStringList&, const QList<QColor>&)> wndColorValues::reportSink{
    [](const QStringList& texts, const QList<QColor>& colours) {
        QList<ColorValue> values;
        for (const QColor& c : colours)
            values << ColorValues::make(c.red(), c.green(), c.blue());
        PDFModule::ToPDF_ColorValues(texts, values);
    }};

wndColorValues::wndColorValues()
{
    Layout();
    CreateControls();
}

void wndColorValues::Layout()
{
    takeMenuBar(mnuColval());
    setObjectName(QStringLiteral("wndColorValues"));
    canvas = setUpClient(QStringLiteral("Zelvo digital \u2022 Farbwerte"), QSize(495, 556));
}

void wndColorValues::CreateControls()
{
    QWidget* w = canvas;

    theSelector = new FrameBox(w);
    theSelector->setObjectName(QStringLiteral("theSelector"));
    theSelector->useLayoutValues();
    theSelector->setFrameText(QStringLiteral("Wählen Sie einen Farbton"));
    theSelector->setGeometry(7, 7, 234, 539);

    colourList = new ColourListGroup(w, {QRect(14, 29, 193, 20), QRect(14, 57, 206, 450), QRect(219, 57, 16, 450),
                                         QRect(14, 519, 220, 20), QRect(215, 27, 20, 20)});
    srcColors = colourList->srcColors;
    lstColors = colourList->lstColors;
    scrollColors = colourList->scrollColors;
    pmSystems = colourList->pmSystems;
    tFan = colourList->tFan;
    connect(colourList, &ColourListGroup::SystemChanged, this, &wndColorValues::colourList_SystemChanged);
    connect(lstColors, &RegisteredListBox::CellClickRegistered, this,
            &wndColorValues::lstColors_CellClickRegistered);
    connect(lstColors, &RegisteredListBox::SelectedColor, this, &wndColorValues::lstColors_SelectedColor);
    connect(colourList, &ColourListGroup::Change, this, &wndColorValues::lstColors_Change);
    myFan = new FanLink(this, FanDock::Centre);
    myFan->attach(colourList);

    // The value frames, each before what it holds.
    for (int f = 0; f < 4; ++f) {
        const ValueFrame& vf = kFrames[static_cast<size_t>(f)];
        auto* frame = FrameBox::titled(w, QString::fromUtf8(vf.title), QRect(254, vf.top, 234, vf.height),
                                       QStringLiteral("gbValues%1").arg(f));
        gbValues[static_cast<size_t>(f)] = frame;

        auto* swatch = new colorSampleCanvas(w);
        swatch->setObjectName(QStringLiteral("theSample%1").arg(f));
        swatch->isSingle = true;
        swatch->firstColor = Qt::black;
        swatch->secondColor = Qt::black;
        swatch->setGeometry(262, vf.swatchTop, 218, vf.swatchHeight);
        theSample[static_cast<size_t>(f)] = swatch;

        GUIButton* full = pictureButton(w, "btnFullScreen", QStringLiteral("ful"),
                                        QStringLiteral("Farbe größer anzeigen"), QRect(460, vf.buttonTop, 20, 20), 1);
        full->setObjectName(QStringLiteral("btnFullScreen%1").arg(f));
        connect(full, &GUIButton::Action, this, [this, f] { btnFullScreen_Action(f); });
        btnFullScreen[static_cast<size_t>(f)] = full;

        for (int k = 0; k < vf.labelCount; ++k) {
            const ValueLabel& vl = vf.labels[static_cast<size_t>(k)];
            QLabel* l = whiteLabel(w, QRect(262, vl.top, vl.width, 20), QString::fromUtf8(vl.placeholder));
            l->setObjectName(QStringLiteral("lblFieldValues%1").arg(vl.index));
            lblFieldValues[static_cast<size_t>(vl.index)] = l;
        }
    }
    // Frame 0's button stands above its swatch, beside label 6.
    btnFullScreen[0]->raise();

    btnPDF = pictureButton(w, "btnPDF", QStringLiteral("pdf"), QStringLiteral("Als PDF speichern..."),
                           QRect(448, 506, 40, 40), 2);
    connect(btnPDF, &GUIButton::Action, this, &wndColorValues::btnPDF_Action);

    btnChip = pictureButton(w, "btnChip", QStringLiteral("cpy"),
                            QStringLiteral("Export dieser Farbe über die Zwischenablage. Strg+Klick für "
                                           "Optionsauswahl..."),
                            QRect(401, 506, 40, 40), 2);
    lblColorCopied = whiteLabel(w, QRect(254, 506, 140, 40),
                                QStringLiteral("Farbton wurde in die Zwischenablage übertragen"));
    lblColorCopied->setObjectName(QStringLiteral("lblColorCopied"));
    lblColorCopied->setWordWrap(true);
    lblColorCopied->setAlignment(Qt::AlignCenter);
    lblColorCopied->hide();

    auto variants = [] {
        QStringList texts;
        for (const char* t : ColvalChip::kVariantTexts)
            texts << QString::fromUtf8(t);
        return texts;
    };
    auto* chip = new ClipboardChip(btnChip, lblColorCopied,
                                   {variants, [this]() -> int& { return CopyMark; },
                                    [this](int variant) { return BuildChip(variant); }, {}},
                                   this);
    tmrChip = chip->timer();
    tmrChip->setObjectName(QStringLiteral("tmrChip"));

    // Focus: search text, list, popup; nothing else takes it.
    setTabOrder(srcColors, lstColors);
    setTabOrder(lstColors, pmSystems);

    AddMenuHandlers();
}

void wndColorValues::AddMenuHandlers()
{
    bindItem("CloseWindow", [this] { close(); });
    bindItem("ColvalHelpMenu", [] { AppRelated::ShowHelp(QStringLiteral("farbwerte.htm")); });
    bindItem("FullScreenLab", [this] { btnFullScreen[0]->Push(); });
    bindItem("FullScreenK", [this] { btnFullScreen[1]->Push(); });
    bindItem("FullScreenN", [this] { btnFullScreen[2]->Push(); });
    bindItem("FullScreenZ", [this] { btnFullScreen[3]->Push(); });
}

void wndColorValues::Event_Open()
{
    // The controls open before the window.
    colourList->open();
    for (GUIButton* b : {btnPDF, btnChip})
        b->open();
    for (GUIButton* b : btnFullScreen)
        b->open();
    for (colorSampleCanvas* s : theSample)
        s->open();

    AppRelated::SetWin32Fonts(canvas);
    // Filling the popup loads nothing; choosing its start entry loads that one.
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    colourList->FillSystems(names, start);
}

void wndColorValues::ShowColour(const QString& system, int row)
{
    const int entry = pmSystems->findText(system);
    if (entry < 0)
        return;
    if (entry != pmSystems->currentIndex())
        pmSystems->setCurrentIndex(entry);
    if (row >= 0 && row < lstColors->ListCount())
        lstColors->setListIndex(row);
}

// ---- collection, list ---------------------------------------------------------

void wndColorValues::colourList_SystemChanged(const QString& name, bool loaded)
{
    if (!loaded)
        return;
    gbValues[0]->setFrameText(name.left(5) == QStringLiteral("Zelvo") ? QStringLiteral("La*b*/HLC/RGB/HBW/Zelvo")
                                                                     : QStringLiteral("La*b*/HLC/RGB"));
    if (lstColors->ListCount() > 0)
        lstColors->setListIndex(0);
}

void wndColorValues::lstColors_SelectedColor(const EasyColor& selected)
{
    EasyColor colour = selected;
    const int row = lstColors->ListIndex();
    const bool hasRow = row >= 0 && row < lstColors->ListCount();
    const ColorValueTexts t = ColvalTexts::valueTexts(colour, hasRow, hasRow ? lstColors->Cell(row, 4) : QString(),
                                                      hasRow ? lstColors->Cell(row, 5) : QString());
    for (size_t i = 0; i < 4; ++i)
        theSample[i]->SetColor(t.swatches[i]);
    for (size_t i = 0; i < 7; ++i)
        lblFieldValues[i]->setText(t.labels[i]);
    if (AppRelated::FullscreenOnAir)
        ShowFullScreen();
}

void wndColorValues::lstColors_Change()
{
    lblColorCopied->hide();
}

void wndColorValues::lstColors_CellClickRegistered(int row, int, int, int, bool*)
{
    lstColors->setListIndex(row);
}

bool wndColorValues::fanOnAir() const
{
    return colourList->fanOnAir();
}

QWidget* wndColorValues::fanWindow() const
{
    return myFan->myFan();
}

// ---- full screen, report, chip --------------------------------------------------

QString wndColorValues::selectedName() const
{
    const int row = lstColors->ListIndex();
    return row >= 0 && row < lstColors->ListCount() ? lstColors->Cell(row, 0) : QString();
}

void wndColorValues::btnFullScreen_Action(int index)
{
    ActiveFullScreen = index;
    ShowFullScreen();
}

void wndColorValues::ShowFullScreen()
{
    const int i = std::clamp(ActiveFullScreen, 0, 3);
    std::array<QString, 7> labels;
    for (size_t k = 0; k < 7; ++k)
        labels[k] = lblFieldValues[k]->text();
    std::array<QString, 4> titles;
    for (size_t k = 0; k < 4; ++k)
        titles[k] = gbValues[k]->FrameText();
    const QString title = ColvalTexts::fullScreenTitle(selectedName(), i, labels, titles);
    class wndFullScreen* full = wndFullScreen();
    full->setBackColor(theSample[static_cast<size_t>(i)]->firstColor);
    full->setWindowTitle(title);
    full->show();
    full->raise();
}

QStringList wndColorValues::reportTexts() const
{
    QStringList texts{pmSystems->currentText(), selectedName()};
    for (size_t k = 0; k < 7; ++k)
        texts << lblFieldValues[k]->text();
    return texts;
}

QList<QColor> wndColorValues::reportColours() const
{
    QList<QColor> colours;
    for (colorSampleCanvas* s : theSample)
        colours << s->firstColor;
    return colours;
}

void wndColorValues::btnPDF_Action()
{
    reportSink(reportTexts(), reportColours());
}

QImage wndColorValues::BuildChip(int variant) const
{
    ColvalChip::Inputs in;
    in.name = selectedName();
    in.lab = lblFieldValues[0]->text();
    in.rgb = lblFieldValues[2]->text();
    for (size_t p = 0; p < 3; ++p) {
        in.cmyk[p] = lblFieldValues[p + 3]->text();
        in.paperTitles[p] = gbValues[p + 1]->FrameText();
    }
    for (size_t k = 0; k < 4; ++k)
        in.colours[k] = theSample[k]->firstColor;
    return ColvalChip::build(variant, in);
}

class wndColorValues* wndColorValues()
{
    return ToolWindow::single<class wndColorValues>();
}
