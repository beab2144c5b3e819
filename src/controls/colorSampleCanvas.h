#pragma once
// A colour swatch with rounded corners and a light outline: one colour, or two
// halves once a second colour is set, or a checkerboard for a colour that is
// not defined. Paints into a picture with a mask and shows it at once.
#include <QImage>
#include <QWidget>

class colorSampleCanvas : public QWidget {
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
    // Runs once; the first show calls it when the owner has not.
    void open();
    bool isOpen() const { return opened; }

    virtual void SetColor(const QColor& c);
    virtual void Lock();
    virtual void Unlock();
    virtual void Resize(int width, int height);
    virtual void DrawMe();
    virtual void SetUndefined();
    virtual void Reset();

    const QImage& picture() const { return shown; } // the picture with its mask as alpha

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    void build(bool notch);
    void present();

    QImage myPicture;
    QImage myMask;
    QImage shown;
    bool opened = false;
};
