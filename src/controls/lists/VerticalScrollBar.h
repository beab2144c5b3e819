#pragma once
// The program's own vertical scroll bar, 16 pixels wide, with both arrow
// buttons together at its bottom and an accelerating auto-repeat. It stands at
// the right of an owner-drawn colour list; the owner keeps the list's first
// visible row equal to Value. When Maximum falls so low that a bar makes no
// sense, it hides itself (IDontMakeSense) and shows itself again (IMakeSense).
//
// The bar opens on its first show: it reports its value and raises Open.
// Value always stays within 0 .. max(Maximum, 0); a Maximum or PageStep of 0
// gives a knob at the start of the track and a full-size knob respectively.
#include "controls/platform/OffscreenCanvas.h"

#include <QColor>
#include <QTimer>

class VerticalScroll;

// The repeat timer of a held arrow or track press.
class ScrollTimer : public QTimer {
    Q_OBJECT
public:
    explicit ScrollTimer(VerticalScroll* owner);
    VerticalScroll* Owner;

private slots:
    void Event_Action();
};

class VerticalScroll : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit VerticalScroll(QWidget* parent = nullptr);

    QColor KnobColor = QColor(0, 0, 0);
    QColor ArrowsUp = QColor(0xAA, 0xAA, 0xAA);
    QColor ArrowsDown = QColor(0xFE, 0xFE, 0xFE);
    bool LiveRefresh = true;
    int PageStep = 0; // rows per page; a plain field
    ScrollTimer* tmrScroll = nullptr;

    // The repeat periods: the wait after the press, the single steps, the triple steps.
    int periodFirst = 500;
    int periodRepeat = 20;
    int periodFast = 5;

    int Value() const { return xValue; }
    void setValue(int value);
    int Maximum() const { return mMaximum; }
    void setMaximum(int value);

    // Replaces Maximum and PageStep unless -1; no visibility test, no event.
    void Reset(int newMaximum, int newPageStep);
    void DrawMe();
    void NextFrame();
    // Opens the bar (also done by its first show): reports its value and raises Open.
    void Event_Open() override;

    // The bar's state, for its owner's tests.
    int knobSize() const { return KnobSize; }
    int knobTop() const { return ScrollY; }
    int knobAccelerationNow() const { return knobAcceleration; }
    int pressedCell() const { return blobState; }
    bool pageRunEnded() const { return tmrEnd; }
    int MouseArea(int x, int y);
    // Not hidden on purpose (a bar whose window is not shown yet counts as shown).
    bool barShown() const;

signals:
    void ValueChanged(int value);
    void Open();
    void IDontMakeSense();
    void IMakeSense();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void GetKnobSize();
    void GetDragPosition();
    void DrawBlobs(QImage& pic);
    void DrawKnob(QImage& pic);
    int knobPlace() const;
    void moveKnobTo(int y);
    QColor lighten(int add) const;
    int track() const { return height() - 37 - KnobSize; }
    int clampValue(int v) const;

    int blobState = -1;
    int mMaximum = 0;
    int dragPosition = 0;
    bool isDragging = false;
    int knobAcceleration = 1;
    int xValue = 0;
    int prevY = 0;
    int scrollDir = 0;
    int ScrollY = 0;
    bool tmrEnd = false;
    int tmrY = 0;
    int KnobSize = 18;
    int knobTimer = 0;
    int phase = 0; // 0 waiting for the first repeat, 1 single steps, 2 fast steps
    int pressArea = -1;
};
