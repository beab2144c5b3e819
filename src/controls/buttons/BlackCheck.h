#pragma once
// A check box for black window backgrounds: a small rounded box with a white
// tick and a bold caption. A click on the box row toggles Value and raises
// Action; setting Value from code redraws and raises Action as well.
#include "controls/platform/OffscreenCanvas.h"

class BlackCheck : public OffscreenCanvas<QWidget> {
    Q_OBJECT
public:
    explicit BlackCheck(QWidget* parent = nullptr);

    QString Caption() const { return mCaption; }
    void setCaption(const QString& caption); // shows at the next redraw
    bool Value() const { return mValue; }
    void setValue(bool value);
    virtual void Enable(bool enabled);

signals:
    void Action();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    // Every show redraws (a caption set while hidden shows then).
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void UpdateMe();

    QString mCaption;
    bool mValue = false;
};
