#pragma once
// The fan window: a colour system's fan, docked at the left edge of the tool
// window that opened it. It pages through the strips, names the colour under
// the mouse and selects a clicked colour in its owner's colour list.
//
// What it needs of its owner: the colours of the shown system (Init copies
// them; row i of the owner's list is colour i), the list in which a clicked
// colour's row is selected (Receiver) and the toggle button that shows the
// window (actionButton). The close box releases that toggle, whose release
// handling hides the window; Released() tells the owner that it happened.
#include "colourinput/cvFanSelector.h"
#include "data/Fan.h"
#include "engine/EasyColor.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class ColorInputPanel;
class ColourListGroup;
class GUIButton;
class QLabel;
class RegisteredListBox;
class roundButton;

class wndFan : public QWidget {
    Q_OBJECT
public:
    // A tool window of the owner's window: it floats above it, takes no focus
    // and is deleted with it (or when it is closed).
    explicit wndFan(QWidget* owner = nullptr);
    ~wndFan() override;

    // Shows the fan of that colour system, whose colours are given, with the
    // window's top left corner (its frame) at left, top.
    void Init(const QString& sysName, const std::vector<EasyColor>& colours, int left, int top);
    void EnableFanBrowsers();
    void ShowFanPicture();
    // The owner closes: this window closes for good.
    void CloseWithOwner();

    QString sysName;
    std::unique_ptr<Fan> theFan;
    QPointer<RegisteredListBox> Receiver;
    QPointer<GUIButton> actionButton;
    int crtPetal = 0;
    int ovrColor = 0;
    int crtColor = 0;
    int ovrIndex = -1;
    int crtSysIndex = -1;
    QString xName;
    QString xZelvo;
    QString xYstr;
    QImage infoPicture;

    FanSelector::cvFanSelector* sysFan = nullptr;
    roundButton* btnNext = nullptr;
    roundButton* btnEnd = nullptr;
    roundButton* btnFirst = nullptr;
    roundButton* btnPrevious = nullptr;
    QLabel* lblColorName = nullptr;
    QWidget* cvLogo = nullptr;
    QLabel* lblPosition = nullptr;

signals:
    // The close box released the owner's toggle.
    void Released();

protected:
    void closeEvent(QCloseEvent* e) override;
    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);

private:
    void Layout();
    void CreateControls();
    void sysFan_OverPetal(int petal);
    void sysFan_OverColor(const QColor& colour, int chip);
    void sysFan_ColorClicked(const QColor& colour, int chip);
    void browserInit(roundButton* button, const QString& picture, const QString& caption);
    void btnNext_Action();
    void btnEnd_Action();
    void btnFirst_Action();
    void btnPrevious_Action();
    // After a page change: the strips from the new start, the buttons.
    void pageChanged();
    // The colour-system index of a chip of the hovered strip; -1 for a gap,
    // an index outside the colours, or no hovered strip.
    int systemIndex(int chip) const;

    std::vector<EasyColor> colours_;
    bool closingForGood_ = false;
};

// Where a fan window docks at its owner: its right edge against the owner's
// left edge, bottom edges aligned (the nearest-colour window) or centred on
// the owner's height (the others). Sizes are frame sizes; the result is the
// fan window's frame position.
enum class FanDock { Bottom, Centre };
QPoint FanPlacement(const QRect& ownerFrame, const QSize& fanFrame, FanDock dock);

// The owner's side of the fan window, one per owner window (its myFan): shows,
// hides, re-initialises and re-docks the window, and closes it with the owner.
// A shown fan window goes with its owner when the owner is minimised and comes
// back with it; showing it always shows it normal, never minimised.
//
// A window with a colour list group or a colour input panel attaches it: the
// link then follows its fan toggle and system changes, selects the clicked
// colour in its list and releases the toggle when the fan window's close box
// is used. With a colour input panel the fan also hides when the window loses
// the focus, except to its own fan window or to the panel's pipette sheet.
//
//   myFan = new FanLink(this, FanDock::Bottom);
//   myFan->attach(inputColor);
class FanLink : public QObject {
    Q_OBJECT
public:
    // Docks at the window that holds ownerWindow; deleted with it.
    FanLink(QWidget* ownerWindow, FanDock dock);

    void attach(ColourListGroup* group);
    void attach(ColorInputPanel* panel);

    // Show request: makes the window on first use, initialises it again when
    // the system differs (or only moves it), shows it and links the owner's
    // list and toggle.
    void Show(const QString& sysName, const std::vector<EasyColor>& colours, RegisteredListBox* list,
              GUIButton* toggle);
    void Hide();
    // The owner's system changed: a shown window shows the new fan.
    void SystemChanged(const QString& sysName, const std::vector<EasyColor>& colours);
    wndFan* myFan() const { return fan_.data(); }
    // True for the owner's own fan window (its owner ignores a deactivation
    // towards it).
    bool isOwnFan(const QWidget* w) const { return w && w == fan_.data(); }
    // Where the window's frame belongs now, beside the owner's frame.
    QPoint placement() const;

signals:
    void Released();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The one way the window is put in its place: on first showing, on a
    // change of system, on showing again, when the owner moves and when the
    // window manager gives the window its frame.
    void dock();
    // Shows the window normal, in its place: a window manager may have
    // minimised it together with its owner.
    void showDocked();
    // The owner was minimised or restored.
    void ownerStateChanged();
    // The owner lost the focus.
    void ownerDeactivated();

    QPointer<QWidget> owner_;
    FanDock dock_;
    QPointer<wndFan> fan_;
    QSize dockedFrame_;
    bool hiddenWithOwner_ = false;
    QPointer<ColorInputPanel> panel_;
};
