#pragma once
// The colour swatch of the pipettes (cvGetColor): a 78 by 78 picture with
// rounded corners, filled with the sampled colour under a black outline.
// Before the first colour it shows nothing.
#include "controls/platform/OffscreenCanvas.h"

#include <QColor>
#include <QWidget>

class PipetteSwatch : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit PipetteSwatch(QWidget* parent = nullptr);

    // Fills the swatch with c and shows it.
    void showColor(const QColor& c);
    bool hasColor() const { return hasColor_; }

    void Event_Open() override;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    QImage corners_;
    bool hasColor_ = false;
};
