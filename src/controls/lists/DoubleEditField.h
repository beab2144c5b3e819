#pragma once
// A single-line field holding one number (whole, or real with Precision
// decimals) between MinVal and MaxVal. It filters keys, steps with the arrow
// keys, clamps every change of its text to its limits and reports a new value
// through TextChange 550 ms after the last change, or at once on Return, Enter
// and Tab.
#include "controls/platform/OpensOnFirstShow.h"

#include <QLineEdit>

class editfieldTimer;

class DoubleEditField : public OpensOnFirstShow<QLineEdit> {
    Q_OBJECT
public:
    explicit DoubleEditField(QWidget* parent = nullptr);
    ~DoubleEditField() override;

    bool ByPassTextChange = false;
    double MinVal = 0.0;
    double MaxVal = 0.0;
    int nType = 0; // 1: real number, anything else: whole number
    bool ShiftState = false;
    bool AltState = false;
    bool isHueBox = false; // arrow steps wrap modulo 360
    int Precision = 2;
    editfieldTimer* vTimer = nullptr; // tests may shorten its interval

    // Sets the number kind and the limits; leaves the text alone.
    virtual void ResetTo(int nType, double MinVal, double MaxVal);
    // Stops the deferral timer and raises TextChange.
    virtual void RaiseTextChanged();

    // Opening (through open(), also done by the first show): raises Open.
    void Event_Open() override { emit Open(); }

    bool minusPressed() const { return MinusPressed; }
    QString internationalSeparator() const { return InternationalSeparator; }

signals:
    void TextChange();
    void Open();

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private slots:
    void onTextChanged();

private:
    bool isReal() const { return nType == 1; }
    bool arrowStep(bool up, Qt::KeyboardModifiers mods);
    void writeLimit(double limit);
    void stopTimer();

    bool MinusPressed = false;
    QString InternationalSeparator;
    bool clamping_ = false;
};
