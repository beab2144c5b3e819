#include "controls/buttons/BlackCheck.h"

#include "data/ObjectExtends.h"

#include <QMouseEvent>
#include <QPainter>

BlackCheck::BlackCheck(QWidget* parent)
    : OffscreenCanvas<QWidget>(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    UpdateMe();
}

void BlackCheck::setCaption(const QString& caption)
{
    mCaption = caption;
}

void BlackCheck::setValue(bool value)
{
    mValue = value;
    UpdateMe();
    emit Action();
}

void BlackCheck::Enable(bool enabled)
{
    setEnabled(enabled);
    UpdateMe();
}

void BlackCheck::showEvent(QShowEvent* e)
{
    OffscreenCanvas::showEvent(e);
    UpdateMe();
}

void BlackCheck::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    UpdateMe();
}

void BlackCheck::mousePressEvent(QMouseEvent* e)
{
    const int x = int(e->position().x()), y = int(e->position().y());
    if (x > 4 && x < width() - 4 && y > 2 && y < 18) {
        mValue = !mValue;
        UpdateMe();
        emit Action();
    }
    e->accept();
}

void BlackCheck::UpdateMe()
{
    using namespace ObjectExtends;
    const int w = width(), h = height();
    setCanvas(NewPicture(w, h));
    {
        Graphics g(canvas());
        g.TextFont = QStringLiteral("System");
        g.TextSize = 10;
        g.Bold = true;
        FillRectangle(g, 0, 0, w, h, rgb(0x000000));
        const bool on = isEnabled();
        const QColor ink = on ? rgb(0xFFFFFF) : rgb(0x333333);
        // The caption right of the box, its baseline centred on the box row.
        const int s = 14; // the text size the layout means by 10
        DrawText(g, mCaption, h, static_cast<int>(s + (18 - s) / 2.0), ink);
        DrawRoundRectangle(g, 3, 3, 14, 14, 8, 8, on ? rgb(0xCBCBCB) : rgb(0x3F3F3F), 1, 2);
        DrawRoundRectangle(g, 3, 3, 14, 14, 8, 8, on ? rgb(0xEFEFEF) : rgb(0x3F3F3F), 2, 1);
        if (mValue) {
            DrawRule(g, 2, 8, 8, 13, ink, 2, 3);
            DrawRule(g, 8, 13, 17, 2, ink, 2, 3);
        }
    }
    present();
}
