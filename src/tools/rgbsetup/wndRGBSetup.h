#pragma once
// The window "RGB Einstellungen": the display RGB working space that every
// La*b* to RGB conversion uses. Gamma (slider, field and four marks, or the
// sRGB curve), white point (five illuminants for the chosen observer, or the
// user's own) and primaries (nine presets, or the user's own). "OK" checks,
// stores and applies the choice; "Vorgabe (sRGB)" shows and applies the
// default; "Abbruch" and the close box put back what was in force when the
// window opened.
#include "controls/platform/ToolWindow.h"
#include "tools/rgbsetup/RGBSetupProfile.h"

#include <QImage>
#include <QLabel>
#include <array>

class DoubleEditField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class hSlider;
class roundButton;

// A gamma mark under the slider: reports presses and the pointer entering and leaving.
class GammaValueLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void MouseDown();
    void MouseEnter();
    void MouseExit();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

class wndRGBSetup : public ToolWindow {
    Q_OBJECT
public:
    wndRGBSetup();
    ~wndRGBSetup() override;

    void Event_Open() override;

    // --- controls, as the layout makes them ---
    QWidget* canvas = nullptr;
    QGroupBox* gbGamma = nullptr;
    QCheckBox* chkSRGBGamma = nullptr;
    std::array<GammaValueLabel*, 4> lblGammaVal{};
    hSlider* sldGamma = nullptr;
    roundButton* btnHelpGamma = nullptr;
    DoubleEditField* efGamma = nullptr;
    QGroupBox* gbWhitepoint = nullptr;
    std::array<QLabel*, 9> lblIndicators{};
    std::array<QRadioButton*, 2> rbObserver{};
    std::array<DoubleEditField*, 2> efWhite{};
    QComboBox* pmWhite = nullptr;
    QGroupBox* gbPhosphors = nullptr;
    std::array<DoubleEditField*, 6> efPhosphors{};
    QComboBox* pmPhosphors = nullptr;
    QPushButton* btnBack = nullptr;
    QPushButton* btnDefault = nullptr;
    QPushButton* btnCancel = nullptr;
    roundButton* btnHelpSRGB = nullptr;

    // The working space as the controls hold it now.
    RGBSetupProfile::Choice currentChoice() const;

protected:
    bool fromEdFld = false; // the gamma field is moving the slider

    // Sets the controls from crtProfile and crtProfileIndexes.
    void PopulateCurrentProfile();
    // Replaces crtProfile and crtProfileIndexes by the texts of the controls.
    void SetTheNewProfile();

    void Event_Close() override;
    void keyPressEvent(QKeyEvent* e) override;

private slots:
    void chkSRGBGamma_Action();
    void lblGammaVal_MouseDown(int index);
    void lblGammaVal_MouseExit(int index);
    void lblGammaVal_MouseEnter(int index);
    void sldGamma_Action(int value);
    void sldGamma_ValueChanged(int value);
    void sldGamma_Initialize();
    void btnHelpGamma_Init();
    void btnHelpGamma_Action();
    void efGamma_Open();
    void efGamma_TextChange();
    void rbObserver_Action(int index);
    void efWhite_Open(int index);
    void pmWhite_Open();
    void pmWhite_Change();
    void efPhosphors_Open(int index);
    void pmPhosphors_Open();
    void pmPhosphors_Change();
    void btnBack_Action();
    void btnDefault_Action();
    void btnCancel_Action();
    void btnHelpSRGB_Init();
    void btnHelpSRGB_Action();

private:
    void Layout();
    void CreateControls();
    void openControls();
    void setTabOrder();
    void showMessage(const QString& message, const QString& title);

    // What was in force when the window opened; "Abbruch" and the close box put it back.
    QString oldProfile;
    QString oldProfileIndexes;
    int oldObserver = 0;
    // "OK" has taken the choice: closing keeps it.
    bool accepted = false;
};

// The one RGB set-up window, made and opened when none is open.
class wndRGBSetup* wndRGBSetup();
