#include "tools/colorrange/wndColorRange.h"

#include "controls/buttons/GUIButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/ListBarLink.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/HandOver.h"
#include "controls/plates/FrameBox.h"
#include "controls/sliders/HLCDoubleSlider.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "reports/PDFModule.h"
#include "tools/colorrange/RangeListModel.h"
#include "tools/colorrange/RangeListView.h"
#include "tools/colorrange/RangeReport.h"
#include "tools/colorrange/mnuColorRange.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

using ObjectExtends::rgb;

namespace {

const QString kPdfText = QStringLiteral("Als PDF speichern...");

// The bound labels and captions: where they stand and what they say first.
struct LabelPlace {
    int x, y, width;
    const char* text;
};
constexpr std::array<LabelPlace, 6> kBoundLabels{{
    {14, 68, 25, "?"},   // hue lower
    {371, 68, 26, "?"},  // hue upper
    {14, 117, 25, "?"},  // lightness lower
    {173, 117, 25, "?"}, // lightness upper
    {210, 117, 25, "?"}, // chroma lower
    {371, 117, 25, "?"}, // chroma upper
}};
constexpr std::array<LabelPlace, 3> kCaptions{{
    {45, 68, 319, "Farbton (Hue)"},
    {34, 117, 144, "Helligkeit (Lightness)"},
    {230, 117, 144, "Sättigung (Chroma)"},
}};

// The range sliders: place, gradient and ends.
struct SliderPlace {
    QRect at;
    int type;
};
const std::array<SliderPlace, 3> kSliders{{
    {QRect(14, 89, 383, 16), 0},
    {QRect(14, 138, 184, 16), 1},
    {QRect(210, 138, 186, 16), 2},
}};

const QRect kListPlace(14, 195, 367, 270);

QLabel* centredWhiteLabel(QWidget* parent, const LabelPlace& p)
{
    auto* l = new QLabel(QString::fromUtf8(p.text), parent);
    l->setGeometry(p.x, p.y, p.width, 16);
    l->setFont(uiFont(10));
    l->setAlignment(Qt::AlignCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

} // namespace

Seam<void(const QString&, const QString&, const QString&, const QString&, const QStringList&,
          const QList<ColorValue>&)>
    wndColorRange::reportSink{[](const QString& system, const QString& hueRange, const QString& lightRange,
                                 const QString& chromaRange, const QStringList& rows,
                                 const QList<ColorValue>& colours) {
        PDFModule::ToPDF_ColorRange(system, hueRange, lightRange, chromaRange, rows, colours);
    }};

wndColorRange::wndColorRange()
{
    Layout();
    CreateControls();
}

void wndColorRange::Layout()
{
    takeMenuBar(mnuColorRange());
    setObjectName(QStringLiteral("wndColorRange"));
    canvas = setUpClient(QStringLiteral("Zelvo digital \u2022 Farbauswahl"), QSize(410, 524));
}

void wndColorRange::CreateControls()
{
    QWidget* w = canvas;

    btnPDF = new GUIButton(w);
    btnPDF->setObjectName(QStringLiteral("btnPDF"));
    btnPDF->useToolLook(QStringLiteral("pdf"), kPdfText, 2);
    btnPDF->setToolTip(kPdfText);
    btnPDF->setGeometry(364, 477, 40, 40);

    gbSelectors = new FrameBox(w);
    gbSelectors->setObjectName(QStringLiteral("gbSelectors"));
    gbSelectors->useLayoutValues();
    gbSelectors->setFrameText(QStringLiteral("Auswahl"));
    gbSelectors->setGeometry(7, 7, 397, 156);

    for (size_t i = 0; i < lblV.size(); ++i) {
        lblV[i] = centredWhiteLabel(w, kBoundLabels[i]);
        lblV[i]->setObjectName(QStringLiteral("lblV%1").arg(i));
    }
    for (size_t i = 0; i < lblRanges.size(); ++i) {
        lblRanges[i] = centredWhiteLabel(w, kCaptions[i]);
        lblRanges[i]->setObjectName(QStringLiteral("lblRanges%1").arg(i));
    }

    pmSystems = new QComboBox(w);
    pmSystems->setObjectName(QStringLiteral("pmSystems"));
    pmSystems->setGeometry(14, 36, 383, 20);
    pmSystems->setFont(uiFont(10));

    for (size_t k = 0; k < HLCSliders.size(); ++k) {
        auto* s = new HLCDoubleSlider(w);
        s->setObjectName(QStringLiteral("HLCSliders%1").arg(k));
        s->setGeometry(kSliders[k].at);
        s->HLCType = kSliders[k].type;
        s->Minimum = RangeFilter::kRangeMinimum[k];
        s->Maximum = RangeFilter::kRangeMaximum[k];
        s->hasMiddle = false;
        s->LiveUpdate = false;
        s->knobColor = rgb(0x7F7F7F);
        HLCSliders[k] = s;
    }

    fraResults = new FrameBox(w);
    fraResults->setObjectName(QStringLiteral("fraResults"));
    fraResults->useLayoutValues();
    fraResults->setFrameText(QStringLiteral("Ergebnisliste"));
    fraResults->setGeometry(7, 173, 397, 299);

    rangeModel = new RangeListModel(this);
    lstRange = new RangeListView(rangeModel, w);
    lstRange->setObjectName(QStringLiteral("lstRange"));
    lstRange->setGeometry(kListPlace);

    scrollRange = new VerticalScroll(w);
    scrollRange->setObjectName(QStringLiteral("scrollRange"));
    scrollRange->setGeometry(380, 195, 16, 270);
    listBar_ = new ListBarLink(lstRange, scrollRange, this);

    setTabOrder(pmSystems, lstRange);

    // Bound after every setting.
    connect(btnPDF, &GUIButton::Action, this, &wndColorRange::btnPDF_Action);
    connect(pmSystems, &QComboBox::currentIndexChanged, this, &wndColorRange::pmSystems_Change);
    for (int k = 0; k < int(HLCSliders.size()); ++k) {
        connect(HLCSliders[size_t(k)], &HLCDoubleSlider::SoftChanged, this,
                [this, k](int lower, int middle, int upper) { HLCSliders_SoftChanged(k, lower, middle, upper); });
        connect(HLCSliders[size_t(k)], &HLCDoubleSlider::Reversed, this,
                [this, k](bool reversed) { HLCSliders_Reversed(k, reversed); });
    }
    connect(lstRange, &RangeListView::Change, this, &wndColorRange::lstRange_Change);
    connect(lstRange, &RangeListView::RowChosen, this, &wndColorRange::lstRange_RowChosen);
}

void wndColorRange::Event_Open()
{
    // The controls open before the window; each slider reports its full range.
    btnPDF->open();
    for (HLCDoubleSlider* s : HLCSliders)
        s->open();
    scrollRange->open();
    AppRelated::SetWin32Fonts(canvas);
    listBar_->setPageFromList();

    // Filling the popup loads nothing; choosing its start entry loads that system.
    QStringList names;
    const int start = CSFiles::PopulateCLFPopup(names);
    if (!ColourListGroup::FillPopup(pmSystems, names, start))
        RangeColors(); // no system at all: an empty list and no report
}

// ---- the system and the filter ---------------------------------------------------------

void wndColorRange::pmSystems_Change()
{
    // An unknown name or a file that has gone leaves everything as it was.
    const QString name = pmSystems->currentText();
    const QString file = CSFiles::ColorSystems.value(name);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    std::vector<EasyColor> colours;
    CSFiles::ReadSystemToArray(file, colours);
    RangedSystem = RangeFilter::RangedSystem(std::move(colours));
    systemName_ = name;
    rangeModel->setSystem(&RangedSystem);
    listIsCurrent_ = false;
    // The ranges and the hue flip stay: the new system is filtered with them.
    RangeColors();
}

void wndColorRange::HLCSliders_SoftChanged(int index, int lower, int /*middle*/, int upper)
{
    lblV[size_t(2 * index)]->setText(QString::number(lower));
    lblV[size_t(2 * index + 1)]->setText(QString::number(upper));
    ranges_.minHLC[size_t(index)] = lower;
    ranges_.maxHLC[size_t(index)] = upper;
    RangeColors();
}

void wndColorRange::HLCSliders_Reversed(int index, bool reversed)
{
    if (index != RangeFilter::Hue)
        return;
    ranges_.hueReversed = reversed;
    RangeColors();
}

void wndColorRange::RangeColors()
{
    // A knob that moves inside one value reports again and again: nothing to do.
    if (listIsCurrent_ && listedRanges_ == ranges_)
        return;
    RangeFilter::filter(RangedSystem, ranges_, kept_);
    rangeModel->refill(kept_);
    listBar_->refresh();
    // An empty result (also a system without colours) leaves nothing to report.
    if (rangeModel->rowCount() > 0)
        btnPDF->Enable();
    else
        btnPDF->Disable();
    listIsCurrent_ = true;
    listedRanges_ = ranges_;
}

// ---- the list ---------------------------------------------------------------------------

void wndColorRange::lstRange_Change()
{
    listBar_->followList();
}

void wndColorRange::lstRange_RowChosen(int row)
{
    // The row knows its colour's index in the system: of two colours with one
    // name, the one clicked opens.
    const int index = rangeModel->systemIndex(row);
    if (!RangedSystem.isIndex(index))
        return;
    HandOver::colourValuesAt(systemName_, index);
}

// ---- the report ---------------------------------------------------------------------------

void wndColorRange::btnPDF_Action()
{
    if (RangedSystem.empty())
        return;
    // Collected from the system with the current bounds, in system order (not the list's).
    const RangeReport::Data data = RangeReport::collect(RangedSystem, ranges_);
    reportSink(systemName_, HLCSliders[0]->GetRangeAsString(), HLCSliders[1]->GetRangeAsString(),
               HLCSliders[2]->GetRangeAsString(), data.rows, data.colours);
}

class wndColorRange* wndColorRange()
{
    return ToolWindow::single<class wndColorRange>();
}
