#pragma once
// The colour-sets window: one colour set of ten named combinations of up to
// twenty colours. The middle shows the active combination as a picture in one
// of five views (tabs down its left edge), its colours in display order in the
// order list at its right (a colour strip or a name list), the combination
// tabs along its bottom edge and the set's name above it; the "Befehle" frame
// holds new, open, save, the report and the edit-mode toggle. In edit mode the
// window is wider by the picker zone: a colour system's colours to add from.
//
// The window is resizable and lays itself out again after every change of its
// size, of edit mode and of the name list (SetsRelayout, SetsGeometry).
//
// Its parts: the controls are built and placed by SetsControls, from which the
// window derives as from a form; the tab rows are TabRows; renaming in place
// is the NameEditor's, the picker's adding rules the PickerZone's, the set and
// its life cycle the SetSession's. The window binds them and keeps what it
// shows of the set.
#include "controls/platform/ToolWindow.h"
#include "engine/EasyColor.h"
#include "engine/Seam.h"
#include "tools/colorsets/SetSession.h"
#include "tools/colorsets/SetsControls.h"

#include <QImage>
#include <array>

class NameEditor;
class PickerZone;
class SetsRelayout;
class QTimer;
class mnuDezideVeza;

class wndDezideVeza : public ToolWindow, public SetsControls {
    Q_OBJECT
public:
    wndDezideVeza();

    void Event_Open() override;

    // The report of the active combination in the view shown: the colour-set
    // report, or a test's stand-in.
    static Seam<void(DezideVezaSet* set, int combination, int view)> reportSink;

    // --- the set and what the window shows of it ---
    SetSession session;                   // MoodSet, isSaved, isNew
    DezideVezaSet& MoodSet() { return session.MoodSet; }
    int ActiveCombination = 0;            // 0..9
    int ActiveView = 0;                   // 0..4
    std::array<int, 11> viewRemember{};   // per combination the view last shown
    bool editMode = false;                // the picker zone is open
    bool fullList = false;                // the order list shows names
    bool byPassOrder = false;             // a refill of the order list is running
    QImage ActivePicture;                 // the picture last rendered
    EasyColor SelectedMoodColor;          // the picker's selected colour
    int wState = 0;                       // 1 while maximised

    NameEditor* names = nullptr;          // renaming the set and its combinations in place
    PickerZone* pickerZone = nullptr;     // the adding rules and requests of the picker zone
    // The relayout after every change of size and modes, and its timer.
    SetsRelayout* relayout = nullptr;
    QTimer* tmrRelayout = nullptr;

    // --- methods ---
    void AddColor();
    void RemoveColor();
    void RemoveAll();
    void NewSet();
    void OpenSet();
    void Save();
    void UpdateMood();
    void BuildBackDrop();
    void RedrawAll();
    void SetView(int view);
    void SetCombination(int n);

    // The picker's selected row passes every adding rule.
    bool pickerRowAddable() const;
    // The smallest client width for the current modes.
    int minimumClientWidth() const;

protected:
    void EnableMenuItems() override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    // Handlers.
    void lblExpander_Action();
    void lstOrder_Change();
    // Adds the picker's selected colour when the adding rules let it.
    void addPickerColour();
    void tabViews_Extended(int index);
    void tabCombination_Extended(int index);
    void tabCombination_MouseMove(int index);
    void btnEdit_TogglePress();
    void btnEdit_ToggleUnpress();
    // Opens or closes the picker zone: the window widens or narrows by it.
    void setEditMode(bool on);
    void btnSaveAsPDF_Action();

    // The order list refilled from the active combination; with bypass no
    // order is stored while it runs.
    void refillOrder(bool bypass);
    // What follows any change of the order list's selection, stored or not.
    void orderSelectionShown();
    // The shown set after a new or opened set.
    void showSet();

    bool setShown_ = false; // the set exists for the tab handlers
};

// The one colour-sets window, built and opened when none is open; not shown.
class wndDezideVeza* wndDezideVeza();
