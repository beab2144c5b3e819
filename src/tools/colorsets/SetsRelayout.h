#pragma once
// The colour-sets window laid out again after every change of its client's
// size and of its two modes (edit mode and the name list). A change of width
// that the window makes itself is laid out at once; a size change from
// outside (a drag, maximising) moves the controls at once while the frames
// hide and the old picture stretches, and the timer then lays out and renders
// once, when the size has stayed put.
#include <QObject>
#include <QSize>
#include <functional>

class QMainWindow;
class QTimer;
class SetsControls;

class SetsRelayout : public QObject {
    Q_OBJECT
public:
    // The modes are read where the window keeps them; render draws what a
    // full relayout shows beyond the placed controls.
    SetsRelayout(QMainWindow* window, SetsControls& controls, const bool& editMode, const bool& fullList,
                 std::function<void()> render);

    QTimer* const timer;

    // Relayouts follow size changes from now on (the window has opened).
    void start() { started_ = true; }
    // The smallest client width for the modes, never beyond the screen's width.
    int minimumClientWidth() const;
    // After a change of the modes: the client's minimum follows, and the client
    // becomes that wide, held inside its minimum and the screen. It is laid out
    // at once, also when a maximised window keeps its width.
    void resizeForModes(int width);
    // The client's size changed.
    void clientResized();
    // Places the controls for the client's size and the modes, and renders.
    void relayout();

private:
    struct LaidOut {
        QSize size;
        bool editMode = false;
        bool fullList = false;
        bool operator==(const LaidOut&) const = default;
    };
    LaidOut now() const;
    static int screenWidth();

    QMainWindow* window_;
    SetsControls& controls_;
    const bool& editMode_;
    const bool& fullList_;
    std::function<void()> render_;
    LaidOut laidOut_{QSize(-1, -1), false, false};
    bool started_ = false;
    bool ownResize_ = false; // the window sets its own width: it lays out itself
};
