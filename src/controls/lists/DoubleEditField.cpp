#include "controls/lists/DoubleEditField.h"

#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/editfieldTimer.h"
#include "engine/NumberFormat.h"

#include <QKeyEvent>
#include <cmath>

namespace {
bool isTabKey(const QKeyEvent* k)
{
    return (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
        && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}
} // namespace

DoubleEditField::DoubleEditField(QWidget* parent)
    : OpensOnFirstShow<QLineEdit>(parent)
{
    // Opening: the separator, the flag and a stopped timer. The Open event
    // follows when the field is first shown.
    InternationalSeparator = NumberFormat::decimalSeparator();
    ByPassTextChange = false;
    vTimer = new editfieldTimer(this);
    vTimer->stop();
    connect(this, &QLineEdit::textChanged, this, &DoubleEditField::onTextChanged);
}

DoubleEditField::~DoubleEditField()
{
    if (vTimer) {
        vTimer->stop();
        vTimer->owner = nullptr;
    }
}

void DoubleEditField::ResetTo(int kind, double minVal, double maxVal)
{
    nType = kind;
    MinVal = minVal;
    MaxVal = maxVal;
}

void DoubleEditField::RaiseTextChanged()
{
    stopTimer();
    emit TextChange();
}

void DoubleEditField::stopTimer()
{
    if (vTimer)
        vTimer->stop();
}

void DoubleEditField::writeLimit(double limit)
{
    if (isReal())
        ObjectExtends::DoubleValue(this, limit);
    else
        ObjectExtends::IntValue(this, NumberFormat::toInt32(limit));
}

// Every change of the text, typed or assigned: the maximum first, then the
// minimum, each written at most once. The rewrites are text changes too, but
// the guard keeps them from clamping again, so a field whose limits cross or
// cannot be written exactly in its format still settles at once.
void DoubleEditField::onTextChanged()
{
    if (clamping_)
        return;
    clamping_ = true;
    if (MaxVal < ObjectExtends::DoubleValue(this))
        writeLimit(MaxVal);
    if (ObjectExtends::DoubleValue(this) < MinVal)
        writeLimit(MinVal);
    clamping_ = false;
    if (opened_ && vTimer)
        vTimer->start();
}

bool DoubleEditField::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && isTabKey(static_cast<QKeyEvent*>(e))) {
        // Tab reports at once and then moves the focus on as usual.
        RaiseTextChanged();
    }
    return QLineEdit::event(e);
}

void DoubleEditField::keyPressEvent(QKeyEvent* e)
{
    stopTimer();
    const Qt::KeyboardModifiers mods = e->modifiers();
    const QString key = e->text();
    const int code = e->key();
    auto accept = [&] { QLineEdit::keyPressEvent(e); };
    auto consume = [&] { e->accept(); };

    // 1. Select all.
    if ((mods & (Qt::ControlModifier | Qt::MetaModifier)) && code == Qt::Key_A) {
        setSelection(0, int(text().size()));
        consume();
        return;
    }
    // The standard edit shortcuts work as in any field; pasted text is clamped
    // like typed text.
    if (e->matches(QKeySequence::Copy) || e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut)
        || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo)) {
        accept();
        return;
    }
    const QString t = text();
    const QString& sep = InternationalSeparator;
    // 2. A zero: no leading zeros in front of other digits.
    if (key == QLatin1String("0")) {
        const bool noSel = !hasSelectedText();
        const int caret = cursorPosition();
        if (caret == 0 && noSel) {
            MinusPressed = false;
            t.isEmpty() ? accept() : consume();
        } else if (MinusPressed && noSel && caret == 1) {
            MinusPressed = false;
            (t == QLatin1String("-") || t.startsWith(QLatin1String("-") + sep)) ? accept() : consume();
        } else if (MinusPressed && noSel && caret == 2) {
            MinusPressed = false;
            t.startsWith(QLatin1String("-0") + sep) ? consume() : accept();
        } else {
            accept();
        }
        return;
    }
    // 3. Return and Enter report at once.
    if (code == Qt::Key_Return || code == Qt::Key_Enter) {
        RaiseTextChanged();
        consume();
        return;
    }
    // 4. Tab has reported in event(); here it only goes on as usual.
    if (isTabKey(e)) {
        accept();
        return;
    }
    // 5. Editing keys and the digits 1 to 9.
    if (code == Qt::Key_Delete || code == Qt::Key_Left || code == Qt::Key_Right || code == Qt::Key_Backspace
        || code == Qt::Key_Escape || (key.size() == 1 && key[0] >= u'1' && key[0] <= u'9')) {
        accept();
        return;
    }
    // 6. The minus sign, only at the start and only where negative values fit.
    if (key == QLatin1String("-")) {
        if (!(MinVal < 0)) {
            consume();
        } else if (selectedText().size() >= 2) {
            MinusPressed = true;
            accept();
        } else {
            MinusPressed = true;
            const int start = hasSelectedText() ? selectionStart() : cursorPosition();
            (!t.startsWith(u'-') && start == 0) ? accept() : consume();
        }
        return;
    }
    // 7. Either decimal mark types the locale's separator, once, at the end.
    if (key == QLatin1String(".") || key == QLatin1String(",")) {
        consume();
        if (!isReal())
            return;
        if (!t.contains(sep)) {
            setCursorPosition(int(t.size()));
            insert(sep);
        } else if (selectedText().contains(sep)) {
            insert(sep);
        }
        return;
    }
    // 8, 9. Arrow stepping.
    if (code == Qt::Key_Up || code == Qt::Key_Down) {
        if (!arrowStep(code == Qt::Key_Up, mods))
            accept();
        else
            consume();
        return;
    }
    // 10. Anything else is ignored.
    consume();
}

bool DoubleEditField::arrowStep(bool up, Qt::KeyboardModifiers mods)
{
    ShiftState = mods.testFlag(Qt::ShiftModifier);
    AltState = mods.testFlag(Qt::AltModifier);
    const double v = ObjectExtends::DoubleValue(this);
    if (up ? !(v < MaxVal || isHueBox) : !(v > MinVal || isHueBox))
        return false;
    using namespace ObjectExtends;
    if (ShiftState && AltState)
        up ? IncHundreds(this, nType, isHueBox) : DecHundreds(this, nType, isHueBox);
    else if (ShiftState)
        up ? IncTen(this, nType, isHueBox) : DecTen(this, nType, isHueBox);
    else if (AltState)
        up ? IncDecimal(this, nType, isHueBox) : DecDecimal(this, nType, isHueBox);
    else
        up ? Inc(this, nType, isHueBox) : Dec(this, nType, isHueBox);
    return true;
}

void DoubleEditField::focusOutEvent(QFocusEvent* e)
{
    if (isReal()) {
        const double v = ObjectExtends::DoubleValue(this);
        if (v > MaxVal)
            ObjectExtends::DoubleValue(this, MaxVal);
        if (ObjectExtends::DoubleValue(this) < MinVal)
            ObjectExtends::DoubleValue(this, MinVal);
        if (ObjectExtends::DoubleValue(this) == 0.0 && !MinusPressed)
            ObjectExtends::DoubleValue(this, 0.0);
    } else {
        const int v = ObjectExtends::IntValue(this);
        if (v > NumberFormat::toInt32(MaxVal))
            ObjectExtends::IntValue(this, NumberFormat::toInt32(MaxVal));
        if (ObjectExtends::IntValue(this) < NumberFormat::toInt32(MinVal))
            ObjectExtends::IntValue(this, NumberFormat::toInt32(MinVal));
        if (ObjectExtends::IntValue(this) == 0 && !MinusPressed)
            ObjectExtends::IntValue(this, 0);
    }
    QLineEdit::focusOutEvent(e);
}
