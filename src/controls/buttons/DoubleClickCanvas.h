#pragma once
// A canvas that recognises double clicks itself: two releases within the
// system's double-click interval and within 5 pixels of each other on each
// axis. Every press and release is still handed on; the double click comes in
// addition, raised just before the second release's MouseUp.
#include <QWidget>
#include <functional>

class DoubleClickCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DoubleClickCanvas(QWidget* parent = nullptr);

    // The owner's answer to a press, with the press point. True takes the
    // drags and the release of this press (and so MouseUp and DoubleClick);
    // false, or no handler, lets them go.
    std::function<bool(int x, int y)> MouseDown;

    // The canvas's own press and release handling.
    virtual bool Event_MouseDown(int x, int y);
    virtual void Event_MouseUp(int x, int y);

signals:
    void DoubleClick();
    void MouseUp(int x, int y);
    // A drag of a press that was taken.
    void MouseDrag(int x, int y);

protected:
    // Where the canvas raises its events. A subclass that handles one of them
    // itself overrides it; the owner then no longer sees that event.
    virtual bool RaiseMouseDown(int x, int y);
    virtual void RaiseMouseUp(int x, int y);
    virtual void RaiseDoubleClick();
    virtual void Event_MouseDrag(int x, int y);

    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int DoubleClickTime() const;
    static bool AreClicksClose(int x1, int y1, int x2, int y2);
    bool IsInside(int x, int y) const;

    int MouseUpX = 0;
    int MouseUpY = 0;
    qint64 MouseUpTime = 0;
    bool pendingFirstClick_ = false; // a release waits for its second click
    bool pressTaken_ = false;
};
