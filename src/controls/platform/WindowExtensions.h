#pragma once
// Window transparency, the shared fade-out step of the start-up window and
// the about box, and centring a window on the main screen.
#include <functional>

class QWidget;

namespace WindowExtensions {

// Sets the window's opacity (1 opaque, 0 fully transparent).
void setAlpha(QWidget* window, float alpha);

// Tests watch every opacity given to a window; nullptr (or Platform::reset())
// removes the watcher.
void setAlphaObserver(std::function<void(QWidget*, float)> observer);

// One tick of a fade-out: while alphaW is above 0 it drops by 0.05 and the
// window gets the new opacity, and the result is false; once alphaW has
// reached 0 (or less) nothing is changed and the result is true: the fade is over.
bool fadeStep(QWidget* window, double& alphaW);

// Moves the window so that it stands centred, at its present size, on the main
// screen (through the screen-size seam).
void centreOnScreen(QWidget* window);

} // namespace WindowExtensions
