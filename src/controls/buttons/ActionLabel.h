#pragma once
// A text label that behaves like a link: under the mouse its text is
// underlined in a highlight colour with the pointing-finger cursor, and a
// press raises Action.
#include "controls/platform/HearsMouseWhenDisabled.h"
#include "data/ObjectExtends.h"

#include <QLabel>

class ActionLabel : public HearsMouseWhenDisabled<QLabel> {
    Q_OBJECT
public:
    explicit ActionLabel(QWidget* parent = nullptr);
    explicit ActionLabel(const QString& text, QWidget* parent = nullptr);

    QColor TextDown = ObjectExtends::rgb(0x999999);
    QColor TextOver = ObjectExtends::rgb(0xFFFFFF);
    QColor TextNormal = ObjectExtends::rgb(0xDBDBDB);

    // The label's text colour and underline (the layout gives the first ones).
    QColor TextColor() const;
    void setTextColor(const QColor& c);
    bool Underline() const { return font().underline(); }
    void setUnderline(bool on);

signals:
    // A press on the enabled label; a handler sets *accept to true to let the
    // release of this press reach the label. Unhandled counts as false.
    void Action(bool* accept);

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool pressAccepted = false;
};
