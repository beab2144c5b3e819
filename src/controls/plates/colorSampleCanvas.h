#pragma once
// A colour swatch with rounded corners and a light outline: one colour, or two
// halves once a second colour is set, or a checkerboard for a colour that is
// not defined. Paints into a picture with a mask and shows it at once.
#include "controls/platform/OffscreenCanvas.h"

#include <QImage>

class colorSampleCanvas : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit colorSampleCanvas(QWidget* parent = nullptr);

    bool isLocked = false;
    QColor firstColor = Qt::black;
    QColor secondColor = Qt::black;
    bool secondInited = false;
    QImage selectorIcon;
    bool isSingle = true;

    // Opening: builds the picture, resets both colours and flags, paints black.
    // Runs once, through open(); the first show calls it when the owner has not.
    void Event_Open() override;

    virtual void SetColor(const QColor& c);
    virtual void Lock();
    virtual void Unlock();
    virtual void Resize(int width, int height);
    virtual void DrawMe();
    virtual void SetUndefined();
    virtual void Reset();


private:
    void build(bool notch);
    // Shows myPicture through myMask.
    void presentMasked();

    QImage myPicture;
    QImage myMask;
};
