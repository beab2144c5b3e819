#pragma once
// The deferral timer of a numeric entry field: 550 ms after the last change of
// the text it makes the field report the new value.
#include <QPointer>
#include <QTimer>

class DoubleEditField;

class editfieldTimer : public QTimer {
    Q_OBJECT
public:
    explicit editfieldTimer(DoubleEditField* owner);

    // The field this timer serves (a back reference; the field owns the timer).
    QPointer<DoubleEditField> owner;

private slots:
    void Event_Action();
};
