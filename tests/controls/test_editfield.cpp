#include "controls/lists/DoubleEditField.h"
#include "controls/lists/ObjectExtendsFields.h"
#include "controls/lists/editfieldTimer.h"
#include "engine/NumberFormat.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct GermanLocale {
    GermanLocale() { NumberFormat::setDisplayLocale(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanLocale() { NumberFormat::setDisplayLocale(QLocale::c()); }
};

// A shown field with the given kind and limits, text set before it opens.
struct Field {
    QWidget host;
    DoubleEditField* f;
    Field(int kind, double lo, double hi, const QString& text = QString(), bool hue = false, int precision = 2)
    {
        f = new DoubleEditField(&host);
        f->Precision = precision;
        f->ResetTo(kind, lo, hi);
        f->isHueBox = hue;
        f->setText(text);
        host.resize(200, 40);
        host.show();
        f->setFocus();
    }
};

struct Typing {
    const char* name;
    int kind;
    double lo, hi;
    bool hue;
    const char* start;  // text before the keys
    int caret;          // -1: select all, else caret position
    const char* keys;   // typed characters ('^' up, 'v' down, '<' backspace)
    Qt::KeyboardModifiers mods;
    const char* expect;
};

void typeKeys(DoubleEditField* f, const char* keys, Qt::KeyboardModifiers mods)
{
    for (const char* k = keys; *k; ++k) {
        switch (*k) {
        case '^': QTest::keyClick(f, Qt::Key_Up, mods); break;
        case 'v': QTest::keyClick(f, Qt::Key_Down, mods); break;
        case '<': QTest::keyClick(f, Qt::Key_Backspace); break;
        case 'x': QTest::keyClick(f, Qt::Key_X); break;
        default: QTest::keyClick(f, *k, mods); break;
        }
    }
}

TEST(DoubleEditFieldTyping, KeysClampAndStepAsTheFieldKindAllows)
{
    GermanLocale de;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Typing cases[] = {
        {"three digits past the maximum", 0, 0, 255, false, "", 0, "300", none, "255"},
        {"deleting the whole text gives the minimum", 1, 0.75, 3, false, "1,50", -1, "<", none, "0,75"},
        {"zero in front of a digit is refused", 0, 0, 255, false, "5", 0, "0", none, "5"},
        {"zero into an empty field", 0, 0, 255, false, "", 0, "0", none, "0"},
        {"zero over a selection", 0, 0, 255, false, "57", -1, "0", none, "0"},
        {"minus refused where no negative fits", 0, 0, 255, false, "", 0, "-5", none, "5"},
        {"minus at the start of a or b", 1, -127, 127, false, "", 0, "-5", none, "-5"},
        {"second minus refused", 1, -127, 127, false, "-5", 0, "-", none, "-5"},
        {"minus then zero then separator", 1, -127, 127, false, "", 0, "-0,5", none, "-0,5"},
        {"minus over a selection", 1, -127, 127, false, "12", -1, "-", none, "-"},
        {"separator refused in a whole field", 0, 0, 255, false, "12", 1, ".", none, "12"},
        {"point types the locale separator at the end", 1, 0, 100, false, "12", 1, ".", none, "12,"},
        {"second separator refused", 1, 0, 100, false, "12,5", 4, ",", none, "12,5"},
        {"letters are refused", 0, 0, 255, false, "12", 2, "x", none, "12"},
        {"hue wraps upwards", 0, 0, 359, true, "359", 3, "^", none, "0"},
        {"hue wraps downwards", 0, 0, 359, true, "0", 1, "v", none, "359"},
        {"up at the maximum does nothing", 0, 0, 255, false, "255", 3, "^", none, "255"},
        {"step past the maximum is clamped", 0, 0, 255, false, "250", 3, "^", Qt::ShiftModifier, "255"},
        {"whole field: shift and option step 20", 0, 0, 255, false, "10", 2, "^", Qt::ShiftModifier | Qt::AltModifier, "30"},
        {"whole field: option steps 5", 0, 0, 255, false, "10", 2, "^", Qt::AltModifier, "15"},
        {"whole field: shift steps 10 down", 0, 0, 255, false, "30", 2, "v", Qt::ShiftModifier, "20"},
        {"real field: shift and option step 0.01", 1, 0, 100, false, "1,00", 4, "^", Qt::ShiftModifier | Qt::AltModifier, "1,01"},
        {"real field: option steps 0.1", 1, 0, 100, false, "1,00", 4, "^", Qt::AltModifier, "1,10"},
        {"real field: plain step 1 down", 1, -127, 127, false, "0,50", 4, "v", none, "-0,50"},
        {"limits never set: every value is 0", 0, 0, 0, false, "", 0, "7", none, "0"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        Field fx(c.kind, c.lo, c.hi, QString::fromUtf8(c.start), c.hue);
        if (c.caret < 0)
            fx.f->selectAll();
        else
            fx.f->setCursorPosition(c.caret);
        typeKeys(fx.f, c.keys, c.mods);
        EXPECT_EQ(fx.f->text(), QString::fromUtf8(c.expect));
    }
}

TEST(DoubleEditFieldTyping, IntermediateTextsWhileTypingPastTheMaximum)
{
    Field fx(0, 0, 255);
    QStringList seen;
    QObject::connect(fx.f, &QLineEdit::textChanged, [&](const QString&) { seen << fx.f->text(); });
    QTest::keyClicks(fx.f, "300");
    EXPECT_EQ(fx.f->text(), "255");
    EXPECT_TRUE(seen.contains("3"));
    EXPECT_TRUE(seen.contains("30"));
}

TEST(DoubleEditFieldTyping, CrossedOrUnwritableLimitsSettleAtOnce)
{
    GermanLocale de;
    {
        Field fx(0, 10, 5); // minimum above maximum: maximum first, then minimum
        QTest::keyClick(fx.f, '7');
        EXPECT_EQ(fx.f->text(), "10");
    }
    {
        Field fx(1, 0, 0.755); // the maximum cannot be written with two decimals
        int changes = 0;
        QObject::connect(fx.f, &QLineEdit::textChanged, [&] { ++changes; });
        QTest::keyClick(fx.f, '1');
        EXPECT_EQ(fx.f->text(), "0,76");
        EXPECT_LE(changes, 3);
    }
    {
        Field fx(1, 2.5, 1.0);
        fx.f->setText("7");
        EXPECT_EQ(fx.f->text(), "2,50");
    }
}

TEST(DoubleEditFieldTyping, ControlASelectsTheWholeText)
{
    Field fx(0, 0, 255, "123");
    fx.f->setCursorPosition(1);
    QTest::keyClick(fx.f, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(fx.f->selectedText(), "123");
}

TEST(DoubleEditFieldTyping, PastedTextIsClamped)
{
    // Numbers beyond the range of a double are clamped like any other.
    const struct {
        int kind;
        double lo, hi;
        const char* pasted;
        double expect;
    } cases[] = {
        {0, 0, 255, "999", 255},      {0, 0, 255, "1e309", 255},      {0, -128, 127, "-1e309", -128},
        {1, -128, 128, "1e309", 128}, {1, -128, 128, "-1e309", -128}, {1, 0, 100, "1e-400", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        Field fx(c.kind, c.lo, c.hi, "");
        fx.f->selectAll();
        fx.f->insert(QString::fromLatin1(c.pasted)); // what a paste does to the text
        EXPECT_EQ(ObjectExtends::DoubleValue(fx.f), c.expect) << fx.f->text().toStdString();
    }
}

// The standard edit shortcuts pass the key filter (which refuses every other
// key it does not know) and the pasted text is clamped like typed text.
TEST(DoubleEditFieldTyping, EditShortcutsPassTheKeyFilter)
{
    Field fx(0, 0, 255, "12");
    QClipboard* clip = QApplication::clipboard();
    fx.f->selectAll();
    QTest::keyClick(fx.f, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), "12");
    clip->setText("999");
    fx.f->selectAll();
    QTest::keyClick(fx.f, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fx.f->text(), "255");
    fx.f->selectAll();
    QTest::keyClick(fx.f, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(fx.f->text(), ""); // an empty text reads 0, inside the limits
    EXPECT_EQ(clip->text(), "255");
    QTest::keyClick(fx.f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(fx.f->text(), "255");
}

TEST(DoubleEditFieldReport, TimerReturnAndTab)
{
    QWidget host;
    auto* f = new DoubleEditField(&host);
    auto* other = new DoubleEditField(&host);
    other->move(0, 30);
    f->ResetTo(0, 0, 1000);
    host.show();
    QApplication::setActiveWindow(&host);
    f->setFocus();
    QSignalSpy spy(f, &DoubleEditField::TextChange);

    // A digit starts the 550 ms countdown; nothing is reported before it ends.
    QTest::keyClick(f, '4');
    ASSERT_TRUE(f->vTimer->isActive());
    EXPECT_EQ(f->vTimer->interval(), 550);
    EXPECT_EQ(spy.count(), 0);

    // A refused key cancels the pending report.
    QTest::keyClick(f, Qt::Key_X);
    EXPECT_FALSE(f->vTimer->isActive());

    // With a shortened timer the report comes once after the last change.
    f->vTimer->setInterval(20);
    QTest::keyClick(f, '2');
    QTest::keyClick(f, '1');
    EXPECT_TRUE(spy.wait(5000));
    EXPECT_FALSE(f->vTimer->isActive()) << "nothing more is pending";
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f->text(), "421");

    // Return reports at once and leaves no pending report.
    QTest::keyClick(f, '0'); // "4210" is over the maximum: clamped
    EXPECT_EQ(f->text(), "1000");
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 2);
    EXPECT_FALSE(f->vTimer->isActive());
    EXPECT_EQ(spy.count(), 2);

    // Tab reports at once and moves the focus on.
    QTest::keyClick(f, Qt::Key_Tab);
    EXPECT_EQ(spy.count(), 3);
    EXPECT_FALSE(f->vTimer->isActive()) << "no report is pending";
    EXPECT_EQ(QApplication::focusWidget(), other);
}

TEST(DoubleEditFieldReport, NoCountdownBeforeTheFieldOpens)
{
    DoubleEditField f;
    QSignalSpy opened(&f, &DoubleEditField::Open);
    f.ResetTo(0, 0, 100);
    f.setText("50");
    EXPECT_FALSE(f.vTimer->isActive());
    f.show();
    EXPECT_EQ(opened.count(), 1);
    f.setText("60");
    EXPECT_TRUE(f.vTimer->isActive());
    f.hide();
    f.show();
    EXPECT_EQ(opened.count(), 1);
}

TEST(DoubleEditFieldFocus, FocusLossWritesZeroUnlessAMinusWasTyped)
{
    GermanLocale de;
    auto loseFocus = [](QWidget* w) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(w, &out);
    };
    {
        Field fx(1, -127, 127, "");
        EXPECT_EQ(ObjectExtends::DoubleValue(fx.f), 0.0);
        loseFocus(fx.f);
        EXPECT_EQ(fx.f->text(), "0,00");
    }
    {
        Field fx(1, -127, 127, "");
        QTest::keyClick(fx.f, '-');
        loseFocus(fx.f);
        EXPECT_EQ(fx.f->text(), "-");
        EXPECT_EQ(ObjectExtends::DoubleValue(fx.f), 0.0);
    }
    {
        Field fx(0, 0, 100, "");
        loseFocus(fx.f);
        EXPECT_EQ(fx.f->text(), "0");
    }
}

// --- the accessors and steppers ---

TEST(ObjectExtendsFieldAccess, ReadAndWriteInTheLocaleFormat)
{
    GermanLocale de;
    DoubleEditField f;
    f.ResetTo(1, -1000, 1000);
    f.setText("12,6");
    EXPECT_EQ(ObjectExtends::IntValue(&f), 13);
    f.setText("");
    EXPECT_EQ(ObjectExtends::IntValue(&f), 0);
    f.setText(",");
    EXPECT_EQ(ObjectExtends::DoubleValue(&f), 0.0);
    f.setText("-");
    EXPECT_EQ(ObjectExtends::DoubleValue(&f), 0.0);

    f.Precision = 2;
    ObjectExtends::DoubleValue(&f, 2.2);
    EXPECT_EQ(f.text(), "2,20");
    f.Precision = 5;
    ObjectExtends::DoubleValue(&f, 0.3127);
    EXPECT_EQ(f.text(), "0,31270");
    f.Precision = 9;
    ObjectExtends::DoubleValue(&f, 7);
    EXPECT_EQ(f.text(), "0,31270"); // a precision outside 1..8 writes nothing
    ObjectExtends::IntValue(&f, -42);
    EXPECT_EQ(f.text(), "-42");
}

TEST(ObjectExtendsFieldAccess, SteppersWrapAndNeverClamp)
{
    GermanLocale de;
    DoubleEditField f;
    f.ResetTo(0, -1e9, 1e9); // wide limits: the steppers alone are under test
    struct Step {
        const char* start;
        void (*op)(DoubleEditField*, int, bool);
        int kind;
        bool wrap;
        const char* expect;
    };
    const Step steps[] = {
        {"0", ObjectExtends::Dec, 0, true, "359"},
        {"10", ObjectExtends::DecHundreds, 0, true, "350"},
        {"355", ObjectExtends::IncTen, 0, true, "5"},
        {"357", ObjectExtends::IncDecimal, 0, true, "2"},
        {"359", ObjectExtends::Inc, 0, true, "0"},
        {"99,99", ObjectExtends::Inc, 1, false, "100,99"},
        {"5,00", ObjectExtends::DecDecimal, 1, false, "4,90"},
        {"5,00", ObjectExtends::IncHundreds, 1, false, "5,01"},
        {"359,50", ObjectExtends::Inc, 1, true, "0,00"},
        {"250", ObjectExtends::IncHundreds, 0, false, "270"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.start);
        f.nType = s.kind;
        f.setText(QString::fromUtf8(s.start));
        s.op(&f, s.kind, s.wrap);
        EXPECT_EQ(f.text(), QString::fromUtf8(s.expect));
    }
}

// --- list look-ups ---

QTableWidget* listOf(QWidget* parent, const QStringList& names, int columns = 6)
{
    auto* t = new QTableWidget(parent);
    t->setColumnCount(columns);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const QString& n : names)
        ObjectExtends::AddBigRow(t, {n, "1", "2", "3"});
    return t;
}

TEST(ObjectExtendsListLookups, AddBigRowFillsAsManyCellsAsFit)
{
    QWidget host;
    QTableWidget* t = listOf(&host, {}, 7);
    ObjectExtends::AddBigRow(t, {"a", "b", "c", "d", "e", "f", "g"});
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(t->item(0, c)->text(), QString(QChar(u'a' + c)));
    ObjectExtends::AddBigRow(t, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(t->item(1, 6)->text(), "7");
    ObjectExtends::AddBigRow(t, {"x", "y"});
    EXPECT_EQ(t->item(2, 0)->text(), "x");
    EXPECT_EQ(t->item(2, 1)->text(), "y");
    EXPECT_EQ(t->item(2, 2), nullptr);
    ObjectExtends::AddBigRow(t, {});
    EXPECT_EQ(t->item(3, 0)->text(), " ");
    EXPECT_EQ(t->rowCount(), 4);
}

TEST(ObjectExtendsListLookups, IndexOfAndSearchIndex)
{
    QWidget host;
    QTableWidget* t = listOf(&host, {"Rot 1", "Blau", "Grün hell", "Rot 2", "Gelb", "Grau", "Weiß", "Ocker", "Rot 3", "Braun"});
    EXPECT_EQ(ObjectExtends::IndexOf(t, "blau", 0), 1);
    EXPECT_EQ(ObjectExtends::IndexOf(t, "Bla", 0), -1);
    EXPECT_EQ(ObjectExtends::IndexOf(t, "", 0), -1);
    EXPECT_EQ(ObjectExtends::IndexOf(t, "Blau", 6), -1);

    ObjectExtends::SearchIndex(t, "rot", 0, true);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 0);
    ObjectExtends::SearchIndex(t, "rot", 0, false);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 3);
    ObjectExtends::SearchIndex(t, "ROT", 0, false);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 8);
    ObjectExtends::SearchIndex(t, "rot", 0, false); // no further match: stays
    EXPECT_EQ(ObjectExtends::ListIndex(t), 8);

    ObjectExtends::SetListIndex(t, 9); // last row: the next search starts again at the top
    ObjectExtends::SearchIndex(t, "Rot", 0, false);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 0);

    ObjectExtends::SetListIndex(t, 5); // only match above the selection: stays
    ObjectExtends::SearchIndex(t, "grün", 0, false);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 5);
    ObjectExtends::SearchIndex(t, "", 0, true);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 5);
    ObjectExtends::SearchIndex(t, "Rot", 9, true);
    EXPECT_EQ(ObjectExtends::ListIndex(t), 5);
}

} // namespace
