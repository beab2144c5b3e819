#pragma once
// The pipette sheet "Farbpipette": a small window-modal dialog on a tool
// window through which a colour input panel takes its colour from anywhere on
// the screen. A magnifier follows the pointer; Return or Enter hands the
// shown colour to the panel (ColorPicked, as the panel's SetUserColor takes
// it: "RGB", red, green, blue, 0) and closes the sheet; Escape closes it and
// hands nothing over. Every request makes a new sheet; closing discards it.
//
//   auto* sheet = new wndSelfPipette(this);
//   sheet->setOwnerSelector(inputColor); // any QObject with SetUserColor
//   sheet->ShowSheet();
#include <QDialog>
#include <QPointer>

#include "controls/pipette/KeyState.h"

class PipetteParts;
class QLabel;
class QTimer;

class wndSelfPipette : public QDialog {
    Q_OBJECT
public:
    explicit wndSelfPipette(QWidget* owner = nullptr);

    // Hands the picked colour to `panel`'s SetUserColor(space, first, second,
    // third, fourth) while the panel exists.
    template <class Panel>
    void setOwnerSelector(Panel* panel)
    {
        connect(this, &wndSelfPipette::ColorPicked, panel,
                [panel](const QString& space, double first, double second, double third, double fourth) {
                    panel->SetUserColor(space, first, second, third, fourth);
                });
    }

    // Shows the sheet window-modal, centred at the top of its owner.
    void ShowSheet();

    PipetteParts* parts = nullptr;
    QLabel* lblHowTo = nullptr;
    QTimer* tmrCatcher = nullptr;

signals:
    void ColorPicked(const QString& space, double first, double second, double third, double fourth);

public slots:
    void tmrCatcher_Action();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void Event_Open();
    KeyState::FreshKeys keys_;
};
