/*
 * Reads and writes the numbers held in edit fields through their text, steps them by fixed
 * amounts, and finds, selects and appends rows in item views. Reading goes through textValue,
 * which swaps the locale's decimal separator for a point before parsing. Writing formats with
 * "###" or with the field's Precision mask, so each stepper reads the text, adds to it and writes
 * it back. The results of wrapping steps go into two namespace-wide variables that each wrapping
 * step overwrites. List look-ups compare the model's display text and select through the view's
 * selection model.
 */
#include "controls/lists/ObjectExtendsFields.h"

#include "controls/lists/DoubleEditField.h"
#include "engine/NumberFormat.h"

#include <QLineEdit>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <cmath>

namespace ObjectExtends {

// Overwritten by every wrapping real step, and then holds a whole number because the fraction is
// dropped first; nothing else resets it.
double allPurposesDouble = 0.0;
int allPurposesInteger = 0;

namespace {

// The new value modulo 360; for downward steps 360 is added first so that 0
// stepped down gives 359 (the remainder keeps the sign of the dividend).
int wrap360(long long newValue, bool down)
{
    // Example: 0 stepped down by 1 gives -1 + 360 = 359, and 359 % 360 = 359; 359 stepped up by 1
    // gives 360 % 360 = 0.
    if (down)
        newValue += 360;
    return static_cast<int>(newValue % 360);
}

// Real fields add realStep and whole fields add wholeStep, so the two kinds can step by different
// amounts for the same key.
void step(DoubleEditField* field, int nType, bool wrap, double realStep, int wholeStep)
{
    if (!field)
        return;
    if (nType == 1) {
        double v = DoubleValue(field) + realStep;
        if (wrap) {
            // The fraction is lost before the remainder is taken.
            allPurposesDouble = wrap360(NumberFormat::toInt32(v), realStep < 0);
            v = allPurposesDouble;
        }
        DoubleValue(field, v);
    } else {
        // The sum is taken in long long, so adding to an int near its limit cannot overflow before
        // toInt32 brings it back.
        const long long n = static_cast<long long>(IntValue(field)) + wholeStep;
        int v;
        if (wrap) {
            allPurposesInteger = wrap360(n, wholeStep < 0);
            v = allPurposesInteger;
        } else {
            v = NumberFormat::toInt32(static_cast<double>(n));
        }
        IntValue(field, v);
    }
}

} // namespace

double textValue(const QString& text)
{
    QString t = text.trimmed();
    // Example: in a locale with a comma separator, " 3,5 " becomes "3.5" before parsing.
    const QString sep = NumberFormat::displayLocale().decimalPoint();
    if (sep != QLatin1String("."))
        t.replace(sep, QLatin1String("."));
    return NumberFormat::textToFieldNumber(t);
}

int IntValue(const QLineEdit* field)
{
    if (!field)
        return 0;
    // Halfway values round away from zero.
    return NumberFormat::toInt32(std::round(textValue(field->text())));
}

void IntValue(QLineEdit* field, int value)
{
    if (field)
        field->setText(NumberFormat::formatNumber(value, QStringLiteral("###")));
}

double DoubleValue(const QLineEdit* field)
{
    return field ? textValue(field->text()) : 0.0;
}

QString precisionMask(int precision)
{
    if (precision < 1 || precision > 8)
        return QString();
    // Example: a Precision of 3 gives "-###.000".
    return QStringLiteral("-###.") + QString(precision, u'0');
}

void DoubleValue(DoubleEditField* field, double value)
{
    if (!field)
        return;
    const QString mask = precisionMask(field->Precision);
    // An unsupported Precision leaves the field's text as it was.
    if (mask.isEmpty())
        return;
    field->setText(NumberFormat::formatNumber(value, mask));
}

void Inc(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, 1.0, 1); }
void Dec(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, -1.0, -1); }
void IncTen(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, 10.0, 10); }
void DecTen(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, -10.0, -10); }
// Whole-number fields step by 5 for the decimal keys and by 20 for the hundredths keys, not by a
// fraction.
void IncDecimal(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, 0.1, 5); }
void DecDecimal(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, -0.1, -5); }
void IncHundreds(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, 0.01, 20); }
void DecHundreds(DoubleEditField* f, int nType, bool wrap) { step(f, nType, wrap, -0.01, -20); }

int ListIndex(const QAbstractItemView* list)
{
    if (!list || !list->selectionModel())
        return -1;
    const QModelIndexList rows = list->selectionModel()->selectedIndexes();
    int best = -1;
    // A row with several selected cells appears once per cell; keeping the lowest row still yields
    // one answer.
    for (const QModelIndex& i : rows)
        if (best < 0 || i.row() < best)
            best = i.row();
    return best;
}

void SetListIndex(QAbstractItemView* list, int row)
{
    if (!list || !list->model() || !list->selectionModel())
        return;
    // Any row outside the model, -1 included, clears the selection instead of selecting.
    if (row < 0 || row >= list->model()->rowCount()) {
        list->clearSelection();
        return;
    }
    // Makes the row current and selects all of its cells, replacing any earlier selection.
    list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void AddBigRow(QAbstractItemView* list, const QStringList& values)
{
    QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model)
        return;
    const int row = model->rowCount();
    // When the model refuses the new row, nothing is written.
    if (!model->insertRow(row))
        return;
    const int columns = model->columnCount();
    if (columns == 0)
        return;
    // The first cell gets " " before the values are written, so a row with no values still has a
    // non-empty label; a first value replaces it.
    model->setData(model->index(row, 0), QStringLiteral(" "));
    const qsizetype n = std::min<qsizetype>(values.size(), columns);
    for (qsizetype i = 0; i < n; ++i)
        model->setData(model->index(row, int(i)), values[i]);
}

namespace {

// The text of a cell as the list shows it.
QString cellText(const QAbstractItemModel* model, int row, int column)
{
    return model->index(row, column).data(Qt::DisplayRole).toString();
}

} // namespace

int IndexOf(const QAbstractItemView* list, const QString& text, int column)
{
    const QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model || text.isEmpty() || column < 0 || column >= model->columnCount())
        return -1;
    const int rows = model->rowCount();
    for (int r = 0; r < rows; ++r)
        if (cellText(model, r, column).compare(text, Qt::CaseInsensitive) == 0)
            return r;
    return -1;
}

void SearchIndex(QAbstractItemView* list, const QString& text, int column, bool fromStart)
{
    const QAbstractItemModel* model = list ? list->model() : nullptr;
    if (!model)
        return;
    const int rows = model->rowCount();
    // With no selection, ListIndex gives -1, so the search starts at row 0; after the last row it
    // also starts again at 0.
    int start = ListIndex(list) + 1;
    if (start >= rows || fromStart)
        start = 0;
    if (text.isEmpty() || column < 0 || column >= model->columnCount())
        return;
    // The search runs only from start to the end and never goes on to the rows above start.
    for (int r = start; r < rows; ++r) {
        if (cellText(model, r, column).contains(text, Qt::CaseInsensitive)) {
            SetListIndex(list, r);
            return;
        }
    }
}

} // namespace ObjectExtends
