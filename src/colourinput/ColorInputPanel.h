#pragma once
// The colour input panel that the nearest-colour and harmonies windows embed
// (240 wide, placed by its owner): one current colour shown in four value
// groups (RGB, HLC, La*b*, CMYK), a swatch and the sample frame's title; set by
// typing, by a row of the loaded colour system's list (chosen, searched, or
// selected by the fan window), or by the owner through SetUserColor. It never
// calls its owner: every change is told through its signals.
//
// The panel opens once (open(), or its first show): it then takes its start
// colour and raises its first ColorChanged, so owners connect first.
#include "controls/lists/ColourListGroup.h"
#include "controls/platform/OpensOnFirstShow.h"
#include "engine/CompleteColor.h"
#include "engine/EasyColor.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class ClipboardChip;
class DoubleEditField;
class FrameBox;
class GUIButton;
class Graphics;
class QComboBox;
class QLabel;
class QTimer;
class RegisteredListBox;
class SearchField;
class VerticalScroll;
class wndSelfPipette;
class colorSampleCanvas;

class ColorInputPanel : public OpensOnFirstShow<QWidget> {
    Q_OBJECT
public:
    explicit ColorInputPanel(QWidget* parent = nullptr);
    ~ColorInputPanel() override;

    // Value groups: the index byPass takes while the group is edited.
    enum Group { RGB = 0, HLC = 1, Lab = 2, CMYK = 3 };

    // --- operations for owners ------------------------------------------
    // "RGB" (red, green, blue 0..255), "HLC", "La*b*" (L*, a*, b*) or "CMYK"
    // (all four values); the focus goes to the group's first field.
    void SetUserColor(const QString& space, double v1, double v2, double v3, double v4);
    // A colour from a harmony: its La*b*; the focus goes to the L* field.
    void SetUserColor(const EasyColor& colour);
    // The shown name of the chosen colour system.
    QString CLFName() const;
    // Releases the fan toggle (with its events) while the fan window is shown.
    void UnpressFan();
    // Fills the colour-system popup without loading anything, then selects the
    // entry start (held inside the list), which loads that system.
    void FillSystems(const QStringList& names, int start);

    // --- state owners read -----------------------------------------------
    QString SystemName() const { return mSystemName; }
    const SystemColours& SysColors() const { return colours_->colours(); }
    bool fanOnAir() const { return colours_->fanOnAir(); }
    // The fan window clears it when the user closes the window.
    void setFanOnAir(bool on) { colours_->setFanOnAir(on); }
    // The colour-system popup, list, scroll bar, search field and fan toggle.
    ColourListGroup* colourList() const { return colours_; }
    int CopyMark = 0; // format of the clipboard sample, 0..5

    // The current colour (the object ColorChanged passes) and the edited group (-1: none).
    const CompleteColor& theColor() const { return *mColor; }
    int byPass() const { return mByPass; }

    // --- the controls, by their names --------------------------------------
    FrameBox* gbSample() const { return gbSample_; }
    colorSampleCanvas* theSample() const { return theSample_; }
    QLabel* lblColorCopied() const { return lblColorCopied_; }
    GUIButton* tChip() const { return tChip_; }
    QLabel* lblEqs(int i) const { return lblEqs_[size_t(i)]; }
    FrameBox* gbColorSystem() const { return gbColorSystem_; }
    QComboBox* pmSystems() const { return colours_->pmSystems; }
    RegisteredListBox* lstColors() const { return colours_->lstColors; }
    SearchField* srcColors() const { return colours_->srcColors; }
    GUIButton* tFan() const { return colours_->tFan; }
    VerticalScroll* scrollColors() const { return colours_->scrollColors; }
    FrameBox* gbRGBHLCLab() const { return gbRGBHLCLab_; }
    QLabel* lblValues(int i) const { return lblValues_[size_t(i)]; }
    DoubleEditField* efRGB(int i) const { return efRGB_[size_t(i)]; }
    DoubleEditField* efHLC(int i) const { return efHLC_[size_t(i)]; }
    DoubleEditField* efLab(int i) const { return efLab_[size_t(i)]; }
    DoubleEditField* efCMYK(int i) const { return efCMYK_[size_t(i)]; }
    GUIButton* tPipette() const { return tPipette_; }
    // Opens the pipette sheet over `owner` (the panel's window, on its
    // ShowPipette): the sheet's colour comes to this panel.
    void OpenPipetteSheet(QWidget* owner);
    // The sheet opened last, while it is open.
    wndSelfPipette* pipetteSheet() const;
    QTimer* tmrChip() const;

    void Event_Open() override;

signals:
    // After every change of the colour: the panel's own colour and its display name.
    void ColorChanged(CompleteColor& colour, const QString& name);
    // A system was loaded (loaded true), or SystemName changed without a load.
    void SystemChanged(const QString& name, bool loaded);
    void ShowPipette();
    void NameChanged(const QString& name);
    // The fan toggle: show (true) or hide the fan window for these colours.
    void ShowFan(const SystemColours& colours, const QString& name, bool show);
    // A system with a fan was loaded while the fan window is shown.
    void FanChanged(const SystemColours& colours, const QString& name);
    // After every load: whether the loaded system has a fan.
    void FanAvailable(bool available);

protected:
    // Rewrites every group but the edited one, names the colour and raises
    // ColorChanged (true) or NameChanged (false).
    void UpdateFields(bool raiseColorChanged);
    // The clipboard sample of the current colour in a format.
    QImage BuildSample(int format) const;

    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    void placeControls();
    void BoldValuesDescription(int group);
    void setEqsShown(bool shown);
    bool eqsShown() const;
    QString composeName() const;
    void writeGroup(int group);
    DoubleEditField* firstFieldOf(int group) const;
    void forEachField(int group, const std::function<void(DoubleEditField*)>& f) const;
    void focusGroup(int group);

    // Handlers.
    void chip_NoteShowing();
    void pmSystems_GotFocus();
    void colours_Loaded(const QString& name);
    void lstColors_GotFocus();
    void lstColors_Change(int row);
    void ef_Open(int group, int index);
    void ef_GotFocus(int group);
    void ef_TextChange(int group);
    void tPipette_Action();

    // Controls, in the order they are made.
    FrameBox* gbSample_ = nullptr;
    colorSampleCanvas* theSample_ = nullptr;
    QLabel* lblColorCopied_ = nullptr;
    GUIButton* tChip_ = nullptr;
    std::array<QLabel*, 2> lblEqs_{};
    FrameBox* gbColorSystem_ = nullptr;
    ColourListGroup* colours_ = nullptr;
    FrameBox* gbRGBHLCLab_ = nullptr;
    std::array<QLabel*, 4> lblValues_{};
    std::array<DoubleEditField*, 4> efCMYK_{};
    GUIButton* tPipette_ = nullptr;
    QPointer<wndSelfPipette> pipetteSheet_;
    std::array<DoubleEditField*, 3> efLab_{};
    std::array<DoubleEditField*, 3> efHLC_{};
    std::array<DoubleEditField*, 3> efRGB_{};
    ClipboardChip* chip_ = nullptr;

    // State.
    std::unique_ptr<CompleteColor> mColor; // theColor
    int mByPass = -1;
    QString mSystemName;
    std::array<bool, 4> wasBold_{}; // a caption that has once been bold
};
