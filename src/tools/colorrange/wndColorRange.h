#pragma once
// The colour-range tool window "Farbauswahl": the user chooses a colour
// system and narrows it with three range sliders (hue 0..360, reversed to the
// wrap-around range by a double click; lightness 0..100; chroma 0..135); the
// list below shows the colours inside all three, live while a knob moves,
// sorted by the clicked heading. A double click (or Return) on a listed colour
// opens it in the colour-values window; the button saves the colours in range
// as the colour-range PDF report.
#include "controls/platform/ToolWindow.h"
#include "engine/ColorValue.h"
#include "engine/Seam.h"
#include "tools/colorrange/RangeFilter.h"

#include <QList>
#include <QStringList>
#include <array>
#include <vector>

class FrameBox;
class GUIButton;
class HLCDoubleSlider;
class ListBarLink;
class QComboBox;
class QLabel;
class RangeListModel;
class RangeListView;
class VerticalScroll;

class wndColorRange : public ToolWindow {
    Q_OBJECT
public:
    wndColorRange();

    // --- state ---
    // The chosen colour system, its numbers worked out once per load.
    RangeFilter::RangedSystem RangedSystem;
    // The bounds the sliders report (index 0 hue, 1 lightness, 2 chroma) and the hue flip.
    const RangeFilter::Bounds& ranges() const { return ranges_; }
    // The system the list and the report are of (the popup may name one that could not be read).
    QString systemName() const { return systemName_; }
    // Upper bound of RangedSystem: the highest colour index (−1 without colours).
    int xCount() const { return RangedSystem.upperBound(); }

    // --- controls ---
    QWidget* canvas = nullptr; // the client area, 410 by 524
    GUIButton* btnPDF = nullptr;
    FrameBox* gbSelectors = nullptr;
    FrameBox* fraResults = nullptr;
    std::array<QLabel*, 6> lblV{};      // lblV(2k) lower, lblV(2k+1) upper bound of slider k
    std::array<QLabel*, 3> lblRanges{}; // the sliders' captions
    QComboBox* pmSystems = nullptr;
    std::array<HLCDoubleSlider*, 3> HLCSliders{};
    RangeListView* lstRange = nullptr;
    RangeListModel* rangeModel = nullptr;
    VerticalScroll* scrollRange = nullptr;

    void Event_Open() override;

    // Where the PDF button hands the report: the colour-range report, or a
    // test's fake (every seam reset removes it). system, the three range texts
    // "lo..hi" (a reversed hue range "hi..lo"), one row "H   L   C:R   G   B:name"
    // and one colour per colour in range, in system order.
    static Seam<void(const QString& system, const QString& hueRange, const QString& lightRange,
                     const QString& chromaRange, const QStringList& rows, const QList<ColorValue>& colours)>
        reportSink;

private slots:
    void btnPDF_Action();
    void pmSystems_Change();
    void HLCSliders_SoftChanged(int index, int lower, int middle, int upper);
    void HLCSliders_Reversed(int index, bool reversed);
    void lstRange_Change();
    void lstRange_RowChosen(int row);

private:
    void Layout();
    void CreateControls();
    // Filters the system into the list with the current bounds; nothing is
    // done when neither the system nor the bounds changed since the last time.
    void RangeColors();

    RangeFilter::Bounds ranges_;
    QString systemName_;
    std::vector<int> kept_;             // the last filtering's system indexes
    bool listIsCurrent_ = false;        // the list shows RangedSystem filtered with listedRanges_
    RangeFilter::Bounds listedRanges_;
    ListBarLink* listBar_ = nullptr;    // list and scroll bar following each other
};

// The one colour-range window, built (and opened) when none is open. It does
// not show it: the caller does.
wndColorRange* wndColorRange();
