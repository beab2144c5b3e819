/*
 * Builds the colour-sets window's child widgets in code at design-size places, and later moves
 * them for a given layout. buildControls creates every widget and sets the pointers. openControls
 * calls open on the custom controls and so must follow it. placeControls applies a
 * SetsGeometry::Layout, and showFrames switches the frames and the picker zone. The picker zone is
 * created just right of the design width, outside the shown area, until a layout places it.
 */
#include "tools/colorsets/SetsControls.h"

#include "controls/buttons/GUIButton.h"
#include "controls/buttons/TabCard.h"
#include "controls/buttons/roundButton.h"
#include "controls/lists/ColourListGroup.h"
#include "controls/lists/RegisteredListBox.h"
#include "controls/lists/SearchField.h"
#include "controls/pictures/AppPictures.h"
#include "controls/plates/FrameBox.h"
#include "controls/plates/cvRoundRectangle.h"
#include "data/DezideVezaSet.h"
#include "data/Graphics.h"
#include "data/ObjectExtends.h"
#include "tools/colorsets/MoodCanvas.h"
#include "tools/colorsets/OrderStrip.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <array>

using ObjectExtends::rgb;
using namespace SetsGeometry;

namespace {

// The two tab rows: the views down the picture's left edge, the combinations along its bottom.
const TabRow::Look kViewRow = {"tabViews", 2, true, true, 0, QRect(kViewTabLeft, kViewTabTop, 20, 20), 20, false,
                               rgb(0xFFFFFF), rgb(0x595959), rgb(0x262626), rgb(0x3F3F3F)};
const TabRow::Look kCombinationRow = {"tabCombination", 1, false, false, kTabExtended,
                                      QRect(kTabRowLeft, 400, kTabWidth, kTabHeight), 22, true,
                                      rgb(0xFFFFFF), rgb(0x595959), rgb(0x262626), rgb(0x3F3F3F)};

// Each view tab pairs a caption with a picture name; the array order is the tab order.
struct ViewTab {
    const char* caption;
    const char* icon;
};
constexpr ViewTab kViewTabs[5] = {{"Horiz. Streifen", "hrz_u"},
                                  {"Vertik. Streifen", "ver_u"},
                                  {"Rechtecke", "squ_u"},
                                  {"Kreise", "cir_u"},
                                  {"Torte", "pie_u"}};

struct CommandButton {
    const char* name;
    const char* family;
    const char* caption;
    const char* help;
    QRect at;
    int inset;
    int captionX;
};
// The order matters: entries 0 to 4 become btnSaveAsPDF, btnEdit, btnSave, btnOpen and btnNew
// below, so reordering this table swaps the buttons.
const CommandButton kCommands[5] = {
    {"btnSaveAsPDF", "pdf", "Als PDF speichern...", "Als PDF speichern...", {311, 453, 40, 40}, 1, 3},
    {"btnEdit", "edt", "Farbauswahl", "Zeige die Farbliste für die aktuelle Kombination.", {355, 453, 128, 40}, 2, -2},
    {"btnSave", "sav", "Speichern", "Speichern des aktuellen Farbstimmungs-Farbsets", {207, 453, 100, 40}, 2, -2},
    {"btnOpen", "opn", "Öffnen", "Einen vorhandenen Farbstimmungs-Farbset öffnen", {110, 453, 92, 40}, 2, -2},
    {"btnNew", "new", "Neu", "Erzeuge einen neuen Farbstimmungs-Farbset", {13, 453, 92, 40}, 2, -2},
};

FrameBox* frame(QWidget* parent, const char* name, const QString& title, const QRect& at)
{
    // The name becomes the frame's object name.
    return FrameBox::titled(parent, title, at, QString::fromLatin1(name));
}

// A small round button whose glyph is set when it opens; `disabled` starts it off.
roundButton* smallRoundButton(QWidget* parent, const char* name, const QRect& at, const QString& caption,
                              const char* mask, bool disabled)
{
    auto* b = new roundButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->Toggles = false;
    b->isDown = false;
    b->captionColor = rgb(0x000000);
    b->setGeometry(at);
    // The glyph and the disabled state wait for Init instead of being set at construction.
    // Caption, mask and the flag are captured for that call.
    QObject::connect(b, &roundButton::Init, b, [b, caption, mask, disabled] {
        SetsControls::setGlyph(b, caption, mask);
        if (disabled)
            b->Disable();
    });
    return b;
}

QLineEdit* nameField(QWidget* parent, const char* name, bool border, const QRect& at)
{
    // Black text on white whatever the window's palette.
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrame(border);
    f->setFont(uiFont(10));
    QPalette pal = f->palette();
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    f->setPalette(pal);
    f->setGeometry(at);
    return f;
}

void textColour(QWidget* w, const QColor& colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

} // namespace

// The same caption and mask serve the up and the down state.
void SetsControls::setGlyph(roundButton* b, const QString& caption, const char* mask)
{
    b->upCaption = caption;
    b->downCaption = caption;
    b->upMask = AppPictures::get(QString::fromLatin1(mask));
    b->downMask = b->upMask;
}

void SetsControls::buildControls()
{
    QWidget* w = canvas;

    roundBabe = new cvRoundRectangle(w);
    roundBabe->setObjectName(QStringLiteral("roundBabe"));
    roundBabe->setForeColor(rgb(0xFFFFFF));
    roundBabe->setCornerWidth(8);
    roundBabe->setCornerHeight(8);
    roundBabe->setBorderWidth(1);
    roundBabe->setBorderColor(rgb(0x262626));
    roundBabe->setGeometry(33, 49, 448, 351); // the plate's own place; BuildBackDrop sizes it

    gbTheMood = frame(w, "gbTheMood", QStringLiteral("Farbset"), QRect(7, 7, 482, 417));

    // Shows this text until the set's name is shown.
    lblSetName = new QLabel(QStringLiteral("Untitled Set"), w);
    lblSetName->setObjectName(QStringLiteral("lblSetName"));
    lblSetName->setGeometry(39, 30, 405, 16);
    lblSetName->setFont(uiFont(10, true));
    textColour(lblSetName, rgb(0xE6E6E6));

    lblExpander = smallRoundButton(w, "lblExpander", QRect(458, 27, 16, 16), QStringLiteral("»"), "mask_left", false);

    lstOrder = new OrderStrip(w);
    lstOrder->setObjectName(QStringLiteral("lstOrder"));
    lstOrder->setGeometry(458, 53, 16, 342);
    // 342 / 20 = 17 pixels per row, so twenty rows fill the 342-pixel-high strip. The text offset
    // of 19 starts names 2 pixels past the 17-pixel chip.
    lstOrder->SetDefaultRowHeight(342 / 20);
    lstOrder->setTextOffset(342 / 20 + 2);

    std::vector<TabRow::Card> views;
    for (const ViewTab& v : kViewTabs)
        views.push_back({QString::fromUtf8(v.caption), QString(), AppPictures::get(QString::fromLatin1(v.icon))});
    tabViews.build(w, kViewRow, views);
    std::vector<TabRow::Card> combinations;
    // One card per combination, numbered from 1, with no picture.
    for (int i = 1; i <= DezideVezaSet::kCombinations; ++i)
        combinations.push_back({QStringLiteral("Kombination ") + QString::number(i), QString::number(i), QImage()});
    tabCombination.build(w, kCombinationRow, combinations);

    imgMood = new MoodCanvas(w);
    imgMood->setObjectName(QStringLiteral("imgMood"));
    imgMood->setGeometry(37, 53, 414, 342);

    // Placeholder places; NameEditor sets the real geometry each time a field opens.
    efCombinationName = nameField(w, "efCombinationName", false, QRect(207, 27, 136, 16));
    efSetName = nameField(w, "efSetName", true, QRect(106, 27, 86, 16));

    // The picker zone, just beyond the design width until edit mode opens it.
    eZone = new QWidget(w);
    eZone->setObjectName(QStringLiteral("eZone"));
    eZone->setGeometry(kDesignWidth, 0, kZoneWidth, kDesignHeight);
    eZone->setAutoFillBackground(true);
    {
        QPalette pal = eZone->palette();
        pal.setColor(QPalette::Window, Qt::black);
        eZone->setPalette(pal);
    }
    // The picker's parts start from the design-size layout; placeControls later applies the
    // caller's layout.
    const SetsGeometry::Layout at = SetsGeometry::layout({kDesignWidth, kDesignHeight}, false, false);
    theSelector = frame(eZone, "theSelector", QStringLiteral("Wählen Sie das Farbsystem"), at.theSelector);
    picker = new ColourListGroup(eZone, {at.pmSystems, at.lstColors, at.scrollColors, at.srcColors, QRect()});
    lstColors = picker->lstColors;
    // Both start disabled when they open; add is enabled only through its own calls.
    btnRemove = smallRoundButton(eZone, "btnRemove", at.btnRemove, QStringLiteral("-"), "mask_minus", true);
    btnAdd = smallRoundButton(eZone, "btnAdd", at.btnAdd, QStringLiteral("+"), "mask_plus", true);

    gbCommands = frame(w, "gbCommands", QStringLiteral("Befehle"), QRect(7, 429, 482, 72));
    std::array<GUIButton*, 5> buttons{};
    for (int k = 0; k < 5; ++k) {
        const CommandButton& c = kCommands[k];
        auto* b = new GUIButton(w);
        b->setObjectName(QString::fromLatin1(c.name));
        b->useToolLook(QString::fromLatin1(c.family), QString::fromUtf8(c.caption), c.inset);
        b->Help = QString::fromUtf8(c.help);
        // The tooltip repeats the Help text.
        b->setToolTip(b->Help);
        b->captionX = c.captionX;
        b->ColorToggleBorder = rgb(0x656565);
        b->setGeometry(c.at);
        buttons[size_t(k)] = b;
    }
    btnSaveAsPDF = buttons[0];
    btnEdit = buttons[1];
    btnSave = buttons[2];
    btnOpen = buttons[3];
    btnNew = buttons[4];
    // Of the five command buttons, only Farbauswahl toggles.
    btnEdit->Toggles = true;

    lblSelcolors = new QLabel(QStringLiteral("Ausgewählte Farbtöne"), w);
    lblSelcolors->setObjectName(QStringLiteral("lblSelcolors"));
    lblSelcolors->setGeometry(481, 26, 170, 20);
    lblSelcolors->setFont(uiFont(10));
    textColour(lblSelcolors, Qt::white);
    // Hidden from the start.
    lblSelcolors->hide();

    // Focus: the order list, the picker's search, list and popup.
    QWidget::setTabOrder(lstOrder, picker->srcColors->efSearch);
    QWidget::setTabOrder(picker->srcColors->efSearch, lstColors);
    QWidget::setTabOrder(lstColors, picker->pmSystems);
}

// Uses every pointer buildControls sets, so it must run after it.
void SetsControls::openControls()
{
    picker->open();
    for (roundButton* b : {lblExpander, btnRemove, btnAdd})
        b->open();
    for (GUIButton* b : {btnSaveAsPDF, btnEdit, btnSave, btnOpen, btnNew})
        b->open();
    tabViews.open();
    tabCombination.open();
    for (FrameBox* f : {gbTheMood, theSelector, gbCommands})
        f->open();
}

void SetsControls::placeControls(const SetsGeometry::Layout& l, bool fullList)
{
    roundBabe->setGeometry(l.plate);
    gbCommands->setGeometry(l.gbCommands);
    gbTheMood->setGeometry(l.gbTheMood);
    tabCombination.placeAcross(l.combinationTop);
    // Sets the strip's mode (names or plain colours) before its geometry, row height and text
    // offset are changed.
    lstOrder->setShowsNames(fullList);
    lstOrder->setGeometry(l.lstOrder);
    imgMood->setGeometry(l.imgMood);
    for (auto [b, r] : {std::pair{btnEdit, l.btnEdit}, std::pair{btnSaveAsPDF, l.btnSaveAsPDF},
                        std::pair{btnNew, l.btnNew}, std::pair{btnOpen, l.btnOpen}, std::pair{btnSave, l.btnSave}})
        b->move(r.topLeft());
    lblExpander->move(l.lblExpander.topLeft());
    // Only the label's width follows the layout; its height stays.
    lblSetName->resize(l.lblSetName.width(), lblSetName->height());
    lstOrder->SetDefaultRowHeight(l.orderRowHeight);
    lstOrder->setTextOffset(l.orderTextOffset);
    lblSelcolors->move(l.lblSelcolors.topLeft());
    eZone->setGeometry(l.eZone);
    theSelector->setGeometry(l.theSelector);
    picker->place({l.pmSystems, l.lstColors, l.scrollColors, l.srcColors, QRect()});
    btnRemove->move(l.btnRemove.topLeft());
    btnAdd->move(l.btnAdd.topLeft());
}

// The frames follow visible, while the picker zone's visibility and the selector's enabled state
// follow editMode on their own.
void SetsControls::showFrames(bool visible, bool editMode)
{
    for (FrameBox* f : {gbCommands, gbTheMood, theSelector})
        f->setVisible(visible);
    eZone->setVisible(editMode);
    theSelector->setEnabled(editMode);
}
