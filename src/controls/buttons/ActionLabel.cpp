#include "controls/buttons/ActionLabel.h"

#include <QMouseEvent>

ActionLabel::ActionLabel(QWidget* parent) : HearsMouseWhenDisabled<QLabel>(parent)
{
    setMouseTracking(true);
}

ActionLabel::ActionLabel(const QString& text, QWidget* parent) : HearsMouseWhenDisabled<QLabel>(text, parent)
{
    setMouseTracking(true);
}

QColor ActionLabel::TextColor() const
{
    return palette().color(QPalette::WindowText);
}

void ActionLabel::setTextColor(const QColor& c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, c);
    setPalette(pal);
}

void ActionLabel::setUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void ActionLabel::enterEvent(QEnterEvent*)
{
    if (!isEnabled())
        return;
    setCursor(Qt::PointingHandCursor);
    setUnderline(true);
    setTextColor(TextOver);
}

void ActionLabel::leaveEvent(QEvent*)
{
    if (isEnabled()) {
        setUnderline(false);
        setTextColor(TextNormal);
    }
    setCursor(Qt::ArrowCursor);
}

void ActionLabel::mousePressEvent(QMouseEvent* e)
{
    e->accept();
    pressAccepted = false;
    if (!isEnabled())
        return;
    setTextColor(TextDown);
    bool accept = false;
    emit Action(&accept);
    pressAccepted = accept;
}

void ActionLabel::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (e->buttons() != Qt::NoButton)
        return; // a drag, not a move
    if (isEnabled() && !Underline()) {
        setUnderline(true);
        setTextColor(TextOver);
    }
}

void ActionLabel::mouseReleaseEvent(QMouseEvent* e)
{
    e->accept();
    if (!pressAccepted)
        return;
    pressAccepted = false;
    const QPoint pt = e->position().toPoint();
    if (pt.x() > 0 && pt.x() < width() && pt.y() > 0 && pt.y() < height() && isEnabled()) {
        setUnderline(true);
        setTextColor(TextOver);
    }
}
