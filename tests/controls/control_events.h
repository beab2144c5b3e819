#pragma once
// Small helpers for the control tests: mouse events sent straight to a widget
// (as the window system would deliver them) and pixel probes.
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

namespace ctltest {

inline void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}
inline void press(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, p, b, b);
}
inline void drag(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, p, Qt::NoButton, b);
}
inline void release(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, p, b, Qt::NoButton);
}
// A left-button press, drag or release at (x, y): the button is held for all
// but the release.
inline void sendMouse(QWidget* w, QEvent::Type type, int x, int y)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    mouse(w, type, QPoint(x, y), Qt::LeftButton, held);
}
inline void hover(QWidget* w, QPoint p)
{
    mouse(w, QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton);
}
inline void click(QWidget* w, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    press(w, p, b);
    release(w, p, b);
}
inline void enter(QWidget* w, QPoint p = QPoint(1, 1))
{
    const QPointF at(p);
    QEnterEvent e{at, at, w->mapToGlobal(at)};
    QCoreApplication::sendEvent(w, &e);
}
inline void leave(QWidget* w)
{
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

// The colour of a pixel as 0xRRGGBB, ignoring alpha.
inline unsigned rgbAt(const QImage& img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFFu;
}
inline int alphaAt(const QImage& img, int x, int y)
{
    return qAlpha(img.pixel(x, y));
}

} // namespace ctltest
