#pragma once
// The start-up window: the start-up picture with the program's version. 200 ms
// after it was made it scans "Color Systems" behind its progress bar, makes
// sure "Color Sets" exists, and marks the collections ready; five seconds
// later, or at once on a click, it fades out, shows the tools palette and
// closes itself.
#include "controls/platform/SingleWindow.h"

#include <QWidget>

class QLabel;
class QTimer;
class yellowBar;

class wndInit : public QWidget {
    Q_OBJECT
public:
    wndInit();

    // The opacity during the fade-out; only the fade changes it.
    double alphaW = 1.0;

    yellowBar* loadBar = nullptr;
    QTimer* tmrInit = nullptr;
    QTimer* tmrReadyToWork = nullptr;
    QTimer* tmrClose = nullptr;
    QLabel* StaticText1 = nullptr;

    bool fadeFinished() const { return faded; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private slots:
    void tmrInit_Action();
    void tmrReadyToWork_Action();
    void tmrClose_Action();

private:
    void Layout();
    void CreateControls();
    void Event_Open();
    void StaticText1_Open();
    void startFade();

    QImage backdrop;
    bool faded = false;
    SingleWindow<wndInit>::Keep keep_{this};
};

// The start-up window, created hidden on first use (its scan timer is then
// already counting); the caller shows it.
class wndInit* wndInit();
// The window if it exists, without creating it.
class wndInit* existingInit();
