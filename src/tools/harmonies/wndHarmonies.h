#pragma once
// The harmonies tool window "Zelvo digital • Farbharmonie": the colour input
// panel and the choice of shown panels on the left, and up to three harmony
// panels beside it (hue, lightness, chroma), each a frame with its canvas,
// step slider, limits, result list, tab strip, real-colour check box, help
// and PDF buttons. A new input colour recomputes all three harmonies; a step
// or limit change recomputes its own; hovering a petal selects its row and a
// double click makes that colour the new input.
//
// Panels are indexed by harmony kind: 0 hue, 1 lightness, 2 chroma.
#include "controls/platform/ToolWindow.h"
#include "engine/CompleteColor.h"
#include "engine/Seam.h"

#include <QImage>
#include <QString>
#include <array>

class BlackCheck;
class ColorInputPanel;
class FanLink;
class FrameBox;
class GUIButton;
class Graphics;
class HarmonyListBox;
class ListBarLink;
class ProgressWheel;
class QLabel;
class VerticalScroll;
class doubleSlider;
class hSlider;
class harmoniesCanvas;
class harmonieViewSelector;
class modeSelector;
class roundButton;

class wndHarmonies : public ToolWindow {
    Q_OBJECT
public:
    wndHarmonies();
    ~wndHarmonies() override;

    // --- properties ---
    CompleteColor initColor;                // the input colour whose harmonies are shown
    int hueNumber = 0;                      // the hue count last computed by the hue slider
    QImage canvasBackdrop;                  // the white plate behind each list
    QString nameAdd;                        // " - " and the input's name, for the report
    std::array<QString, 5> xNames;          // the colour spaces by tab index
    std::array<int, 4> displayHarmonies{};  // each panel's chosen tab
    std::array<QString, 3> inputNames;      // 0 the input's name; 1 stays empty
    bool windowIsOpened() const { return opened_; }

    // --- controls ---
    QWidget* canvas = nullptr; // the client area
    std::array<QLabel*, 3> plates{};
    ColorInputPanel* inputColor = nullptr;
    FrameBox* gbPanelView = nullptr;
    harmonieViewSelector* viewSelector = nullptr;
    FrameBox* gbHues = nullptr;
    FrameBox* gbLights = nullptr;
    FrameBox* gbChromas = nullptr;
    hSlider* sldHues = nullptr;
    hSlider* sldLights = nullptr;
    hSlider* sldChromas = nullptr;
    doubleSlider* limitsLight = nullptr;
    doubleSlider* limitsChromas = nullptr;
    modeSelector* modeSelectorH = nullptr;
    modeSelector* modeSelectorL = nullptr;
    modeSelector* modeSelectorC = nullptr;
    roundButton* btnHelpHues = nullptr;
    roundButton* btnHelpLights = nullptr;
    roundButton* btnHelpChromas = nullptr;
    std::array<harmoniesCanvas*, 3> cvResults{};
    std::array<QLabel*, 4> lblSteps{}; // elements 0 (hue), 3 (lightness) and 2 (chroma)
    std::array<QLabel*, 3> lblStepsVal{};
    std::array<QLabel*, 4> lblLights{}; // 0, 1 lightness limits; 2, 3 chroma limits
    std::array<BlackCheck*, 3> chkIdealReal{};
    std::array<HarmonyListBox*, 3> lstHLCG{};
    std::array<VerticalScroll*, 3> scrollHLCG{};
    std::array<ListBarLink*, 3> barLinks{}; // each list with its bar
    std::array<QLabel*, 3> lblCNames{};
    std::array<ProgressWheel*, 3> progressWheels{};
    std::array<GUIButton*, 3> btnSaveAsPDF{};
    std::array<QLabel*, 3> infoHLCG{};
    std::array<QLabel*, 3> lblDEs{};

    // The controls of a panel by kind.
    FrameBox* frame(int kind) const;
    hSlider* stepSlider(int kind) const;
    modeSelector* tabs(int kind) const;
    // The window's fan link (docks the fan window, closes it with the window).
    FanLink* fanLink() const { return myFan; }

    void Event_Open() override;

    // Computes one harmony (0, 1, 2) or all three (-1) and refills the panels.
    void DoTheJob(int type);
    // Makes the panel's selected colour the new input colour.
    void PetalClickAction(int type);
    // The name of the colour space panel `type` lists (empty for other types).
    QString GetInputName(int type) const;

    // Where the PDF buttons hand a panel's report: the harmonies report, or a
    // test's fake (every seam reset removes it).
    static Seam<void(int type, const QImage& picture, int kind, const QString& nameSuffix, const QString& refName,
                     const QString& secondName, const QString& collection)>
        reportSink;

protected:
    void UpdateList(int type);

private:
    void Layout();
    void CreateControls();
    void CreatePanel(int kind);
    void AddMenuHandlers();
    void openControls();

    // Handlers.
    void viewSelector_UpdateViews(bool hue, bool lightness, bool chroma, bool fourth);
    void stepSlider_Initialize(int kind);
    void stepSlider_ValueChanged(int kind, int value);
    void stepSlider_Action(int kind, int value);
    void limits_SoftChanged(int kind, int minimum, int middle, int maximum);
    void limits_ValuesChanged(int kind);
    void cvResults_FewerHarmonies(int kind, int n);
    void cvResults_MoreHarmonies(int kind, int n);
    void cvResults_mouseOverIndex(int kind, int value);
    void cvResults_PetalDoubleClicked(int kind);
    void lstHLCG_CellBackgroundPaint(int kind, Graphics& g, int row, int column, bool* handled);
    void lstHLCG_CellTextPaint(int kind, Graphics& g, int row, int column, bool* handled);
    void lstHLCG_Open(int kind);
    void lstHLCG_Change(int kind);
    void lstHLCG_DoubleClick(int kind);
    void lstHLCG_KeyDown(int kind, const QString& key, bool* handled);
    void lblDEs_MouseEnter(int kind);
    void chkIdealReal_Action(int kind);
    void modeSelector_Action(int kind, int value);
    void btnSaveAsPDF_Action(int kind);
    void btnHelp_Init(roundButton* button);
    void btnHelp_Action(int kind);
    void inputColor_ColorChanged(CompleteColor& colour, const QString& name);
    void inputColor_NameChanged(const QString& name);
    void inputColor_SystemChanged(const QString& name, bool loaded);
    void inputColor_ShowPipette();

    void takeName(const QString& name);
    void setLimits();
    void makeBackdrop();

    bool opened_ = false;
    FanLink* myFan = nullptr;
};

// The one harmonies window, built (and opened) when none is open. It does not
// show it: the caller does.
class wndHarmonies* wndHarmonies();
