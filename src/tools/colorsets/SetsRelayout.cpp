/*
 * Keeps the colour-sets window's controls placed for its client size and modes. It records the
 * state it last laid out and compares it with a fresh snapshot from now(), so resize events or
 * mode changes that leave that state as it was do nothing. A width change made by resizeForModes
 * sets ownResize_, so clientResized ignores it and the immediate relayout handles it instead.
 * Outside sizes take the debounced path through the timer.
 */
#include "tools/colorsets/SetsRelayout.h"

#include "controls/lists/ColourListGroup.h"
#include "controls/platform/Platform.h"
#include "controls/plates/FrameBox.h"
#include "tools/colorsets/SetsControls.h"
#include "tools/colorsets/SetsGeometry.h"

#include <QLayout>
#include <QMainWindow>
#include <QTimer>
#include <algorithm>

SetsRelayout::SetsRelayout(QMainWindow* window, SetsControls& controls, const bool& editMode, const bool& fullList,
                           std::function<void()> render)
    : QObject(window),
      timer(new QTimer(this)),
      window_(window),
      controls_(controls),
      editMode_(editMode),
      fullList_(fullList),
      render_(std::move(render))
{
    timer->setObjectName(QStringLiteral("tmrRelayout"));
    // Each restart in clientResized pushes the full relayout back by 150 ms, so it runs once the
    // size has stayed put.
    timer->setSingleShot(true);
    timer->setInterval(150);
    connect(timer, &QTimer::timeout, this, &SetsRelayout::relayout);
}

int SetsRelayout::screenWidth()
{
    return Platform::screenSize().width();
}

SetsRelayout::LaidOut SetsRelayout::now() const
{
    return {controls_.canvas->size(), editMode_, fullList_};
}

int SetsRelayout::minimumClientWidth() const
{
    return SetsGeometry::minimumWidth(editMode_, fullList_, screenWidth());
}

void SetsRelayout::resizeForModes(int width)
{
    controls_.canvas->setMinimumWidth(minimumClientWidth());
    // The upper bound is never below the minimum, which std::clamp requires; a width beyond the
    // screen is cut down to the screen width.
    const int w = std::clamp(width, minimumClientWidth(), std::max(minimumClientWidth(), screenWidth()));
    if (!window_->isMaximized() && !window_->isFullScreen()) {
        // The window's own minimum follows the client's new one before the resize.
        ownResize_ = true;
        QLayout* l = window_->layout();
        l->invalidate();
        l->activate();
        window_->resize(w, window_->height());
        l->activate();
        ownResize_ = false;
    }
    // A maximised or screen-wide window keeps its size and no resize follows:
    // the new modes are laid out all the same.
    if (started_ && !(laidOut_ == now()))
        relayout();
}

void SetsRelayout::clientResized()
{
    // The first recorded size is -1 by -1, so no real client matches it before the first relayout.
    if (!started_ || ownResize_ || laidOut_ == now())
        return;
    controls_.showFrames(false, editMode_);
    controls_.placeControls(SetsGeometry::layout(controls_.canvas->size(), editMode_, fullList_), fullList_);
    timer->start();
}

void SetsRelayout::relayout()
{
    // Stopping the timer keeps a pending debounced call from repeating a relayout that was made
    // directly.
    timer->stop();
    laidOut_ = now();
    controls_.placeControls(SetsGeometry::layout(laidOut_.size, editMode_, fullList_), fullList_);
    if (render_)
        render_();
    // The frames are redrawn after the render and shown again last, undoing the hiding done in
    // clientResized.
    for (FrameBox* f : {controls_.gbCommands, controls_.gbTheMood, controls_.theSelector})
        f->UpdateMe();
    controls_.picker->ResetBar();
    controls_.showFrames(true, editMode_);
}
