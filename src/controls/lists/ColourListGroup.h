#pragma once
// The colour list of a window with what belongs to it: the colour-system
// popup, the painted colour list, its own scroll bar, the search field and,
// where the window has one, the fan toggle. The group makes them in its
// owner widget at the owner's pixel positions (so they take part in the
// owner's tab order and layout) and ties them together:
// - choosing a system in the popup loads it into the list rows and the colour
//   array (row i is colour i); a file that cannot be read empties both;
// - the bar follows the list wherever it scrolls, and the list follows the
//   bar, without echo; a bar with nothing to scroll hides and the list covers
//   its place (once), a bar that comes back gives the place back (once);
// - the search finds forward from the selected row and does not wrap;
// - the rows paint as square and name;
// - the fan toggle is enabled only for a system with a fan, and releases
//   itself when a system without one is chosen while the fan is shown.
// Owners hear what happened through the signals; a user's selection raises
// Change once.
#include "controls/lists/ColourRowsModel.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class GUIButton;
class Graphics;
class ListBarLink;
class QComboBox;
class QWidget;
class RegisteredListBox;
class SearchField;
class VerticalScroll;

class ColourListGroup : public QObject {
    Q_OBJECT
public:
    // Where the controls stand in the owner widget. An empty fan rectangle:
    // the group has no fan toggle.
    struct Placement {
        QRect popup;
        QRect list;
        QRect bar;
        QRect search;
        QRect fan;
    };

    ColourListGroup(QWidget* owner, const Placement& at);

    // Places the controls again (an owner that changes its size); a list that
    // covers the hidden bar's place keeps covering it.
    void place(const Placement& at);

    // Opens the owner-drawn controls and sets the bar's page from the list's
    // height. Owners call it from their opening steps.
    void open();

    // Fills the popup without loading anything, then selects the entry
    // `start` (held inside the list), which loads that system.
    void FillSystems(const QStringList& names, int start) { FillPopup(pmSystems, names, start); }
    // Fills a popup of colour systems without raising its change, then
    // selects the entry `start` (held inside the list), which raises it.
    // False when there is no entry to select.
    static bool FillPopup(QComboBox* popup, const QStringList& names, int start);

    // The name of the system that was last loaded, and its colours.
    QString loadedName() const { return loadedName_; }
    const SystemColours& colours() const { return colours_; }

    // The fan window shows (the toggle is pressed).
    bool fanOnAir() const { return fanOnAir_; }
    void setFanOnAir(bool on) { fanOnAir_ = on; }
    // Releases the pressed fan toggle (with its events).
    void UnpressFan();

    // After the list's height changed: the bar's page from the list's height,
    // its maximum from the rows, and back at the top (the list follows).
    void ResetBar();

    // The colour of each row's name; black where no owner gives one.
    void setNameColour(std::function<QColor(int row)> colour) { nameColour_ = std::move(colour); }

    // The controls, by their names; tFan is null without a fan toggle.
    QComboBox* const pmSystems;
    RegisteredListBox* const lstColors;
    VerticalScroll* const scrollColors;
    SearchField* const srcColors;
    GUIButton* const tFan;

signals:
    // The popup's system was read into the list and the colours (the rest of
    // the change follows).
    void Loaded(const QString& name);
    // After every choice in the popup: whether that system has a fan.
    void FanAvailable(bool available);
    // The fan toggle: show (true) or hide the fan window for these colours.
    void ShowFan(const SystemColours& colours, const QString& name, bool show);
    // A system with a fan was chosen while the fan window is shown.
    void FanChanged(const SystemColours& colours, const QString& name);
    // A choice in the popup has been handled; loaded tells whether its file was read.
    void SystemChanged(const QString& name, bool loaded);
    // The list's selection changed (row, -1 for none); the bar already follows.
    void Change(int row);

private:
    void pmSystems_Change();
    void lstColors_Change();
    void lstColors_CellBackgroundPaintRegistered(Graphics& g, int row, int column, bool* handled);
    void lstColors_CellTextPaintRegistered(Graphics& g, int row, int column, int x, int y, bool* handled);
    void srcColors_SearchFirst(const QString& text);
    void srcColors_SearchNext(const QString& text);
    void srcColors_SearchCleared();
    void tFan_TogglePress();
    void tFan_ToggleUnpress();
    void tFan_MouseEnter();

    std::function<QColor(int row)> nameColour_;
    QString loadedName_;
    SystemColours colours_ = std::make_shared<std::vector<EasyColor>>();
    CompleteColor rowColour_;        // working colour of the row painter
    bool fanOnAir_ = false;
    ListBarLink* bar_ = nullptr;     // list and scroll bar following each other
};
