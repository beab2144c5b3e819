#pragma once
// The pipette's magnifier: a 78 by 78 canvas showing the 13 by 13 screen
// pixels around the pointer six times enlarged under a faint grid, with the
// centred sampling square of 1 to 11 pixels marked. It samples only when its
// owner calls Update (from a polling timer) or SetAverage, and reports the
// square's mean colour through ColorChanged whenever it differs from the one
// reported last (white at first, so a first white sample reports nothing).
#include "controls/platform/OffscreenCanvas.h"

#include <QColor>
#include <QImage>
#include <QWidget>

class Graphics;

class cvSPipette : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit cvSPipette(QWidget* parent = nullptr);

    // b false: samples (may raise ColorChanged), then redraws from the sample.
    // b true: no sample, no event; shows the checkerboard. Where the screen
    // cannot be read, b false acts as b true.
    void Update(bool b);
    // Sets the sampling size (odd, 1 to 11), then samples and redraws.
    void SetAverage(int n);

    int sampleSize() const { return pSize; }
    QColor lastColor() const { return oldColor; }
    const QImage& lastSample() const { return pScr; }

    void Event_Open() override;

signals:
    void ColorChanged(const QColor& c);
    void MouseEnter();
    void MouseExit();

protected:
    void DrawMe(bool b);
    void Grid(QImage& target);
    bool GetTheScreen(); // false when the screen cannot be read
    void DrawShooter(Graphics& g);
    void DrawCheckers(Graphics& g);

    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

    int pSize = 1; // never 0: the average divides by pSize * pSize
    QImage pGrid;  // the grid lines, black at 34/255, built once
    QImage pScr;   // the last 13 by 13 sample
    QColor oldColor = Qt::white;

private:
    void finish(); // outline, corners, show
    QImage corners_; // opaque inside the rounded outline, transparent in the corners
    // What the picture shows now, so that an unchanged sample is not drawn again.
    enum class Shown { Nothing, Sample, Checkers };
    Shown shown_ = Shown::Nothing;
    QImage shownSample_;
    int shownSize_ = 0;
};
