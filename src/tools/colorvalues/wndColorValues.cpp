#include "tools/colorvalues/wndColorValues.h"

#include "colourinput/wndFan.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/plates/FrameBox.h"
#include "controls/buttons/GUIButton.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/platform/Platform.h"
#include "controls/buttons/PopupMenu.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/platform/SingleWindow.h"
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

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>

using ObjectExtends::rgb;

namespace {

SingleWindow<class wndColorValues>& one()
{
    static SingleWindow<class wndColorValues> w;
    return w;
}

Seam<void(const QStringList&, const QList<QColor>&)> reportSink{
    [](const QStringList& texts, const QList<QColor>& colours) {
        QList<ColorValue> values;
        for (const QColor& c : colours)
            values << ColorValues::make(c.red(), c.green(), c.blue());
        PDFModule::ToPDF_ColorValues(texts, values);
    }};

const QString kFanHelp = QStringLiteral("Farbauswahl per Farbfächer");
const QString kNoFanHelp = QStringLiteral("Farbfächer nicht verfügbar");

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

wndColorValues::wndColorValues()
{
    one().set(this);
    Layout();
    CreateControls();
}

wndColorValues::~wndColorValues()
{
    // The menu bar outlives the window: the next window takes it over.
    if (bar_)
        bar_->setParent(nullptr);
}

void wndColorValues::Layout()
{
    bar_ = mnuColval();
    setMenuBar(bar_);
    bar_->setVisible(true);
    setObjectName(QStringLiteral("wndColorValues"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Zelvo digital \u2022 Farbwerte"));
    canvas = new QWidget(this);
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setFixedSize(495, 556);
    canvas->setAutoFillBackground(true);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, Qt::black);
    canvas->setPalette(pal);
    setCentralWidget(canvas);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Centred on the main screen.
    const QSize screen = Platform::screenSize();
    move((screen.width() - 495) / 2, (screen.height() - 556) / 2);
}

void wndColorValues::CreateControls()
{
    QWidget* w = canvas;

    theSelector = new FrameBox(w);
    theSelector->setObjectName(QStringLiteral("theSelector"));
    theSelector->useLayoutValues();
    theSelector->setFrameText(QStringLiteral("Wählen Sie einen Farbton"));
    theSelector->setGeometry(7, 7, 234, 539);

    srcColors = new SearchField(w);
    srcColors->setObjectName(QStringLiteral("srcColors"));
    srcColors->setGeometry(14, 519, 220, 20);
    connect(srcColors, &SearchField::SearchNext, this, &wndColorValues::srcColors_SearchNext);
    connect(srcColors, &SearchField::SearchCleared, this, &wndColorValues::srcColors_SearchCleared);
    connect(srcColors, &SearchField::SearchFirst, this, &wndColorValues::srcColors_SearchFirst);

    lstColors = new RegisteredListBox(w);
    lstColors->setObjectName(QStringLiteral("lstColors"));
    lstColors->setGeometry(14, 57, 206, 450);
    connect(lstColors, &RegisteredListBox::CellBackgroundPaintRegistered, this,
            &wndColorValues::lstColors_CellBackgroundPaintRegistered);
    connect(lstColors, &RegisteredListBox::CellTextPaintRegistered, this,
            &wndColorValues::lstColors_CellTextPaintRegistered);
    connect(lstColors, &RegisteredListBox::CellClickRegistered, this,
            &wndColorValues::lstColors_CellClickRegistered);
    connect(lstColors, &RegisteredListBox::SelectedColor, this, &wndColorValues::lstColors_SelectedColor);
    connect(lstColors, &RegisteredListBox::Change, this, &wndColorValues::lstColors_Change);
    // The bar follows the list's own scroll position (wheel, keys, selection).
    connect(lstColors->verticalScrollBar(), &QScrollBar::valueChanged, this, &wndColorValues::lstColors_Scrolled);

    scrollColors = new VerticalScroll(w);
    scrollColors->setObjectName(QStringLiteral("scrollColors"));
    scrollColors->setGeometry(219, 57, 16, 450);
    scrollColors->Reset(100, 0);
    scrollColors->LiveRefresh = true;
    scrollColors->KnobColor = rgb(0x000000);
    scrollColors->ArrowsUp = rgb(0xAAAAAA);
    scrollColors->ArrowsDown = rgb(0xFFFFFF);
    connect(scrollColors, &VerticalScroll::ValueChanged, this, &wndColorValues::scrollColors_ValueChanged);
    connect(scrollColors, &VerticalScroll::IDontMakeSense, this, &wndColorValues::scrollColors_IDontMakeSense);
    connect(scrollColors, &VerticalScroll::IMakeSense, this, &wndColorValues::scrollColors_IMakeSense);

    pmSystems = new QComboBox(w);
    pmSystems->setObjectName(QStringLiteral("pmSystems"));
    pmSystems->setGeometry(14, 29, 193, 20);
    pmSystems->setFont(uiFont(10));
    connect(pmSystems, &QComboBox::currentIndexChanged, this, &wndColorValues::pmSystems_Change);

    myFan = new FanLink(this, FanDock::Centre);
    tFan = pictureButton(w, "tFan", QStringLiteral("fan"), kFanHelp, QRect(215, 27, 20, 20), 2);
    tFan->Toggles = true;
    tFan->ColorToggleBorder = rgb(0x656565);
    connect(tFan, &GUIButton::TogglePress, this, &wndColorValues::tFan_TogglePress);
    connect(tFan, &GUIButton::ToggleUnpress, this, &wndColorValues::tFan_ToggleUnpress);
    connect(tFan, &GUIButton::MouseEnter, this, &wndColorValues::tFan_MouseEnter);

    // The value frames, each before what it holds.
    for (int f = 0; f < 4; ++f) {
        const ValueFrame& vf = kFrames[static_cast<size_t>(f)];
        auto* frame = new FrameBox(w);
        frame->setObjectName(QStringLiteral("gbValues%1").arg(f));
        frame->useLayoutValues();
        frame->setFrameText(QString::fromUtf8(vf.title));
        frame->setGeometry(254, vf.top, 234, vf.height);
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
    connect(btnChip, &GUIButton::Action, this, &wndColorValues::btnChip_Action);
    connect(btnChip, &GUIButton::ActionContextualClik, this, &wndColorValues::btnChip_ActionContextualClik);

    tmrChip = new QTimer(this);
    tmrChip->setObjectName(QStringLiteral("tmrChip"));
    tmrChip->setSingleShot(true);
    tmrChip->setInterval(3000);
    connect(tmrChip, &QTimer::timeout, this, &wndColorValues::tmrChip_Action);

    lblColorCopied = whiteLabel(w, QRect(254, 506, 140, 40),
                                QStringLiteral("Farbton wurde in die Zwischenablage übertragen"));
    lblColorCopied->setObjectName(QStringLiteral("lblColorCopied"));
    lblColorCopied->setWordWrap(true);
    lblColorCopied->setAlignment(Qt::AlignCenter);
    lblColorCopied->hide();

    // Focus: search text, list, popup; nothing else takes it.
    setTabOrder(srcColors, lstColors);
    setTabOrder(lstColors, pmSystems);

    AddMenuHandlers();
}

void wndColorValues::AddMenuHandlers()
{
    auto bind = [this](const char* name, auto handler) {
        if (QAction* item = bar_ ? bar_->findItem(QString::fromLatin1(name)) : nullptr)
            connect(item, &QAction::triggered, this, handler);
    };
    bind("CloseWindow", [this] { close(); });
    bind("ColvalHelpMenu", [] { AppRelated::ShowHelp(QStringLiteral("farbwerte.htm")); });
    bind("FullScreenLab", [this] { btnFullScreen[0]->Push(); });
    bind("FullScreenK", [this] { btnFullScreen[1]->Push(); });
    bind("FullScreenN", [this] { btnFullScreen[2]->Push(); });
    bind("FullScreenZ", [this] { btnFullScreen[3]->Push(); });
}

void wndColorValues::Event_Open()
{
    // The controls open before the window.
    for (GUIButton* b : {tFan, btnPDF, btnChip})
        b->open();
    for (GUIButton* b : btnFullScreen)
        b->open();
    for (colorSampleCanvas* s : theSample)
        s->open();

    AppRelated::SetWin32Fonts(canvas);
    // Filling the popup loads nothing; choosing its start entry loads that one.
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    {
        const QSignalBlocker block(pmSystems);
        pmSystems->clear();
        pmSystems->addItems(names);
        pmSystems->setCurrentIndex(-1);
    }
    if (start >= 0)
        pmSystems->setCurrentIndex(start);
    if (lstColors->ListCount() > 0)
        lstColors->setListIndex(0);
    scrollColors->PageStep = lstColors->height() / 16 - 1;
    scrollColors->setMaximum(lstColors->ListCount() - scrollColors->PageStep);
    fanOnAir = false;
}

// ---- collection, list, search -------------------------------------------------

void wndColorValues::pmSystems_Change()
{
    const QString name = pmSystems->currentText();
    const auto it = CSFiles::ColorSystems.constFind(name);
    if (it == CSFiles::ColorSystems.constEnd() || !QFile::exists(it.value()))
        return;
    std::vector<CSFiles::ColorRow> rows;
    CSFiles::ReadSystemToListAndArray(it.value(), rows, fArray);
    lstColors->setRows(rows);
    srcColors->Reset();
    gbValues[0]->setFrameText(name.left(5) == QStringLiteral("Zelvo") ? QStringLiteral("La*b*/HLC/RGB/HBW/Zelvo")
                                                                     : QStringLiteral("La*b*/HLC/RGB"));
    scrollColors->setMaximum(lstColors->ListCount() - scrollColors->PageStep);
    scrollColors->setValue(0);
    if (lstColors->ListCount() > 0)
        lstColors->setListIndex(0);

    const bool hasFan = CSFiles::CheckFan(name);
    if (hasFan) {
        tFan->Enable();
    } else {
        if (fanOnAir)
            tFan->Unpress(true);
        tFan->Disable();
    }
    if (hasFan && fanOnAir)
        myFan->SystemChanged(name, fArray);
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
    const int pos = lstColors->ScrollPosition();
    if (scrollColors->Value() != pos)
        scrollColors->setValue(pos);
    lblColorCopied->hide();
}

void wndColorValues::lstColors_Scrolled()
{
    const int pos = lstColors->ScrollPosition();
    if (scrollColors->Value() != pos)
        scrollColors->setValue(pos);
}

void wndColorValues::lstColors_CellBackgroundPaintRegistered(Graphics& g, int row, int column, bool* handled)
{
    if (column != 0)
        return;
    lstColors->PaintColourSquare(g, row, xColor);
    *handled = true;
}

void wndColorValues::lstColors_CellTextPaintRegistered(Graphics& g, int row, int column, int, int, bool* handled)
{
    if (column != 0)
        return;
    lstColors->PaintColourName(g, row);
    *handled = true;
}

void wndColorValues::lstColors_CellClickRegistered(int row, int, int, int, bool*)
{
    lstColors->setListIndex(row);
}

void wndColorValues::scrollColors_ValueChanged(int value)
{
    lstColors->setScrollPosition(value);
}

void wndColorValues::scrollColors_IDontMakeSense()
{
    lstColors->resize(lstColors->width() + 14, lstColors->height());
}

void wndColorValues::scrollColors_IMakeSense()
{
    lstColors->resize(lstColors->width() - 14, lstColors->height());
}

void wndColorValues::srcColors_SearchFirst(const QString& text)
{
    ObjectExtends::SearchIndex(lstColors, text, 0, true);
}

void wndColorValues::srcColors_SearchNext(const QString& text)
{
    ObjectExtends::SearchIndex(lstColors, text, 0, false);
}

void wndColorValues::srcColors_SearchCleared()
{
    lstColors->setListIndex(-1);
}

// ---- fan ------------------------------------------------------------------------

void wndColorValues::tFan_TogglePress()
{
    ShowFan(fArray, pmSystems->currentText(), true);
    fanOnAir = true;
}

void wndColorValues::tFan_ToggleUnpress()
{
    fanOnAir = false;
    ShowFan(fArray, pmSystems->currentText(), false);
}

void wndColorValues::tFan_MouseEnter()
{
    const QString help = tFan->isEnabled() ? kFanHelp : kNoFanHelp;
    tFan->Help = help;
    tFan->setToolTip(help);
}

QWidget* wndColorValues::fanWindow() const
{
    return myFan->myFan();
}

void wndColorValues::ShowFan(const std::vector<EasyColor>& colours, const QString& systemName, bool show)
{
    if (show)
        myFan->Show(systemName, colours, lstColors, tFan, false);
    else
        myFan->Hide();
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

void wndColorValues::setReportSink(ReportSink sink)
{
    reportSink.set(std::move(sink));
}

void wndColorValues::btnPDF_Action()
{
    reportSink(reportTexts(), reportColours());
}

QImage wndColorValues::BuildChip() const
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
    return ColvalChip::build(CopyMark, in);
}

void wndColorValues::CopySampleToClipboard()
{
    Platform::putOnClipboard({BuildChip(), QString()});
}

void wndColorValues::btnChip_Action()
{
    CopySampleToClipboard();
    lblColorCopied->show();
    tmrChip->start();
}

void wndColorValues::btnChip_ActionContextualClik(bool* accept)
{
    QMenu menu;
    for (int k = 0; k < static_cast<int>(ColvalChip::kVariantTexts.size()); ++k) {
        QAction* item = menu.addAction(QString::fromUtf8(ColvalChip::kVariantTexts[static_cast<size_t>(k)]));
        item->setData(k);
        item->setCheckable(true);
        item->setChecked(k == CopyMark);
    }
    if (QAction* chosen = PopupMenu::exec(menu, QCursor::pos()))
        CopyMark = chosen->data().toInt();
    CopySampleToClipboard();
    if (accept)
        *accept = false;
}

void wndColorValues::tmrChip_Action()
{
    lblColorCopied->hide();
}

class wndColorValues* wndColorValues()
{
    return one().get([] {
        auto* w = new class wndColorValues();
        w->Event_Open();
        return w;
    });
}
