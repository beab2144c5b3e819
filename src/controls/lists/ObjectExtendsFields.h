#pragma once
// Numeric accessors and arrow-key steppers for edit fields, and row look-ups for
// list boxes (tables of text cells). They sit beside the drawing primitives in
// the same namespace and are called as if they were the controls' own methods.
//
// An edit field holds its value as text only: reading takes the text as a number
// written with the locale's decimal separator (empty, "-" or a lone separator
// read as 0); writing formats whole numbers with "###" and real numbers with
// "-###.0" ... "-###.00000000" by the field's Precision.
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;
class DoubleEditField;

namespace ObjectExtends {

// The last result of a wrapping step.
extern double allPurposesDouble;
extern int allPurposesInteger;

// The text of a field read as a number (locale separator; anything unreadable gives 0).
double textValue(const QString& text);

int IntValue(const QLineEdit* field);
void IntValue(QLineEdit* field, int value);
double DoubleValue(const QLineEdit* field);
// Writes value with the mask of the field's Precision; a Precision outside 1..8 writes nothing.
void DoubleValue(DoubleEditField* field, double value);
// The mask for a Precision ("-###.00" for 2), empty outside 1..8.
QString precisionMask(int precision);

// Steppers. nType 1 is a real number, anything else a whole number; with wrap the
// result is taken modulo 360. They neither clamp nor check limits.
void Inc(DoubleEditField* field, int nType, bool wrap);
void Dec(DoubleEditField* field, int nType, bool wrap);
void IncTen(DoubleEditField* field, int nType, bool wrap);
void DecTen(DoubleEditField* field, int nType, bool wrap);
void IncDecimal(DoubleEditField* field, int nType, bool wrap);
void DecDecimal(DoubleEditField* field, int nType, bool wrap);
void IncHundreds(DoubleEditField* field, int nType, bool wrap);
void DecHundreds(DoubleEditField* field, int nType, bool wrap);

// The lists are item views of rows and columns (a colour list, a table).
// The selected row of a list, -1 for none; selecting -1 clears the selection.
int ListIndex(const QAbstractItemView* list);
void SetListIndex(QAbstractItemView* list, int row);

// Appends one row holding the values (first cell " " where no value lands in it);
// values beyond the last column are dropped.
void AddBigRow(QAbstractItemView* list, const QStringList& values);
// The first row whose cell in column equals text, ignoring case; -1 if none,
// for an empty text or for a column outside the list.
int IndexOf(const QAbstractItemView* list, const QString& text, int column);
// Selects the next row (from the top with fromStart, else after the selected one)
// whose cell in column contains text, ignoring case. No match: the selection stays.
void SearchIndex(QAbstractItemView* list, const QString& text, int column, bool fromStart);

} // namespace ObjectExtends
