#include "controls/lists/editfieldTimer.h"

#include "controls/lists/DoubleEditField.h"

editfieldTimer::editfieldTimer(DoubleEditField* field)
    : QTimer(field), owner(field)
{
    setInterval(550);
    setSingleShot(true);
    connect(this, &QTimer::timeout, this, &editfieldTimer::Event_Action);
}

void editfieldTimer::Event_Action()
{
    if (owner)
        owner->RaiseTextChanged();
}
