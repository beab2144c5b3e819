#pragma once
// An owner-drawn control: it draws into its own picture (ARGB32 premultiplied,
// the alpha is its mask), shows that picture when painted, and opens once.
//
// One rule for opening: Event_Open runs once, either when the owner calls
// open() (to configure the control while hidden) or at the first show, before
// the widget's own show handling, so that the first paint already finds the
// picture.
//
// What changes often and costs little (a marker, a cursor, a glyph over the
// picture) is drawn in paintOverlay, over the picture, at every paint; the
// picture itself is redrawn only when what it shows changes.
//
//   class wheelCanvas : public OffscreenCanvas<> {
//       void Event_Open() override { makeCanvas(); drawWheel(); }
//       void drawWheel() { Graphics g(canvas()); ...; present(); }
//       void paintOverlay(QPainter& p) override { p.drawEllipse(marker); }
//   };
#include "controls/platform/OpensOnFirstShow.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

template <class Base = QWidget>
class OffscreenCanvas : public OpensOnFirstShow<Base> {
public:
    using OpensOnFirstShow<Base>::OpensOnFirstShow;

    // What the control shows, with its mask as alpha.
    const QImage& picture() const { return canvas_; }

    void Event_Open() override {}

protected:
    // The picture to draw into; makeCanvas gives it a new size, transparent.
    QImage& canvas() { return canvas_; }
    void makeCanvas(int width, int height)
    {
        canvas_ = QImage(qMax(width, 0), qMax(height, 0), QImage::Format_ARGB32_Premultiplied);
        canvas_.fill(Qt::transparent);
    }
    void makeCanvas() { makeCanvas(this->width(), this->height()); }
    void setCanvas(const QImage& image) { canvas_ = image; }

    // Shows the picture as it is now.
    void present() { this->update(); }

    // Drawn over the picture at every paint; nothing by default.
    virtual void paintOverlay(QPainter&) {}

    // With true, a paint first clears the control's area to transparent, so
    // that the picture's transparent parts show nothing of what lies behind.
    void setClearsBehind(bool clears) { clearsBehind_ = clears; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        if (!canvas_.isNull()) {
            if (clearsBehind_) {
                p.setCompositionMode(QPainter::CompositionMode_Source);
                p.fillRect(this->rect(), Qt::transparent);
                p.setCompositionMode(QPainter::CompositionMode_SourceOver);
            }
            p.drawImage(0, 0, canvas_);
        }
        paintOverlay(p);
    }

private:
    QImage canvas_;
    bool clearsBehind_ = false;
};
