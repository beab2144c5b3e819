#pragma once
// The part that the pipette window and the pipette sheet share: the frames
// "Farbe" and "Einstellungen", the swatch with its red, green and blue
// numbers, the magnifier, its size slider and size label, at the same pixels
// in both windows. It keeps the swatch and the numbers on the magnifier's
// colour and the magnifier on the slider's size, and knows whether the
// pointer rests over the magnifier.
#include <QColor>
#include <QObject>
#include <array>

class FrameBox;
class PipetteSwatch;
class QLabel;
class QWidget;
class cvSPipette;
class vSlider;

class PipetteParts : public QObject {
    Q_OBJECT
public:
    // Makes the controls on `parent` in the windows' order; `numberColours`
    // are the text colours of the red, green and blue numbers.
    PipetteParts(QWidget* parent, const std::array<QColor, 3>& numberColours);

    FrameBox* gbColor = nullptr;
    std::array<QLabel*, 3> lblRGBs{};
    PipetteSwatch* cvGetColor = nullptr;
    FrameBox* gbSettings = nullptr;
    cvSPipette* cvGrid = nullptr;
    vSlider* sldAverage = nullptr;
    QLabel* lblSize = nullptr;

    bool tmpState = false; // the pointer rests over the magnifier

    // Opens the swatch, the magnifier and the slider, in this order.
    void openControls();
    // The red, green and blue that the numbers show.
    std::array<int, 3> shownRGB() const;

private slots:
    void cvGrid_ColorChanged(const QColor& c);
    void cvGrid_MouseEnter();
    void cvGrid_MouseExit();
    void sldAverage_ValueChanged(int n);
};
