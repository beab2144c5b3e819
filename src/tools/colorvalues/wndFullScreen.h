#pragma once
// One colour as a large plain swatch. A button switches between filling the
// main screen's available area and a 420 by 390 window; Escape closes it from
// whichever window of the program has the focus. While it is open,
// AppRelated::FullscreenOnAir is true and the colour-values window passes every
// new colour on to it.
#include "controls/platform/ToolWindow.h"

#include <QColor>
#include <QWidget>

class GUIButton;

class wndFullScreen : public ToolWindowOf<QWidget> {
    Q_OBJECT
public:
    wndFullScreen();
    ~wndFullScreen() override;

    // False while the window has a size of its own, true while it fills the
    // available area of the main screen.
    bool State = false;
    GUIButton* btnBigSmall = nullptr;

    // The swatch colour (the window's own background).
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& colour);

    void Event_Open() override;

public slots:
    void btnBigSmall_Action();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void Event_Close() override;

private:
    QColor backColor_ = Qt::white;
};

// The one full-screen window; built when none is open. It does not show it.
wndFullScreen* wndFullScreen();
