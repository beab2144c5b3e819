#pragma once
// The program's thin progress bar: six rows, yellow from the left for the
// fraction Value of its width, grey for the rest. Setting Value draws and
// shows the bar at once, also inside a long-running handler.
#include <QImage>
#include <QWidget>

class yellowBar : public QWidget {
    Q_OBJECT
public:
    explicit yellowBar(QWidget* parent = nullptr);

    double Value() const { return mValue; }
    void setValue(double v);

    // Opening: a picture of the bar's size, Value 0. Runs once; the first
    // show calls it when the owner has not.
    void open();

    virtual void UpdateBar();

    QImage myPic;
    int xw = 0;

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    double mValue = 0;
};
