#pragma once
// The nearest-colour tool window "Nächste Farbe": on the left the colour input
// panel with the source colour, at the top right the choice of the target
// colour system or CMYK atlas, below it the result panel with the three
// nearest colours; under them the switch "Schwarzerzeugung" (atlases only),
// the hidden switch "Optimum berechnen" and the PDF report. The window only
// passes values between its panels and opens the fan, the pipette sheet and
// the report.
#include "controls/platform/ToolWindow.h"
#include "engine/CompleteColor.h"
#include "engine/Seam.h"

#include <QImage>
#include <QStringList>

class BlackCheck;
class ColorInputPanel;
class FanLink;
class FrameBox;
class GUIButton;
class NextControl;
class groupSelector;
class wndSelfPipette;

class wndNext : public ToolWindow {
    Q_OBJECT
public:
    wndNext();

    // --- properties ---
    QString inputSystem; // the colour panel's system (or value group) last reported
    QString crtTarget;   // the target collection last reported by the group selector

    // --- controls, in the order they are made ---
    QWidget* canvas = nullptr; // the client area (591 by 494)
    GUIButton* btnSaveAsPDF = nullptr;
    ColorInputPanel* inputColor = nullptr;
    FrameBox* gbResults = nullptr;
    FrameBox* gbTarget = nullptr;
    groupSelector* groupCenter = nullptr;
    NextControl* NextCenter = nullptr;
    BlackCheck* chkOptimum = nullptr;
    BlackCheck* chkEconomic = nullptr;

    void Event_Open() override;

    // Where the PDF button hands the report's 24 lines and picture: the
    // nearest-colour report, or a test's fake (reset with the other seams).
    static Seam<void(const QStringList& lines, const QImage& picture)> reportSink;

    // The fan window of this window (shown or hidden), or nullptr.
    QWidget* fanWindow() const;
    // The pipette sheet shown on this window, or nullptr.
    wndSelfPipette* pipetteSheet() const;

private slots:
    void btnSaveAsPDF_Action();
    void inputColor_ColorChanged(CompleteColor& color, const QString& name);
    void inputColor_SystemChanged(const QString& name, bool loaded);
    void inputColor_ShowPipette();
    void groupCenter_SystemChanged(const QString& group, const QString& system);
    void NextCenter_OptimumStatus(bool possible);
    void chkOptimum_Action();
    void chkEconomic_Action();

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();

    FanLink* myFan = nullptr; // docks the fan at the left edge, bottoms aligned; closes it with the window
};

// The one nearest-colour window, built and opened when none is open; the
// caller shows it.
wndNext* wndNext();
