#pragma once
// The colour-sets window's set picture: it shows the picture last rendered
// for it (stretched while the window's size is being dragged) and never
// renders while painting. A picker row dropped on it raises
// ColourDropped.
#include <QImage>
#include <QWidget>

class MoodCanvas : public QWidget {
    Q_OBJECT
public:
    explicit MoodCanvas(QWidget* parent = nullptr);

    // What the canvas shows from now on; a null picture shows nothing.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

signals:
    void ColourDropped();

protected:
    void paintEvent(QPaintEvent*) override;
    // Clicks on the picture stay with it: they are no clicks on the window's background.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QImage picture_;
};
