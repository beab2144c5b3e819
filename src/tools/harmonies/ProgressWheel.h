#pragma once
// A small busy indicator: a ring of eight dots in greys, shown by its owner
// while it computes.
#include <QWidget>

class ProgressWheel : public QWidget {
    Q_OBJECT
public:
    explicit ProgressWheel(int index, QWidget* parent = nullptr);

    int Index = 0;

protected:
    void paintEvent(QPaintEvent* e) override;
};
