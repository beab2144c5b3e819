/*
 * Builds the colour-list controls inside the owner widget, names and places them, and only then
 * connects their signals to the private handlers here. The popup's change handler is the main
 * path: it refills the shared colour array from the system's file, points the list at it, resets
 * the search, refreshes the bar, then settles the fan toggle and reports through the group's
 * signals. The fanOnAir_ flag is shared by the toggle handlers, UnpressFan and the system change,
 * and decides whether a new system is sent on to the fan window. Every use of tFan checks for
 * null, because a window without a fan rectangle gets no toggle.
 */
#include "controls/lists/ColourListGroup.h"

#include "controls/buttons/GUIButton.h"
#include "controls/lists/ListBarLink.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/lists/VerticalScrollBar.h"
#include "data/CSFiles.h"
#include "data/Fan.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"

#include <QComboBox>
#include <QFileInfo>
#include <QSignalBlocker>
#include <algorithm>

using ObjectExtends::rgb;

namespace {

const QString kFanHelp = QStringLiteral("Farbauswahl per Farbfächer");
const QString kNoFanHelp = QStringLiteral("Farbfächer nicht verfügbar");

// An empty rectangle gives no toggle at all, so tFan stays null for the whole life of the group.
// Toggles makes the button raise a press and an unpress event in turn.
GUIButton* makeFanToggle(QWidget* owner, const QRect& at)
{
    if (at.isEmpty())
        return nullptr;
    auto* b = new GUIButton(owner);
    b->setObjectName(QStringLiteral("tFan"));
    b->useToolLook(QStringLiteral("fan"), kFanHelp, 2);
    b->setToolTip(kFanHelp);
    b->Toggles = true;
    b->ColorToggleBorder = rgb(0x656565);
    return b;
}

} // namespace

ColourListGroup::ColourListGroup(QWidget* owner, const Placement& at)
    : QObject(owner)
    , pmSystems(new QComboBox(owner))
    , lstColors(new RegisteredListBox(owner))
    , scrollColors(new VerticalScroll(owner))
    , srcColors(new SearchField(owner))
    , tFan(makeFanToggle(owner, at.fan))
{
    pmSystems->setObjectName(QStringLiteral("pmSystems"));
    pmSystems->setFont(uiFont(10));
    lstColors->setObjectName(QStringLiteral("lstColors"));
    srcColors->setObjectName(QStringLiteral("srcColors"));
    scrollColors->setObjectName(QStringLiteral("scrollColors"));
    // The link must exist before place(), which asks it for the list's rectangle.
    bar_ = new ListBarLink(lstColors, scrollColors, this);
    place(at);

    // Bound after every setting.
    connect(pmSystems, &QComboBox::currentIndexChanged, this, &ColourListGroup::pmSystems_Change);
    connect(lstColors, &RegisteredListBox::Change, this, &ColourListGroup::lstColors_Change);
    connect(lstColors, &RegisteredListBox::CellBackgroundPaintRegistered, this,
            &ColourListGroup::lstColors_CellBackgroundPaintRegistered);
    connect(lstColors, &RegisteredListBox::CellTextPaintRegistered, this,
            &ColourListGroup::lstColors_CellTextPaintRegistered);
    connect(srcColors, &SearchField::SearchFirst, this, &ColourListGroup::srcColors_SearchFirst);
    connect(srcColors, &SearchField::SearchNext, this, &ColourListGroup::srcColors_SearchNext);
    connect(srcColors, &SearchField::SearchCleared, this, &ColourListGroup::srcColors_SearchCleared);
    if (tFan) {
        connect(tFan, &GUIButton::TogglePress, this, &ColourListGroup::tFan_TogglePress);
        connect(tFan, &GUIButton::ToggleUnpress, this, &ColourListGroup::tFan_ToggleUnpress);
        connect(tFan, &GUIButton::MouseEnter, this, &ColourListGroup::tFan_MouseEnter);
    }
}

void ColourListGroup::place(const Placement& at)
{
    pmSystems->setGeometry(at.popup);
    lstColors->setGeometry(bar_->listRect(at.list));
    scrollColors->setGeometry(at.bar);
    srcColors->setGeometry(at.search);
    if (tFan)
        tFan->setGeometry(at.fan);
}

void ColourListGroup::open()
{
    if (tFan)
        tFan->open();
    bar_->setPageFromList();
}

// The blocker covers the clear, the fill and the reset to -1, so the popup raises nothing for
// those steps. The later setCurrentIndex always moves away from -1, so it raises exactly one
// change, even when `start` names the entry that was selected before.
bool ColourListGroup::FillPopup(QComboBox* popup, const QStringList& names, int start)
{
    {
        const QSignalBlocker quiet(popup);
        popup->clear();
        popup->addItems(names);
        popup->setCurrentIndex(-1);
    }
    if (names.isEmpty())
        return false;
    // For example, with three names a start of 7 selects entry 2 and a start of -1 selects entry
    // 0.
    popup->setCurrentIndex(std::clamp(start, 0, int(names.size()) - 1));
    return true;
}

void ColourListGroup::ResetBar()
{
    // The order matters: reset the bar first, then take the page from the list's height, then
    // refresh it.
    scrollColors->Reset(-1, -1);
    bar_->setPageFromList();
    bar_->refresh();
}

void ColourListGroup::UnpressFan()
{
    // Without a pressed toggle there is nothing to release. Releasing runs the unpress handler,
    // which clears fanOnAir_ and hides the fan window.
    if (fanOnAir_ && tFan)
        tFan->Unpress(true);
}

// ---- the system -------------------------------------------------------------------

void ColourListGroup::pmSystems_Change()
{
    // A name with no file, or a file that is missing, leaves the list, the colours and loadedName_
    // as they were. The rest still runs, ending with SystemChanged(name, false).
    const QString name = pmSystems->currentText();
    const QString file = CSFiles::ColorSystems.value(name);
    const bool loaded = !file.isEmpty() && QFileInfo::exists(file);
    if (loaded) {
        // The reader empties the colours when the file cannot be read; the
        // list shows them as they are, so row i is always colour i.
        CSFiles::ReadSystemToArray(file, *colours_);
        lstColors->setColours(colours_);
        loadedName_ = name;
        emit Loaded(name);
    }
    srcColors->Reset();
    bar_->refresh();
    // The fan check goes by the name alone, whether or not the file was read.
    const bool available = CSFiles::CheckFan(name);
    emit FanAvailable(available);
    if (tFan) {
        if (available) {
            if (!tFan->isEnabled())
                tFan->Enable();
        } else {
            // The toggle is released before it is disabled. Releasing clears fanOnAir_ through the
            // unpress handler, so no FanChanged follows for this system.
            if (fanOnAir_)
                tFan->Unpress(true);
            if (tFan->isEnabled())
                tFan->Disable();
        }
    }
    // This also fires without a toggle, when an owner has set fanOnAir_ through setFanOnAir.
    if (available && fanOnAir_)
        emit FanChanged(colours_, name);
    emit SystemChanged(name, loaded);
}

// ---- list and bar -------------------------------------------------------------------

void ColourListGroup::lstColors_Change()
{
    emit Change(lstColors->ListIndex());
    bar_->followList();
}

void ColourListGroup::lstColors_CellBackgroundPaintRegistered(Graphics& g, int row, int column, bool* handled)
{
    // Only column 0 is painted here; for other columns `handled` stays as it was.
    if (column != 0)
        return;
    lstColors->PaintColourSquare(g, row, rowColour_);
    *handled = true;
}

void ColourListGroup::lstColors_CellTextPaintRegistered(Graphics& g, int row, int column, int, int, bool* handled)
{
    if (column != 0)
        return;
    lstColors->PaintColourName(g, row, nameColour_ ? nameColour_(row) : QColor(0, 0, 0));
    *handled = true;
}

// ---- search ---------------------------------------------------------------------------

void ColourListGroup::srcColors_SearchFirst(const QString& text)
{
    ObjectExtends::SearchIndex(lstColors, text, 0, true);
}

void ColourListGroup::srcColors_SearchNext(const QString& text)
{
    ObjectExtends::SearchIndex(lstColors, text, 0, false);
}

void ColourListGroup::srcColors_SearchCleared()
{
    // Clearing the search also leaves the list with no selected row.
    lstColors->setListIndex(-1);
}

// ---- fan toggle -------------------------------------------------------------------------

void ColourListGroup::tFan_TogglePress()
{
    // The flag is set only after the signal, so a receiver of the show sees fanOnAir() still
    // false. On release the flag is cleared first.
    emit ShowFan(colours_, pmSystems->currentText(), true);
    fanOnAir_ = true;
}

void ColourListGroup::tFan_ToggleUnpress()
{
    fanOnAir_ = false;
    emit ShowFan(colours_, pmSystems->currentText(), false);
}

void ColourListGroup::tFan_MouseEnter()
{
    // The help text is chosen at hover time, because Enable and Disable leave it unchanged.
    const QString help = tFan->isEnabled() ? kFanHelp : kNoFanHelp;
    tFan->Help = help;
    tFan->setToolTip(help);
}
