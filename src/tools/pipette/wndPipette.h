#pragma once
// The pipette window "Farbpipette": a small window that stays on top and
// samples the screen under the pointer through its magnifier. It shows the
// colour as a swatch, as red, green and blue numbers and (unfolded) as a list
// of La*b*, RGB, HEX, HLC and HSV values. Return or Enter freezes and resumes,
// Ctrl+C copies the selected (or the RGB) row, with Alt all five rows, Escape
// closes; while frozen the colour can be handed to the nearest-colour and the
// harmonies window.
#include "controls/pipette/KeyState.h"
#include "controls/platform/HandOver.h"
#include "controls/platform/ToolWindow.h"
#include "engine/CompleteColor.h"

#include <memory>

class GUIButton;
class PipetteParts;
class QLabel;
class QTableWidget;
class QTimer;
class roundButton;

class wndPipette : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kFoldedHeight = 196;
    static constexpr int kUnfoldedHeight = 282;

    wndPipette();
    ~wndPipette() override;

    PipetteParts* parts = nullptr; // frames, swatch, numbers, magnifier, slider, size label
    QLabel* lblHowTo = nullptr;
    QTimer* tmrCatcher = nullptr;
    QTableWidget* lstAll = nullptr;
    GUIButton* btn2Harmonies = nullptr;
    roundButton* btnUpDown = nullptr;
    GUIButton* btn2Next = nullptr;

    bool isActive = false; // sampling (true) or frozen (false)

    // The last reported colour in every form; the source of the list.
    const CompleteColor& color() const { return *xyzColor; }

    void Event_Open() override;

public slots:
    void tmrCatcher_Action();

protected:
    void PopulateList();
    bool Event_MouseDown(int x, int y);

private slots:
    void cvGrid_ColorChanged(const QColor& c);
    void btn2Harmonies_Action();
    void btnUpDown_Action();
    void btnUpDown_Init();
    void btnUpDown_MouseEnter();
    void btn2Next_Action();

private:
    class Background;
    void Layout();
    void CreateControls();
    void copyRows();
    void setHint(const QColor& colour);
    void handOver(HandOver::ColourTaker taker);

    std::unique_ptr<CompleteColor> xyzColor;
    KeyState::FreshKeys keys_;
    bool copyHeld_ = false;
};

// The one pipette window, made (and opened, not shown) on first use.
class wndPipette* wndPipette();
