/*
 * Sets a window's opacity and reports each value to a test watcher held in a Seam, steps fade-outs
 * down by 0.05, and centres windows through the Platform screen-size seam.
 */
#include "controls/platform/WindowExtensions.h"

#include "controls/platform/Platform.h"
#include "engine/Seam.h"

#include <QWidget>

namespace WindowExtensions {

namespace {
Seam<void(QWidget*, float)> observer;
} // namespace

void setAlpha(QWidget* window, float alpha)
{
    if (!window)
        return;
    window->setWindowOpacity(alpha);
    if (observer)
        observer(window, alpha);
}

void setAlphaObserver(std::function<void(QWidget*, float)> f)
{
    observer.set(std::move(f));
}

bool fadeStep(QWidget* window, double& alphaW)
{
    if (alphaW > 0) {
        alphaW -= 0.05;
        setAlpha(window, static_cast<float>(alphaW));
        return false;
    }
    return true;
}

void centreOnScreen(QWidget* window)
{
    if (!window)
        return;
    const QSize screen = Platform::screenSize();
    // A window larger than the screen gets a negative position: a 2000-wide window on a 1920-wide
    // screen lands at x -40.
    window->move((screen.width() - window->width()) / 2, (screen.height() - window->height()) / 2);
}

} // namespace WindowExtensions
