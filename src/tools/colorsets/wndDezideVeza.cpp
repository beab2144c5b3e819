/*
 * Runs the colour-sets window. It builds the controls it inherits from SetsControls, wires their
 * signals and the menu items to its handlers, and keeps the set, combination and view shown in
 * step. The set lives in session and is reached through MoodSet(); ActiveCombination and
 * ActiveView choose what refillOrder puts in the order strip and what UpdateMood draws. Changes
 * lead to EnableMenuItems, which recomputes the menu and button states. setShown_ holds the tab
 * handlers back until Event_Open is ready, and byPassOrder keeps a refill of the strip from being
 * stored as a reorder.
 */
#include "tools/colorsets/wndDezideVeza.h"

#include "controls/buttons/GUIButton.h"
#include "controls/buttons/TabCard.h"
#include "controls/buttons/roundButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/platform/AppRelated.h"
#include "controls/platform/Platform.h"
#include "controls/plates/cvRoundRectangle.h"
#include "data/Graphics.h"
#include "data/CSFiles.h"
#include "data/ObjectExtends.h"
#include "reports/PDFModule.h"
#include "tools/colorsets/CombinationRules.h"
#include "tools/colorsets/MoodCanvas.h"
#include "tools/colorsets/NameEditor.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/PickerZone.h"
#include "tools/colorsets/SetsRelayout.h"
#include "tools/colorsets/mnuDezideVeza.h"

#include <QAction>
#include <QLabel>
#include <QLayout>

using namespace SetsGeometry;

// The PDF button reaches the export only through this static; by default it passes the set, the
// combination index and the view index on to PDFModule::ToPDF_ColorMood.
Seam<void(DezideVezaSet*, int, int)> wndDezideVeza::reportSink{
    [](DezideVezaSet* set, int combination, int view) { PDFModule::ToPDF_ColorMood(set, combination, view); }};

namespace {

const QString kTitle = QStringLiteral("Zelvo digital \u2022 Farbsets");

} // namespace

wndDezideVeza::wndDezideVeza()
{
    // Order matters: Layout takes the menu bar and creates the client, CreateControls builds on
    // that client, and AddMenuHandlers binds items of the bar that was just taken.
    setObjectName(QStringLiteral("wndDezideVeza"));
    Layout();
    CreateControls();
    AddMenuHandlers();
    // What can be given follows every change of the set at once, not only
    // when a menu opens: the save button and Ctrl+S never lag behind.
    session.changed = [this] { EnableMenuItems(); };
}

// ---- building -------------------------------------------------------------------

void wndDezideVeza::Layout()
{
    takeMenuBar(mnuDezideVeza());
    canvas = setUpClient(kTitle, QSize(kDesignWidth, kDesignHeight));
    // Resizable from the design size up, with maximise and minimise buttons.
    canvas->setMinimumSize(kDesignWidth, kDesignHeight);
    canvas->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Qt's default constraint sets the window's minimum from its layout instead of holding it to
    // one size, so the window can grow with its client.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // Resizes, mouse presses and double clicks on the client reach eventFilter.
    canvas->installEventFilter(this);
}

void wndDezideVeza::CreateControls()
{
    // The controls must exist before the name editor and the connections below take their
    // pointers.
    buildControls();
    names = new NameEditor(efSetName, efCombinationName, lblSetName, lstOrder, tabCombination, session);
    NameEditor::keepEditKeys(picker->srcColors->efSearch);

    connect(lblExpander, &roundButton::Action, this, &wndDezideVeza::lblExpander_Action);
    connect(lblExpander, &roundButton::MouseEnter, this, [this] {
        // The tooltip is chosen when the mouse enters, from the current caption: » means the name
        // list is closed.
        lblExpander->setToolTip(lblExpander->upCaption == QStringLiteral("»")
                                    ? QStringLiteral("Kombinations-Farbliste zeigen")
                                    : QStringLiteral("Kombinations-Farbliste minimieren"));
    });

    connect(lstOrder, &OrderStrip::Change, this, &wndDezideVeza::lstOrder_Change);
    connect(lstOrder, &OrderStrip::RemoveRequested, this, &wndDezideVeza::RemoveColor);
    connect(lstOrder, &OrderStrip::ColourDropped, this, &wndDezideVeza::addPickerColour);

    // Switching either tab row first commits any name being typed to the set it was typed for.
    connect(&tabViews, &TabRow::Switching, names, &NameEditor::Unedit);
    connect(&tabViews, &TabRow::Extended, this, &wndDezideVeza::tabViews_Extended);
    connect(&tabViews, &TabRow::MouseEnter, this, [this](int i) {
        tabViews[size_t(i)]->setToolTip(lblSetName->text() + QStringLiteral(": ") + tabViews[size_t(i)]->Caption);
    });
    connect(&tabCombination, &TabRow::Switching, names, &NameEditor::Unedit);
    connect(&tabCombination, &TabRow::Extended, this, &wndDezideVeza::tabCombination_Extended);
    connect(&tabCombination, &TabRow::MouseMove, this, &wndDezideVeza::tabCombination_MouseMove);

    connect(imgMood, &MoodCanvas::ColourDropped, this, &wndDezideVeza::addPickerColour);

    // The picker zone decides whether a row can be added, raises add and remove requests and sends
    // the caption for the Add item.
    pickerZone = new PickerZone(picker, btnAdd, btnRemove, lstOrder, this);
    connect(pickerZone, &PickerZone::AddRequested, this, &wndDezideVeza::addPickerColour);
    connect(pickerZone, &PickerZone::RemoveRequested, this, &wndDezideVeza::RemoveColor);
    connect(pickerZone, &PickerZone::AddCaption, this, [this](const QString& caption) {
        if (QAction* item = bar() ? bar()->findItem(QStringLiteral("VMAddColor")) : nullptr)
            item->setText(caption);
    });
    // The colour last selected in the picker list is kept for the next AddColor.
    connect(lstColors, &RegisteredListBox::SelectedColor, this,
            [this](const EasyColor& colour) { SelectedMoodColor = colour; });

    connect(btnSaveAsPDF, &GUIButton::Action, this, &wndDezideVeza::btnSaveAsPDF_Action);
    connect(btnEdit, &GUIButton::TogglePress, this, &wndDezideVeza::btnEdit_TogglePress);
    connect(btnEdit, &GUIButton::ToggleUnpress, this, &wndDezideVeza::btnEdit_ToggleUnpress);
    connect(btnSave, &GUIButton::Action, this, &wndDezideVeza::Save);
    connect(btnOpen, &GUIButton::Action, this, &wndDezideVeza::OpenSet);
    connect(btnNew, &GUIButton::Action, this, &wndDezideVeza::NewSet);

    // The window itself is the SetsControls, and editMode and fullList are passed by reference, so
    // the relayout always reads their current values; a full relayout ends by redrawing the
    // picture.
    relayout = new SetsRelayout(this, *this, editMode, fullList, [this] { UpdateMood(); });
    tmrRelayout = relayout->timer;
}

void wndDezideVeza::AddMenuHandlers()
{
    bindItem("VMNewMenu", [this] { btnNew->Push(); });
    bindItem("VMOpenMenu", [this] { btnOpen->Push(); });
    bindItem("VMSaveMenu", [this] { btnSave->Push(); });
    bindItem("VMHelpMenu", [] { AppRelated::ShowHelp(QStringLiteral("farbsets.htm")); });
    bindItem("VMCloseWindow", [this] { close(); });
    bindItem("VMEditMenu", [this] { btnEdit->PushToggle(); });
    bindItem("VMPDFSaveMenu", [this] { btnSaveAsPDF->Push(); });
    bindItem("VMNextCombination", [this] {
        // Wraps around the ten combinations: the one after 9 is 0, and the one before 0 is 9.
        ActiveCombination = ActiveCombination < 9 ? ActiveCombination + 1 : 0;
        SetCombination(ActiveCombination);
    });
    bindItem("VMPrevCombination", [this] {
        ActiveCombination = ActiveCombination > 0 ? ActiveCombination - 1 : 9;
        SetCombination(ActiveCombination);
    });
    bindItem("VMAddColor", [this] { addPickerColour(); });
    bindItem("VMRemoveColor", [this] { RemoveColor(); });
    bindItem("VMEmptyCombination", [this] { RemoveAll(); });
    for (int v = 0; v < 5; ++v)
        bindItem(mnuDezideVeza::kViewItems[v], [this, v] { SetView(v); });
    bindItem("VMRefreshView", [this] {
        UpdateMood();
        lstOrder->update();
    });
}

// ---- opening ------------------------------------------------------------------------

void wndDezideVeza::Event_Open()
{
    // The controls open before the window.
    openControls();

    AppRelated::SetWin32Fonts(canvas);
    lblSetName->setFont(uiFont(10, true));
    // The client never grows wider than the screen.
    canvas->setMaximumWidth(Platform::screenSize().width());

    QStringList systems;
    // The returned index is the system the picker starts on.
    const int start = CSFiles::PopulateCLFPopup(systems);
    picker->FillSystems(systems, start);

    ActiveCombination = 0;
    ActiveView = 0;
    // Before the set exists: the tab handlers leave the list and the picture alone.
    tabCombination.extendOnly(0);
    tabViews.extendOnly(0);
    names->showSetName(QStringLiteral("Namenlos"));
    // From here on the tab handlers refill the list and redraw the picture.
    setShown_ = true;
    editMode = false;
    BuildBackDrop();
    refillOrder(false);
    UpdateMood();
    mnuDezideVeza()->checkView(0);

    // Started before edit mode and the name list are switched on, so the width changes they make
    // are laid out.
    relayout->start();
    btnEdit->PushToggle(); // edit mode on: the picker zone opens
    // The set counts as new and saved only from here, after the modes have been switched on.
    session.isSaved = true;
    session.isNew = true;
    // No combination remembers a view yet; wState 0 means the window is not maximised.
    viewRemember.fill(0);
    wState = 0;
    EnableMenuItems();
    lblExpander->Push(); // the name list opens
    const QSize screen = Platform::screenSize();
    // Centres the window across the screen and keeps its vertical position: a window 968 wide on a
    // screen 1920 wide moves to x 476.
    move((screen.width() - width()) / 2, y());
}

// ---- the set's life cycle ---------------------------------------------------------

void wndDezideVeza::NewSet()
{
    // A name being typed belongs to the set it was typed for: committed (and
    // so unsaved) before the question.
    names->Unedit();
    // On failure the file trouble is reported and nothing is shown anew.
    if (!session.NewSet(SetSession::askToSave)) {
        session.tellFileTrouble();
        return;
    }
    showSet();
    EnableMenuItems();
}

void wndDezideVeza::OpenSet()
{
    names->Unedit();
    if (!session.OpenSet(SetSession::askToSave)) {
        session.tellFileTrouble();
        return;
    }
    showSet();
}

void wndDezideVeza::showSet()
{
    ActiveCombination = 0;
    ActiveView = 0;
    // Every combination's remembered view goes back to 0 along with the tab captions.
    names->showSetName(MoodSet().Name);
    for (int i = 0; i < 10; ++i) {
        tabCombination[size_t(i)]->Caption = MoodSet().Combinations[size_t(i)].Name;
        viewRemember[size_t(i)] = 0;
    }
    tabCombination.condenseAll();
    tabCombination.extendOnly(0);
    refillOrder(false);
    UpdateMood();
}

void wndDezideVeza::Save()
{
    // A name being typed is stored into the set before the set is saved.
    names->Unedit();
    if (!session.Save())
        session.tellFileTrouble();
    // Runs whether or not saving succeeded, so the save commands follow the session's state.
    EnableMenuItems();
}

void wndDezideVeza::btnSaveAsPDF_Action()
{
    reportSink(&MoodSet(), ActiveCombination, ActiveView);
}

// ---- enabling ---------------------------------------------------------------------------

void wndDezideVeza::EnableMenuItems()
{
    SetsMenuState s;
    s.isNew = session.isNew;
    s.isSaved = session.isSaved;
    s.orderRows = lstOrder->ListCount();
    // A row counts as selected when ListIndex() is 0 or more; the add flag is read from the add
    // button's own state.
    s.orderRowSelected = lstOrder->ListIndex() >= 0;
    s.addButtonEnabled = btnAdd->isEnabled();
    const SetsEnabling e = setsEnabling(s);
    // The cast yields null when the bar is not this menu bar; the buttons below are set in either
    // case.
    if (auto* bar = qobject_cast<class mnuDezideVeza*>(this->bar()))
        bar->applyEnabling(e);
    e.saveButton ? btnSave->Enable() : btnSave->Disable();
    e.pdfButton ? btnSaveAsPDF->Enable() : btnSaveAsPDF->Disable();
}

// ---- combination tabs and names ---------------------------------------------------

void wndDezideVeza::tabCombination_Extended(int index)
{
    TabCard* tab = tabCombination[size_t(index)];
    efCombinationName->setText(tab->Caption);
    tab->setToolTip(QStringLiteral("Combination name is ") + tab->Caption + u'\n' +
                    QStringLiteral("Double click to rename"));
    // The combination becomes active before the refill so the strip shows its colours; then the
    // view last used for that combination is restored, for example view 2.
    ActiveCombination = index;
    if (setShown_)
        refillOrder(false);
    SetView(viewRemember[size_t(ActiveCombination)]);
    EnableMenuItems();
}

void wndDezideVeza::tabCombination_MouseMove(int index)
{
    TabCard* tab = tabCombination[size_t(index)];
    // A ready tab gets a short help to activate it; otherwise the help gives its name and how to
    // rename it.
    const QString help = tab->Ready()
        ? tab->Caption + u'\n' + QStringLiteral("Zum Aktivieren klicken")
        : QStringLiteral("Kombination Name: ") + tab->Caption + u'\n' + QStringLiteral("Mit Doppelklick umbenennen");
    // The tooltip is set only when it differs, because this runs on every mouse move.
    if (tab->toolTip() != help)
        tab->setToolTip(help);
}

void wndDezideVeza::SetCombination(int n)
{
    names->Unedit();
    // Numbers outside 0 to 9 are clamped.
    tabCombination.extendOnly(std::clamp(n, 0, 9));
}

// ---- views and the picture -----------------------------------------------------------

void wndDezideVeza::tabViews_Extended(int index)
{
    ActiveView = index;
    // Each combination remembers its own view, which tabCombination_Extended restores.
    viewRemember[size_t(ActiveCombination)] = ActiveView;
    UpdateMood();
}

void wndDezideVeza::SetView(int view)
{
    names->Unedit();
    // An out-of-range view is ignored, but only after any typed name has been committed.
    if (view < 0 || view >= 5)
        return;
    tabViews.extendOnly(view);
    if (auto* bar = qobject_cast<class mnuDezideVeza*>(this->bar()))
        bar->checkView(view);
}

void wndDezideVeza::UpdateMood()
{
    // Nothing is drawn before Event_Open marks the set as shown.
    if (!setShown_)
        return;
    // Letting go of the picture shown lets the combination draw the new one
    // into it instead of into a fresh picture of the same size.
    ActivePicture = QImage();
    imgMood->setPicture(QImage());
    // The picture is drawn at the canvas's current size in the active view.
    ActivePicture = MoodSet().Combinations[size_t(ActiveCombination)].GetPicture(imgMood->width(), imgMood->height(),
                                                                              ActiveView, false);
    imgMood->setPicture(ActivePicture);
}

void wndDezideVeza::BuildBackDrop()
{
    // Only the plate's size is set here; placeControls sets its position.
    roundBabe->resize(SetsGeometry::layout(canvas->size(), editMode, fullList).plate.size());
}

// ---- the order list --------------------------------------------------------------------

void wndDezideVeza::refillOrder(bool bypass)
{
    // The bypass covers the refill only: the user's next reorder is stored.
    byPassOrder = bypass;
    // Refilling fires the strip's Change; while byPassOrder is set, that handler does not store
    // the refilled order.
    MoodSet().GetOrder(ActiveCombination, lstOrder);
    byPassOrder = false;
    // The refilled list has no selected row, and so the combination has none.
    MoodSet().Combinations[size_t(ActiveCombination)].SelectedIndex = -1;
    // Updates the remove caption, the remove button and the enabling for the emptied selection.
    orderSelectionShown();
    // The picker's labels and its add command follow the combination shown.
    pickerZone->follow(lstColors->ListIndex());
    lstColors->viewport()->update();
}

void wndDezideVeza::lstOrder_Change()
{
    if (!byPassOrder && setShown_) {
        // Only rows that are the combination's colours give an order to store.
        MoodCombination& c = MoodSet().Combinations[size_t(ActiveCombination)];
        // orderToStore yields nothing when the rows are not the combination's colours; then
        // nothing is stored, but the picture is still redrawn.
        if (const auto order = CombinationRules::orderToStore(lstOrder->orderCells(), int(c.Colors.size())))
            c.SetOrder(*order, lstOrder->ListIndex());
        UpdateMood();
    }
    // The selection display follows every change, refills included.
    orderSelectionShown();
}

void wndDezideVeza::orderSelectionShown()
{
    const int row = lstOrder->ListIndex();
    // Cell 4 of the selected row names the colour for the remove caption; with no row selected,
    // the caption gets no name and the remove button is disabled.
    const std::optional<QString> selected = row >= 0 ? std::optional<QString>(lstOrder->Cell(row, 4)) : std::nullopt;
    if (QAction* item = bar() ? bar()->findItem(QStringLiteral("VMRemoveColor")) : nullptr)
        item->setText(CombinationRules::removeCaption(selected));
    lstOrder->updateHelp();
    selected ? btnRemove->Enable() : btnRemove->Disable();
    EnableMenuItems();
}

void wndDezideVeza::lblExpander_Action()
{
    // » means the list is closed, so this click opens it and the glyph turns to «.
    const bool expand = lblExpander->upCaption == QStringLiteral("»");
    SetsControls::setGlyph(lblExpander, expand ? QStringLiteral("«") : QStringLiteral("»"), expand ? "mask_right" : "mask_left");
    lblExpander->setToolTip(expand ? QStringLiteral("Kombinations-Farbliste minimieren")
                                   : QStringLiteral("Kombinations-Farbliste zeigen"));
    lblExpander->DrawMe();
    // fullList is set before the resize, which reads it through the relayout: opening from a
    // client 764 wide asks for 968, and closing from 968 asks for 764.
    fullList = expand;
    // The width from before the new minimum (which may already widen the client).
    relayout->resizeForModes(canvas->width() + (expand ? kNameListExtra : -kNameListExtra));
    lblSelcolors->setVisible(expand);
}

// ---- edit mode and the picker ------------------------------------------------------------

bool wndDezideVeza::pickerRowAddable() const
{
    return pickerZone->rowAddable();
}

void wndDezideVeza::addPickerColour()
{
    // Every way of adding (a drop among them) applies the rules again.
    if (pickerRowAddable())
        AddColor();
}

void wndDezideVeza::AddColor()
{
    // A picker row outside the list adds nothing.
    const int row = lstColors->ListIndex();
    if (row < 0 || row >= lstColors->ListCount())
        return;
    // The loaded system's name and the row identify the colour; SelectedMoodColor was kept from
    // the picker's last selection.
    MoodSet().AddColor(ActiveCombination, picker->loadedName(), row, SelectedMoodColor);
    refillOrder(true); // the row stays selected; it can no longer be added
    UpdateMood();
    session.ColourAdded();
}

void wndDezideVeza::RemoveColor()
{
    // Without a selected order row there is nothing to remove.
    const int p = lstOrder->ListIndex();
    if (p < 0)
        return;
    // The colour's picker row is looked up by cell 4 before the colour goes; the result is -1 when
    // the shown system lacks it.
    const int u = ObjectExtends::IndexOf(lstColors, lstOrder->Cell(p, 4), 0);
    MoodSet().RemoveColor(ActiveCombination, p);
    refillOrder(true);
    if (u != -1)
        lstColors->setListIndex(u);
    // rowAfterRemoval gives the row to select next, if there is one; when there is none, the
    // picture is redrawn here.
    if (const std::optional<int> next = CombinationRules::rowAfterRemoval(p, lstOrder->ListCount()))
        lstOrder->setListIndex(*next);
    else
        UpdateMood();
    session.Changed();
}

void wndDezideVeza::RemoveAll()
{
    // Clears the active combination only; the picker list is then repainted at once.
    MoodSet().Combinations[size_t(ActiveCombination)].DeleteAllColors();
    refillOrder(false);
    UpdateMood();
    lstColors->viewport()->repaint();
    session.Changed();
}

void wndDezideVeza::btnEdit_TogglePress()
{
    setEditMode(true);
}

void wndDezideVeza::btnEdit_ToggleUnpress()
{
    btnEdit->Unpress(false);
    setEditMode(false);
}

void wndDezideVeza::setEditMode(bool on)
{
    // The row height is a twentieth of the strip's current height, as in layout: a height of 342
    // gives 17 and a text offset of 19.
    lstOrder->SetDefaultRowHeight(lstOrder->height() / 20);
    lstOrder->setTextOffset(lstOrder->DefaultRowHeight() + 2);
    // Set before the resize, which reads editMode through the relayout.
    editMode = on;
    EnableMenuItems();
    const int width = canvas->width();
    // Entering edit mode widens the client by the zone unless the screen is narrower; leaving
    // narrows it by the zone, for example from 968 to 700.
    relayout->resizeForModes(on ? widthEnteringEditMode(width, Platform::screenSize().width()) : width - kZoneWidth);
}

// ---- sizes and the relayout ---------------------------------------------------------------

int wndDezideVeza::minimumClientWidth() const
{
    return relayout->minimumClientWidth();
}

void wndDezideVeza::RedrawAll()
{
    // Lays out and renders at once, without the debounce.
    relayout->relayout();
}

bool wndDezideVeza::event(QEvent* e)
{
    // A shortcut acts on what the window shows: its enabling is brought up to
    // date before the key is matched (the item of a disabled command takes no key).
    if (e->type() == QEvent::ShortcutOverride)
        EnableMenuItems();
    return ToolWindow::event(e);
}

void wndDezideVeza::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::WindowStateChange)
        wState = isMaximized() ? 1 : 0;
    ToolWindow::changeEvent(e);
}

bool wndDezideVeza::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == canvas) {
        switch (e->type()) {
        // Each client resize goes to the relayout, which either ignores it or places the controls
        // and starts the wait.
        case QEvent::Resize: relayout->clientResized(); break;
        // A click on the background commits a name being typed.
        case QEvent::MouseButtonPress: names->Unedit(); break;
        case QEvent::MouseButtonDblClick:
            // A double click on the background maximises or restores.
            if (wState == 0) {
                wState = 1;
                showMaximized();
            } else {
                wState = 0;
                showNormal();
            }
            // The double click is consumed; other events on the client go on to their normal
            // handling.
            return true;
        default: break;
        }
        return false;
    }
    return ToolWindow::eventFilter(watched, e);
}

class wndDezideVeza* wndDezideVeza()
{
    // This function hides the class of the same name; every call returns the same window.
    return ToolWindow::single<class wndDezideVeza>();
}
