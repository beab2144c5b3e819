/*
 * Paints the busy indicator and keeps it out of focus and mouse handling, so clicks reach the
 * controls beneath it.
 */
#include "tools/harmonies/ProgressWheel.h"

#include <QPainter>
#include <cmath>

ProgressWheel::ProgressWheel(int index, QWidget* parent)
    : QWidget(parent)
    , Index(index)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressWheel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const double cx = width() / 2.0, cy = height() / 2.0;
    const double r = std::min(width(), height()) / 2.0 - 2.0;
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4.0;
        // The greys rise from 80 to 234 (80 + 7 × 22), so the dots lighten counter-clockwise from
        // the right-hand one.
        const int grey = 80 + i * 22;
        p.setBrush(QColor(grey, grey, grey));
        p.drawEllipse(QPointF(cx + r * std::cos(angle), cy - r * std::sin(angle)), 1.6, 1.6);
    }
}
