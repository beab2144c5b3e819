/*
 * Builds the row of three toggle buttons and keeps panelsViews, the on or off state of each view,
 * in step with them. Presses on the buttons come back through HLCGView_TogglePress or
 * HLCGView_ToggleUnpress into ButtonAction. ButtonAction applies the limits and then calls
 * SetupPanels, which counts the views and emits UpdateViews. Event_Open must run before any press,
 * since it sets maxGroup, which stays 0 until then.
 */
#include "controls/buttons/harmonieViewSelector.h"

#include "controls/pictures/AppPictures.h"
#include "controls/platform/Platform.h"
#include "data/ObjectExtends.h"

#include <QApplication>
#include <QPalette>

using ObjectExtends::rgb;

namespace {
// Placement and look of one view button: its left edge in the row, its caption (also used as help
// text) and the name of its icon family.
struct ViewSpec {
    int left;
    const char* caption;
    const char* family;
};
const ViewSpec kViews[3] = {
    {1, "Komplementärkontrast", "har"},
    {87, "Helligkeitsvariation", "lit"},
    {174, "Sättigungsvariation", "sat"},
};
} // namespace

harmonieViewSelector::HLCGView::HLCGView(int index, QWidget* parent)
    : GUIButton(parent)
    , Index(index < 0 || index > 2 ? 0 : index)
{
    const ViewSpec& v = kViews[Index];
    // The three buttons are 40 by 40 at x 1, 87 and 174, inside the 215 by 42 selector.
    setGeometry(v.left, 1, 40, 40);
    Caption = QString::fromUtf8(v.caption);
    Help = Caption;
    const QString family = QString::fromLatin1(v.family);
    useIconFamily(family);
    Toggles = true;
    showIcon = true;
    showInfo = false;
    ButtonBorder = true;
    iconBorder = false;
    CornerSize = 7;
    iconX = 4;
    iconY = 4;
    captionX = 3;
    ColorTogglePressed = rgb(0x252525);
    ColorToggleBorder = rgb(0x656565);
    ColorFaceOver = rgb(0x414141);
    ColorBorderOver = rgb(0x7F7F7F);
    ColorFaceDown = rgb(0x252525);
    ColorBorderDown = rgb(0x656565);
    ColorDisabledFace = rgb(0x595959);
    ColorDisabledBorder = rgb(0x3F3F3F);
    ColorIconBorder = rgb(0x262626);
    ColorIconBorderToggle = rgb(0x656565);
    setFocusPolicy(Qt::NoFocus);
}

harmonieViewSelector::harmonieViewSelector(QWidget* parent)
    : OpensOnFirstShow<QWidget>(parent)
{
    resize(215, 42);
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 3; ++i) {
        auto* b = new HLCGView(i, this);
        // Each lambda captures the loop index, so one handler per signal serves all three buttons.
        connect(b, &GUIButton::Open, this, [this, i] { HLCGView_Open(i); });
        connect(b, &GUIButton::TogglePress, this, [this, i] { HLCGView_TogglePress(i); });
        connect(b, &GUIButton::ToggleUnpress, this, [this, i] { HLCGView_ToggleUnpress(i); });
        HLCGViews.append(b);
    }
}

void harmonieViewSelector::Event_Open()
{
    // The buttons finish opening (which clears their pressed state) before
    // the selector presses the first of them.
    for (HLCGView* b : HLCGViews)
        b->open();
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        child->setFont(uiFont(10));
    groupsWidths[0] = 465;
    groupsWidths[1] = 676;
    groupsWidths[2] = 887;
    // A screen 700 wide passes 676 but not 887, so maxGroup becomes 2, views 0 and 1 are pressed
    // and lastActivated becomes 1.
    const int w = Platform::screenSize().width();
    // Inclusive thresholds: every screen width gives at least one view.
    if (w >= groupsWidths[2])
        maxGroup = 3;
    else if (w >= groupsWidths[1])
        maxGroup = 2;
    else
        maxGroup = 1;
    for (int i = 0; i < 3; ++i) {
        panelsViews[i] = i < maxGroup;
        if (panelsViews[i])
            HLCGViews[i]->Press(false);
    }
    lastActivated = maxGroup - 1;
    SetupPanels();
}

void harmonieViewSelector::HLCGView_Open(int index)
{
    // The face and border take the application's window colour, so unpressed buttons blend into
    // the background.
    const QColor fill = QApplication::palette().color(QPalette::Window);
    HLCGViews[index]->ColorFace = fill;
    HLCGViews[index]->ColorBorder = fill;
}

void harmonieViewSelector::HLCGView_TogglePress(int index)
{
    // Both toggle directions go to ButtonAction, which decides from panelsViews rather than from
    // the button's own state.
    ButtonAction(HLCGViews[index]->Index);
}

void harmonieViewSelector::HLCGView_ToggleUnpress(int index)
{
    ButtonAction(HLCGViews[index]->Index);
}

void harmonieViewSelector::SetView(int index)
{
    // Indexes outside the button list are ignored; only the button is pressed here.
    if (index < 0 || index >= HLCGViews.size())
        return;
    HLCGViews[index]->Press(true);
}

int harmonieViewSelector::CountPressed() const
{
    int n = 0;
    // Only the first three entries are counted.
    for (int i = 0; i < 3; ++i)
        n += panelsViews[i] ? 1 : 0;
    return n;
}

void harmonieViewSelector::ButtonAction(int index)
{
    if (index < 0 || index > 2)
        return;
    if (panelsViews[index]) {
        // Releasing a view that is on: if it is the only one, its button is pressed again so that
        // one view always stays on.
        if (CountPressed() < 2)
            HLCGViews[index]->Press(false); // the last view on stays on
        else
            panelsViews[index] = false;
    } else {
        if (CountPressed() < maxGroup) {
            panelsViews[index] = true;
            lastActivated = index;
        } else {
            // The most views are already on: the one switched on most recently is turned off. For
            // example, with maxGroup 2, views 0 and 1 on and lastActivated 1, pressing view 2
            // turns view 1 off, view 2 on, and lastActivated becomes 2.
            if (lastActivated >= 0 && lastActivated <= 2) {
                panelsViews[lastActivated] = false;
                HLCGViews[lastActivated]->Unpress(false);
            }
            panelsViews[index] = true;
            lastActivated = index;
        }
    }
    SetupPanels();
}

void harmonieViewSelector::SetupPanels()
{
    // activeViews is recounted on every change, before the views are reported.
    activeViews = CountPressed();
    emit UpdateViews(panelsViews[0], panelsViews[1], panelsViews[2], panelsViews[3]);
}
