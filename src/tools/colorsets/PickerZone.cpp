/*
 * Connects the picker list and the add and remove buttons to the order strip through
 * CombinationRules, and turns the user's gestures into signals. It changes neither list itself.
 * The order strip's names are read anew at each call, so the rules always see the combination
 * shown at that moment. follow keeps the add button and the add caption in step with the picker's
 * selection.
 */
#include "tools/colorsets/PickerZone.h"

#include "controls/buttons/roundButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "tools/colorsets/CombinationRules.h"
#include "tools/colorsets/OrderStrip.h"
#include "tools/colorsets/SetsDrag.h"

PickerZone::PickerZone(ColourListGroup* picker, roundButton* add, roundButton* remove, const OrderStrip* order,
                       QObject* parent)
    : QObject(parent), picker_(picker), add_(add), order_(order)
{
    RegisteredListBox* list = picker->lstColors;
    // Each picker label is coloured by comparing its name (cell 0) with the names now in the order
    // strip.
    picker->setNameColour([list, order](int row) {
        return CombinationRules::pickerLabelColour(list->Cell(row, 0), order->names());
    });
    connect(picker, &ColourListGroup::Change, this, &PickerZone::follow);
    connect(list, &RegisteredListBox::DoubleClick, this, &PickerZone::AddRequested);
    connect(list, &RegisteredListBox::KeyDown, this, [this](const QString& key, bool* /*handled*/) {
        // The list handles the key as well.
        if (key == QStringLiteral("\r") || key == QStringLiteral("+"))
            emit AddRequested();
    });
    connect(list, &RegisteredListBox::DragRowRegistered, this, [this, list](QMimeData* data, int row, bool* handled) {
        // Only the selected row, and only when it is addable, puts the drag data and marks the
        // drag handled.
        if (row != list->ListIndex() || !rowAddable())
            return;
        SetsDrag::put(data, row);
        *handled = true;
    });
    connect(add, &roundButton::Action, this, &PickerZone::AddRequested);
    connect(add, &roundButton::MouseEnter, this, [this] {
        // Tooltips are built when the mouse enters, so they reflect the enabled state and count at
        // that moment.
        add_->setToolTip(CombinationRules::addButtonHelp(add_->isEnabled(), order_->ListCount()));
    });
    connect(remove, &roundButton::Action, this, &PickerZone::RemoveRequested);
    connect(remove, &roundButton::MouseEnter, this,
            [remove] { remove->setToolTip(CombinationRules::removeButtonHelp(remove->isEnabled())); });
}

bool PickerZone::rowAddable() const
{
    const RegisteredListBox* list = picker_->lstColors;
    const int row = list->ListIndex();
    // With no valid selection an empty name is passed, and exists stays false.
    const bool exists = row >= 0 && row < list->ListCount();
    return CombinationRules::addable(exists, exists ? list->Cell(row, 0) : QString(), order_->names());
}

void PickerZone::follow(int row)
{
    // Addability is taken from the list's selected row, while the caption uses the row passed in.
    const bool canAdd = rowAddable();
    canAdd ? add_->Enable() : add_->Disable();
    emit AddCaption(CombinationRules::addCaption(canAdd, row >= 0 ? picker_->lstColors->Cell(row, 0) : QString()));
}
