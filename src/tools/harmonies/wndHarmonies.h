#pragma once
// The harmonies tool window "Zelvo digital • Farbharmonie": the colour input
// panel and the choice of shown panels on the left, and up to three harmony
// panels beside it (hue, lightness, chroma; see HarmonyPanel). A new input
// colour recomputes all three harmonies; a step or limit change recomputes its
// own; a double click on a row or petal makes that colour the new input.
//
// Panels are indexed by harmony kind: 0 hue, 1 lightness, 2 chroma.
#include "controls/platform/ToolWindow.h"
#include "engine/ColorHarmonies.h"
#include "engine/CompleteColor.h"
#include "engine/Seam.h"
#include "tools/harmonies/HarmonyPanel.h"

#include <QImage>
#include <QString>
#include <array>

class ColorInputPanel;
class FanLink;
class FrameBox;
class QLabel;
class harmonieViewSelector;

class wndHarmonies : public ToolWindow {
    Q_OBJECT
public:
    wndHarmonies();
    ~wndHarmonies() override;

    // --- properties ---
    CompleteColor initColor;                // the input colour whose harmonies are shown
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

    // The panel of a kind.
    HarmonyPanel& panel(int kind) const { return *panels_[size_t(kind >= 0 && kind < 3 ? kind : 0)]; }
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
    void changeEvent(QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
    void Event_Deactivate();

    // Handlers.
    void viewSelector_UpdateViews(bool hue, bool lightness, bool chroma, bool fourth);
    void btnSaveAsPDF_Action(int kind);
    void inputColor_ColorChanged(CompleteColor& colour, const QString& name);
    void inputColor_NameChanged(const QString& name);
    void inputColor_SystemChanged(const QString& name, bool loaded);

    void takeName(const QString& name);
    void setLimits();
    void makeBackdrop();
    // The panel's colour system laid out for real-colour matching, once per loaded system.
    const ColorHarmonies::MatchTarget& realColours();

    bool opened_ = false;
    std::array<HarmonyPanel*, 3> panels_{};
    FanLink* myFan = nullptr;
    ColorHarmonies::MatchTarget realColours_;
    bool realColoursStale_ = true;
};

// The one harmonies window, built (and opened) when none is open. It does not
// show it: the caller does.
class wndHarmonies* wndHarmonies();
