#pragma once
// A small owner-drawn button with an oval or rounded face shaded in sixteen
// steps, an outline and a caption that is a short text or a glyph (a mask
// picture tinted in the caption colour of the state). Push button on release,
// or a toggle that flips on each press.
//
// The button "opens" on its first show (or when open() is called); owners set
// shapeForm, the glyphs and captions in a handler of Init.
#include "controls/platform/HearsMouseWhenDisabled.h"
#include "controls/platform/OffscreenCanvas.h"

#include <QImage>

class Graphics;

class roundButton : public OffscreenCanvas<HearsMouseWhenDisabled<QWidget>> {
    Q_OBJECT
public:
    explicit roundButton(QWidget* parent = nullptr);

    bool Toggles = false;
    bool isDown = false;
    QString upCaption;
    QString downCaption;
    QColor captionColor = Qt::black;
    int justifiedY = 0;
    QImage downMask; // glyph of state 2 (black where it shows)
    QImage upMask;   // glyph of every other state
    int shapeForm = 0; // 0 oval, 1 rounded rectangle (8 by 8 corners)

    // Opening (through open(), also done by the first show): makes the
    // pictures, raises Init and draws the first face.
    void Event_Open() override;

    virtual void DrawMe();
    virtual void Enable();
    virtual void Disable();
    virtual void Push();

    int State() const { return mState; }

signals:
    void Action();
    void Init();
    void MouseEnter();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void FillForm(Graphics& g, int x, int y, int w, int h);
    void DrawForm(Graphics& g, int x, int y, int w, int h);
    bool inside(int x, int y) const { return x > 0 && x < width() && y > 0 && y < height(); }
    void setStateRedraw(int s);

    QImage myPicture;
    QImage myMask;
    QImage captionPicture;
    int mState = 0;
    bool pressAccepted = false;
};
