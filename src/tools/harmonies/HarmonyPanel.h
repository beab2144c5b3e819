#pragma once
// One harmony panel of the harmonies window: a frame with its canvas, step
// slider and count, limits (lightness and chroma), result list with its scroll
// bar, colour-space tab strip, real-colour check box, selection labels,
// progress wheel, help and PDF buttons. The panel of kind 0 shows the hue
// harmony, 1 the lightness series, 2 the chroma series; what differs between
// them is their row in HarmonyKinds.
//
// The panel lists the engine's last results of its kind (showResults) and
// keeps its list, canvas and labels in step; the window computes, and hears
// from the panel when it wants a new computation, a new input colour or a
// report.
#include <QObject>
#include <QString>

class BlackCheck;
class EasyColor;
class FrameBox;
class GUIButton;
class Graphics;
class HarmonyListBox;
class ListBarLink;
class ProgressWheel;
class QLabel;
class QWidget;
class VerticalScroll;
class doubleSlider;
class hSlider;
class harmoniesCanvas;
class modeSelector;
class roundButton;

class HarmonyPanel : public QObject {
    Q_OBJECT
public:
    // Builds the panel's controls on parent at the panel's first place, each
    // given its settings before its events are bound: building raises nothing.
    HarmonyPanel(int kind, QWidget* parent);

    const int kind;

    FrameBox* frame = nullptr;
    modeSelector* tabs = nullptr;
    hSlider* slider = nullptr;
    QLabel* steps = nullptr;      // "Stufen"
    QLabel* stepsValue = nullptr; // the count
    GUIButton* pdf = nullptr;
    doubleSlider* limits = nullptr; // none on the hue panel
    QLabel* lowerLimit = nullptr;
    QLabel* upperLimit = nullptr;
    QLabel* info = nullptr; // the selected real colour's values
    ProgressWheel* wheel = nullptr;
    roundButton* help = nullptr;
    harmoniesCanvas* canvas = nullptr;
    HarmonyListBox* list = nullptr;
    QLabel* name = nullptr;  // the selected real colour's name
    QLabel* delta = nullptr; // its distance to the ideal colour
    VerticalScroll* bar = nullptr;
    ListBarLink* barLink = nullptr;
    BlackCheck* check = nullptr; // "Farbsystem": real colours

    // Opens the controls in the order they were made.
    void open();
    // Sets the bar's page from the list's height.
    void setPageFromList();

    // The step count, and the limits as the limit labels show them.
    int count() const;
    double lowerBound() const;
    double upperBound() const;
    bool realColours() const;
    // The count of the last computation the slider started.
    int lastCount() const { return lastCount_; }

    void setBusy(bool busy);
    // Refills the list from the engine's results of the panel's kind and hands
    // the row colours to the canvas.
    void showResults();
    // The colour of the selected row (real or ideal, as listed; the ideal colour
    // in the CMYK list), or none.
    const EasyColor* selectedColour() const;
    // Opens the panel's help page.
    void showHelp() const;
    // Raises colourChosen with the selected row's colour, if a row is selected.
    void chooseSelected();

signals:
    // The panel's harmony is to be computed again (step, limits, real colours on).
    void recompute();
    // A double click on a row or a petal adopts that colour as the input.
    void colourChosen(const EasyColor& colour);
    void tabChosen(int tab);
    void reportWanted();

private:
    void slider_Initialize();
    void slider_Action(int value);
    void limits_SoftChanged(int minimum, int maximum);
    void canvas_MoreOrFewer(int n);
    void list_CellBackgroundPaint(Graphics& g, int row, int column, bool* handled);
    void list_Change();
    void list_KeyDown(const QString& key, bool* handled);
    void check_Action();
    void tabs_Action(int value);

    int lastCount_ = 0;
};
