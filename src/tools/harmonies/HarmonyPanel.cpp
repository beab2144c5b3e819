/*
 * Builds and runs one harmony panel of the harmonies window inside a titled frame. The frame holds
 * the step slider, an optional limit slider, the colour-space tabs, the flower canvas, the result
 * list with its scroll bar, the real-colour check box and the selection labels. The constructor
 * places each control from HarmoniesLayout's window rectangles, moved into frame coordinates, and
 * takes the per-kind differences from HarmonyKinds. Changes that need new harmonies are signalled
 * through recompute. showResults refills the list and the canvas from the current ColorHarmonies
 * results via HarmonyListTexts. open runs after construction so the controls take their start
 * values and the list its column settings.
 */
#include "tools/harmonies/HarmonyPanel.h"

#include "controls/buttons/BlackCheck.h"
#include "controls/buttons/GUIButton.h"
#include "controls/buttons/modeSelector.h"
#include "controls/buttons/roundButton.h"
#include "controls/harmonies/harmoniesCanvas.h"
#include "controls/lists/ListBarLink.h"
#include "controls/lists/VerticalScrollBar.h"
#include "controls/pictures/AppPictures.h"
#include "controls/platform/AppRelated.h"
#include "controls/plates/FrameBox.h"
#include "controls/sliders/doubleSlider.h"
#include "controls/sliders/hSlider.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "engine/ColorHarmonies.h"
#include "engine/NumberFormat.h"
#include "tools/harmonies/HarmoniesLayout.h"
#include "tools/harmonies/HarmonyKinds.h"
#include "tools/harmonies/HarmonyListBox.h"
#include "tools/harmonies/HarmonyListTexts.h"
#include "tools/harmonies/ProgressWheel.h"

#include <QLabel>

using ObjectExtends::rgb;
namespace Lay = HarmoniesLayout;
namespace Texts = HarmonyListTexts;

namespace {

// A label with the UI font at size 10, the given alignment centred vertically, no focus, and a
// text colour given as an RGB number.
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

HarmonyPanel::HarmonyPanel(int k, QWidget* parent)
    : QObject(parent)
    , kind(k)
{
    const HarmonyKinds::Row& row = HarmonyKinds::row(k);
    const Lay::PanelRects& r = Lay::panelRects(k);
    const QRect frameRect = Lay::frameRect(k);
    const QPoint origin = frameRect.topLeft();
    // Each HarmoniesLayout rectangle is in window coordinates; at() moves it into the frame's own,
    // so a control moves and hides with its frame.
    auto at = [&](const QRect& windowRect) { return Lay::inFrame(windowRect, origin); };
    auto named = [](QObject* o, const QString& name) { o->setObjectName(name); };

    frame = FrameBox::titled(parent, QString::fromUtf8(row.title), frameRect, QString::fromLatin1(row.frameName));

    tabs = new modeSelector(frame);
    named(tabs, QString::fromLatin1(row.tabsName));
    tabs->setGeometry(at(r.tabs));
    connect(tabs, &modeSelector::Action, this, &HarmonyPanel::tabs_Action);

    slider = new hSlider(frame);
    named(slider, QString::fromLatin1(row.sliderName));
    slider->setGeometry(at(r.slider));
    // The range and start come from ColorHarmonies' per-kind counts via HarmonyKinds.
    slider->Min = row.stepMin;
    slider->Max = row.stepMax;
    slider->PageStep = 1;
    slider->KnobColor = rgb(0x414141);
    connect(slider, &hSlider::Initialize, this, &HarmonyPanel::slider_Initialize);
    // stepsValue follows the slider as it moves; a recompute waits for Action.
    connect(slider, &hSlider::ValueChanged, this, [this](int v) { stepsValue->setText(QString::number(v)); });
    connect(slider, &hSlider::Action, this, &HarmonyPanel::slider_Action);

    steps = label(frame, at(r.steps), QStringLiteral("Stufen"), Qt::AlignLeft, 0xFFFFFF);
    named(steps, QStringLiteral("lblSteps%1").arg(row.stepsLabel));
    stepsValue = label(frame, at(r.stepsValue), QStringLiteral("20"), row.stepsValueAlignment, 0xFFFFFF);

    pdf = new GUIButton(frame);
    pdf->useToolLook(QStringLiteral("pdf"), QStringLiteral("Als PDF speichern..."), 1);
    pdf->setToolTip(pdf->Help);
    pdf->setGeometry(at(r.pdf));
    connect(pdf, &GUIButton::Action, this, &HarmonyPanel::reportWanted);

    // Only lightness and chroma have a limit scale. For hue, limits, lowerLimit and upperLimit
    // stay null, which open and the bound getters check.
    if (row.limitScale >= 0) {
        limits = new doubleSlider(frame);
        named(limits, QString::fromLatin1(row.limitsName));
        limits->setGeometry(at(r.limits));
        limits->LCType = row.limitScale;
        limits->knobColor = rgb(0x414141);
        limits->LiveUpdate = false;
        lowerLimit = label(frame, at(r.lowerLimit), QStringLiteral("0"), Qt::AlignRight, 0xFFFFFF);
        upperLimit = label(frame, at(r.upperLimit), QString::fromLatin1(row.upperLimitText), Qt::AlignRight, 0xFFFFFF);
        named(lowerLimit, QStringLiteral("lblLights%1").arg(row.lowerLimitLabel));
        named(upperLimit, QStringLiteral("lblLights%1").arg(row.lowerLimitLabel + 1));
        // The middle value of SoftChanged is dropped. The labels follow the knobs, and
        // ValuesChanged triggers the recompute.
        connect(limits, &doubleSlider::SoftChanged, this,
                [this](int lo, int, int hi) { limits_SoftChanged(lo, hi); });
        connect(limits, &doubleSlider::ValuesChanged, this, &HarmonyPanel::recompute);
    }

    info = label(frame, at(r.info), QString(), Qt::AlignLeft, 0xFFFFFF);
    info->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info->hide();

    wheel = new ProgressWheel(k, frame);
    wheel->setGeometry(at(r.wheel));
    wheel->hide();

    help = new roundButton(frame);
    named(help, QString::fromLatin1(row.helpName));
    help->setGeometry(at(r.help));
    help->Toggles = false;
    help->isDown = false;
    help->captionColor = rgb(0x000000);
    // The mask and the caption are set when the button emits Init, not here.
    connect(help, &roundButton::Init, this, [this] {
        help->shapeForm = 0;
        help->upMask = AppPictures::get(QStringLiteral("mask_qm"));
        help->downMask = help->upMask;
        help->upCaption = QStringLiteral("?");
    });
    connect(help, &roundButton::Action, this, &HarmonyPanel::showHelp);

    canvas = new harmoniesCanvas(frame);
    canvas->setGeometry(at(r.canvas));
    canvas->hType = k;
    // Both canvas signals share one handler; fewer passes its count negated.
    connect(canvas, &harmoniesCanvas::FewerHarmonies, this, [this](int n) { canvas_MoreOrFewer(-n); });
    connect(canvas, &harmoniesCanvas::MoreHarmonies, this, &HarmonyPanel::canvas_MoreOrFewer);
    // Hovering a petal selects the matching list row.
    connect(canvas, &harmoniesCanvas::mouseOverIndex, this, [this](int v) { list->setListIndex(v); });
    connect(canvas, &harmoniesCanvas::PetalDoubleClicked, this, &HarmonyPanel::chooseSelected);

    list = new HarmonyListBox(k, frame);
    list->setGeometry(at(r.list));
    // Lab widths until showResults sets the widths for the kind actually shown.
    list->setColumnWidths(Texts::columnWidths(Texts::Lab, r.list.width()));
    connect(list, &RegisteredListBox::CellBackgroundPaintRegistered, this, &HarmonyPanel::list_CellBackgroundPaint);
    connect(list, &RegisteredListBox::CellTextPaintRegistered, this,
            [this](Graphics& g, int row, int column, int, int, bool* handled) {
                list->paintCellText(g, row, column);
                *handled = true;
            });
    connect(list, &RegisteredListBox::Change, this, &HarmonyPanel::list_Change);
    connect(list, &RegisteredListBox::DoubleClick, this, [this] {
        // A double-click with no selected row does nothing.
        if (list->ListIndex() != -1)
            chooseSelected();
    });
    connect(list, &RegisteredListBox::KeyDown, this, &HarmonyPanel::list_KeyDown);

    name = label(frame, at(r.name), QString(), Qt::AlignLeft, 0xCCCCCC, true);
    name->hide();
    delta = label(frame, at(r.delta), QString(), Qt::AlignRight, 0x385384);
    delta->setToolTip(Texts::distanceHelp());
    delta->hide();

    // The bar scrolls the list and follows it; hidden, it leaves its place
    // to the list.
    bar = new VerticalScroll(frame);
    bar->setGeometry(at(r.scroll));
    barLink = new ListBarLink(list, bar, this);

    check = new BlackCheck(frame);
    check->setGeometry(at(r.check));
    check->setCaption(QStringLiteral("Farbsystem"));
    check->setValue(true); // before its handler is bound: computes nothing
    connect(check, &BlackCheck::Action, this, &HarmonyPanel::check_Action);
}

void HarmonyPanel::open()
{
    // The step slider sets its start, the limit slider reports its start, the
    // help button takes its look; the list takes its column settings.
    frame->open();
    tabs->open();
    slider->open();
    pdf->open();
    if (limits)
        limits->open();
    help->open();
    canvas->open();
    // Column 0's text starts after the swatch, and columns 1 to 4 are right-aligned, as
    // HarmonyListTexts gives them.
    list->nameOffset = Texts::kNameOffset;
    for (int c = 0; c < Texts::kColumns; ++c)
        list->rightAligned[size_t(c)] = Texts::rightAligned(c);
    bar->open();
}

void HarmonyPanel::setPageFromList()
{
    barLink->setPageFromList();
}

// ---- steps and limits ----------------------------------------------------------------

int HarmonyPanel::count() const
{
    return slider->Value();
}

double HarmonyPanel::lowerBound() const
{
    // Read back from the limit labels, which limits_SoftChanged keeps current. Without a limit
    // slider, both bounds are 0.
    return lowerLimit ? NumberFormat::textToNumber(lowerLimit->text()) : 0.0;
}

double HarmonyPanel::upperBound() const
{
    return upperLimit ? NumberFormat::textToNumber(upperLimit->text()) : 0.0;
}

void HarmonyPanel::slider_Initialize()
{
    const HarmonyKinds::Row& row = HarmonyKinds::row(kind);
    slider->setValue(row.stepStart);
    // lastCount_ starts at the start count, so a hue release on that same count does not
    // recompute.
    lastCount_ = row.stepStart;
}

void HarmonyPanel::slider_Action(int value)
{
    // For hue, a release recomputes only when the count changed; lightness and chroma recompute on
    // every release. Example: the hue slider released at 5 after 5 does nothing; released at 6, it
    // records 6 and emits recompute.
    if (!HarmonyKinds::row(kind).sameCountRecomputes) {
        if (value == lastCount_)
            return;
        lastCount_ = value;
    }
    emit recompute();
}

void HarmonyPanel::limits_SoftChanged(int minimum, int maximum)
{
    upperLimit->setText(QString::number(maximum));
    lowerLimit->setText(QString::number(minimum));
}

void HarmonyPanel::canvas_MoreOrFewer(int n)
{
    // A step past Min or Max is dropped, not clamped.
    const int v = slider->Value() + n;
    if (v >= slider->Min && v <= slider->Max)
        slider->setValue(v);
}

// ---- the list --------------------------------------------------------------------------

bool HarmonyPanel::realColours() const
{
    return check->Value();
}

void HarmonyPanel::setBusy(bool busy)
{
    wheel->setVisible(busy);
}

void HarmonyPanel::showResults()
{
    const bool real = realColours();
    // The check box wins over the tab: with real colours on, the list is the real-colour kind
    // whatever tab is chosen.
    const int listKind = Texts::kindFor(real, tabs->Value);
    const std::vector<Texts::Row> rows =
        Texts::buildRows(listKind, real ? ColorHarmonies::Reals(kind) : ColorHarmonies::Ideals(kind),
                         ColorHarmonies::Deltas(kind));
    list->DeleteAllRows();
    list->setRowCount(int(rows.size()));
    QList<QColor> colours;
    colours.reserve(qsizetype(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const Texts::Row& row = rows[size_t(r)];
        for (int c = 0; c < Texts::kColumns; ++c)
            list->setCell(r, c, row.cells[size_t(c)]);
        colours << rgb(row.colour);
    }
    // The bar is refreshed after the rows exist, so it fits the new count. The widths use the
    // list's inner width, without its frame on both sides.
    barLink->refresh();
    list->setColumnWidths(Texts::columnWidths(listKind, list->width() - 2 * list->frameWidth()));
    // The flower starts at the input's hue, whatever the list shows.
    const std::vector<EasyColor>& hue = ColorHarmonies::Ideals(ColorHarmonies::Hue);
    // Only the hue panel passes a start hue, the first ideal hue colour's hue as an integer.
    // Lightness and chroma panels, and an empty result, pass 0.
    const int startHue = kind == ColorHarmonies::Hue && !hue.empty() ? NumberFormat::toInt32(hue[0].H()) : 0;
    canvas->Init(colours, startHue);
}

void HarmonyPanel::list_CellBackgroundPaint(Graphics& g, int row, int column, bool* handled)
{
    // The selected row gets a grey background and the others white. Column 0 also gets a square
    // swatch as tall as the row, rebuilt from the row's columns 5 to 7.
    ObjectExtends::FillRectangle(g, 0, 0, g.Width(), g.Height(), rgb(row == list->ListIndex() ? 0xBFBFBF : 0xFFFFFF));
    if (column == 0) {
        Texts::Cells cells;
        for (int c = 5; c < 8; ++c)
            cells[size_t(c)] = list->Cell(row, c);
        ObjectExtends::FillRectangle(g, 0, 0, g.Height(), g.Height(), rgb(Texts::swatchColour(cells)));
    }
    *handled = true;
}

void HarmonyPanel::list_Change()
{
    const int r = list->ListIndex();
    Texts::Cells cells;
    // With no selection (-1), selectionTexts gets null and blanks the three labels, and SetPetal
    // receives -1.
    if (r != -1)
        for (int c = 0; c < Texts::kColumns; ++c)
            cells[size_t(c)] = list->Cell(r, c);
    const Texts::Selection s = Texts::selectionTexts(r != -1 ? &cells : nullptr);
    name->setText(s.name);
    info->setText(s.info);
    delta->setText(s.delta);
    canvas->SetPetal(r);
}

void HarmonyPanel::list_KeyDown(const QString& key, bool* handled)
{
    // Only the hue list wraps. Keys arrive from HarmonyListBox as single characters: 30 for up, 31
    // for down.
    if (!HarmonyKinds::row(kind).listWraps || key.size() != 1)
        return;
    const int last = list->ListCount() - 1;
    const int r = list->ListIndex();
    // An empty list leaves the key to the table.
    if (last < 0)
        return;
    // Example: with 12 rows and row 0 selected, Up selects row 11 and marks the key handled, so
    // the table does not move.
    if (key[0].unicode() == 30 && r == 0) {
        list->setListIndex(last);
        *handled = true;
    } else if (key[0].unicode() == 31 && r == last) {
        list->setListIndex(0);
        *handled = true;
    }
}

void HarmonyPanel::check_Action()
{
    const bool real = realColours();
    // Only switching to real colours emits recompute. Switching back re-lists
    // ColorHarmonies::Ideals without a recompute.
    ColorHarmonies::DoReals[size_t(kind)] = real;
    if (real)
        emit recompute();
    auto show = [](QWidget* w, bool on) {
        // setVisible is called only when the state differs.
        if (w->isHidden() == on)
            w->setVisible(on);
    };
    // Real colours hide the tabs and show the name, info and ΔE labels; ideal colours do the
    // reverse.
    show(tabs, !real);
    show(info, real);
    show(name, real);
    show(delta, real);
    showResults();
}

void HarmonyPanel::tabs_Action(int value)
{
    showResults();
    emit tabChosen(value);
}

const EasyColor* HarmonyPanel::selectedColour() const
{
    const int r = list->ListIndex();
    const std::vector<EasyColor>& source =
        realColours() ? ColorHarmonies::Reals(kind) : ColorHarmonies::Ideals(kind);
    // Reads from the same source showResults listed, so row r is colour r. No selection, or a row
    // out of range, gives null.
    return r >= 0 && r < int(source.size()) ? &source[size_t(r)] : nullptr;
}

void HarmonyPanel::chooseSelected()
{
    // A copy: the new input colour recomputes the engine's results.
    if (const EasyColor* c = selectedColour()) {
        const EasyColor colour = *c;
        emit colourChosen(colour);
    }
}

void HarmonyPanel::showHelp() const
{
    // Opens the help page named in this kind's row.
    AppRelated::ShowHelp(QString::fromLatin1(HarmonyKinds::row(kind).helpPage));
}
