#pragma once
// One strip of the colour fan: a rounded bar of chips that turns about the
// fan's pivot. Its strip is rendered turned for each of its four fold states
// in advance, so that an animation step only copies pictures.
#include "controls/pictures/FanShape.h"
#include "data/ColorRange.h"

#include <QImage>
#include <QPainter>
#include <array>

namespace FanSelector {

class Petal {
public:
    // Petal 18 * i of a fan control of that size. The fan's tables and hit
    // masks must be built (FanSelector::Init).
    Petal(int orientation, int width, int height);

    // Gives the petal its strip and renders the strip and fold pictures.
    void UpdateFolds(const ColorRange& range);
    // The fold state 0 to 3 to move to.
    void SetDestination(int state);
    // One animation step: moves one fold state towards the destination and
    // draws that state's fold picture into fan and its hit mask into hit.
    void DrawTo(QPainter& fan, QPainter& hit);
    // The chip to mark (on the resting state's picture); -1 for none.
    void SetSelection(int index);

    std::array<QImage, 5> fFolds;  // fold pictures of states 0 to 3 (index 4 stays empty)
    std::array<QImage, 5> mFolds;  // hit masks of states 0 to 3, shared with the module
    std::array<double, 5> fX{};    // left edge of the fold picture per state
    std::array<double, 5> fY{};    // top edge of the fold picture per state
    int fCurrent = 4;              // state shown; 4: none yet
    int fDestination = 4;
    bool isDrawed = false;         // the last DrawTo found the petal at its destination
    QImage myPetal;                // the flat strip picture, with its rounded mask as alpha
    int fOrientation = 0;
    double w = 0;
    double h = 0;
    double yw = 0;
    double mx = 0;
    double my = 0;
    int fIndex = 0;
    int fIndex4 = 0;
    int fSelection = -1;
    QImage mySelection;            // myPetal with the selection frame
    QImage noSelection;            // the state-3 fold picture without a frame

    int Count() const { return fRange - 2; } // the strip's highest chip index

private:
    void BuildFolds();
    void BuildPosition(int state, int angle, int length, int breadth, double diagonal);
    void BuildMainPicture(const ColorRange& range);
    void UpdateSelection();
    void BuildSelection();
    // Draws the picture turned by the state's angle about the fold square's
    // centre into the fold picture, then limits it to the state's fold mask.
    void drawTurned(QImage& fold, const QImage& picture, int state) const;

    std::array<QImage, 4> xMasks; // the fold masks of states 0 to 3
    double fSize = 0;
    int fRange = 1;
    int fWidth = 0;
    int fHeight = 0;
    int fDelta = 0;
};

} // namespace FanSelector
