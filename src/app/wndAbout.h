#pragma once
// The about box: the start-up picture once more, with a full progress bar,
// until the user clicks it; the click fades it out and closes it.
#include "controls/platform/SingleWindow.h"

#include <QWidget>

class QTimer;
class yellowBar;

class wndAbout : public QWidget {
    Q_OBJECT
public:
    wndAbout();

    double alphaW = 1.0;
    QTimer* tmrClose = nullptr;
    yellowBar* loadBar = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private slots:
    void tmrClose_Action();

private:
    void Layout();
    void CreateControls();
    void Event_Open();

    QImage backdrop;
    SingleWindow<wndAbout>::Keep keep_{this};
};

// The about box, created hidden on first use; after it has closed the next
// call makes a new, opaque one.
class wndAbout* wndAbout();
class wndAbout* existingAbout();
