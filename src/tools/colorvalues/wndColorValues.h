#pragma once
// The colour-values tool window: on the left the collection chooser, the
// painted colour list with its own scroll bar, the search field and the fan
// toggle; on the right the selected colour's La*b*, HLC, display RGB, Zelvo
// and light reflectance value, and its CMYK on coated, uncoated and newsprint
// paper, each with a swatch and a full-screen button; at the bottom the
// clipboard sample and the PDF report.
#include "controls/platform/ToolWindow.h"
#include "engine/EasyColor.h"
#include "engine/Seam.h"

#include <QColor>
#include <QStringList>
#include <array>

class ColourListGroup;
class FanLink;
class FrameBox;
class GUIButton;
class QComboBox;
class QLabel;
class QTimer;
class RegisteredListBox;
class SearchField;
class VerticalScroll;
class colorSampleCanvas;

class wndColorValues : public ToolWindow {
    Q_OBJECT
public:
    wndColorValues();

    // --- properties ---
    int ActiveFullScreen = 0; // swatch shown full screen: 0 colour, 1 coated, 2 uncoated, 3 newsprint

    // --- controls ---
    QWidget* canvas = nullptr; // the window's client area (495 by 556)
    FrameBox* theSelector = nullptr;
    // The collection chooser, the list with its scroll bar, the search field
    // and the fan toggle; row i of the list is colour i of colours().
    ColourListGroup* colourList = nullptr;
    SearchField* srcColors = nullptr;
    RegisteredListBox* lstColors = nullptr;
    VerticalScroll* scrollColors = nullptr;
    QComboBox* pmSystems = nullptr;
    GUIButton* tFan = nullptr;
    std::array<FrameBox*, 4> gbValues{};
    std::array<QLabel*, 7> lblFieldValues{};
    std::array<colorSampleCanvas*, 4> theSample{};
    std::array<GUIButton*, 4> btnFullScreen{};
    GUIButton* btnPDF = nullptr;
    GUIButton* btnChip = nullptr;
    QTimer* tmrChip = nullptr;
    QLabel* lblColorCopied = nullptr;

    int copyMark() const { return CopyMark; }
    // The fan window is shown.
    bool fanOnAir() const;

    void Layout();
    void CreateControls();
    void Event_Open() override;
    void ShowFullScreen();

    // Chooses the colour system (when the popup offers it) and selects its
    // row (when the system has it): the colour handed over by another tool.
    void ShowColour(const QString& system, int row);

    // The report's texts (nine) and colours (four), as the window shows them.
    QStringList reportTexts() const;
    QList<QColor> reportColours() const;

    // Where the PDF button hands the report data: the colour-values report,
    // or a test's fake (reset with the other seams).
    static Seam<void(const QStringList& texts, const QList<QColor>& colours)> reportSink;

    // The fan window this window opened (shown or hidden), or nullptr.
    QWidget* fanWindow() const;

private slots:
    void colourList_SystemChanged(const QString& name, bool loaded);
    void lstColors_SelectedColor(const EasyColor& colour);
    void lstColors_Change();
    void lstColors_CellClickRegistered(int row, int column, int x, int y, bool* handled);
    void btnFullScreen_Action(int index);
    void btnPDF_Action();

private:
    void AddMenuHandlers();
    QImage BuildChip(int variant) const;
    QString selectedName() const;

    int CopyMark = 0;
    FanLink* myFan = nullptr; // docks the fan window centred at the left edge, closes it with the window
};

// The one colour-values window, built (and opened) when none is open. It does
// not show it: the caller does.
wndColorValues* wndColorValues();
