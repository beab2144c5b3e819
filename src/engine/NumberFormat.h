#pragma once
// Number formatting for everything the program shows or writes.
//
// formatNumber() renders a value through a display pattern such as "###.00",
// "-###.00", "#.0000" or "##.00000" with the user's locale decimal separator.
// Digits: '#' and '0' before the decimal mark set no width here (at least one
// digit is always shown); after the mark, '0' is a fixed digit and '#' an
// optional one. Values round half away from zero. A negative value keeps its
// minus sign whether or not the pattern has '-', and a value that rounds to zero
// never shows "-0".
//
// numberToText()/textToNumber() are the data forms: C locale, shortest text that
// reads back to the same double, and a lenient reader that takes the leading
// number of a text and gives 0 where there is none, or where the number lies
// beyond the range of a double. The writer never writes "inf" or "nan": such
// a value is written as 0, which is what the reader makes of it.
// textToFieldNumber() reads as a value field does, which clamps what it reads:
// a number too large for a double reads as an infinity of its sign.
#include <QLocale>
#include <QString>

namespace NumberFormat {

QString formatNumber(double value, const QString& pattern);
QString formatNumber(double value, const QString& pattern, const QLocale& locale);

QString numberToText(double value);
double textToNumber(const QString& text);
double textToFieldNumber(const QString& text);

// A double as a whole number the way the data and the fields take it: the
// fraction dropped, held inside the 32-bit range, and 0 for
// NaN and the infinities.
int toInt32(double v);

// The user's decimal separator: the second character of 1.1 shown as "0.0".
QString decimalSeparator();
// A number stored as text with a comma as decimal mark (a light reflectance
// value), shown: its first comma becomes the user's decimal separator.
QString shownDecimalText(const QString& stored);

// The locale used for shown numbers; tests may replace it.
QLocale displayLocale();
void setDisplayLocale(const QLocale& locale);

} // namespace NumberFormat
