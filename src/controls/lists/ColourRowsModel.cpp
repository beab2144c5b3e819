/*
 * Serves a table of cells in two modes: colour rows, where colours_ is set and each cell's text is
 * made on request from the shared array, and text rows, where colours_ is null and texts_ holds
 * the strings. rows_ is kept apart from the array and fixed when the colours are set. Any edit,
 * whether a cell set, a row inserted or removed, or columns narrowed, first turns colour rows into
 * text rows through toTextRows. Replacing all content goes through a model reset; the smaller
 * changes use the matching begin/end notifications.
 */
#include "controls/lists/ColourRowsModel.h"

#include "engine/NumberFormat.h"

#include <algorithm>

// A negative column count becomes 0.
ColourRowsModel::ColourRowsModel(int columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::max(columns, 0))
{
}

void ColourRowsModel::setColours(SystemColours colours)
{
    beginResetModel();
    texts_.clear();
    colours_ = std::move(colours);
    // The count is taken now and does not follow later refills of the array; a null array gives no
    // rows.
    rows_ = colours_ ? int(colours_->size()) : 0;
    endResetModel();
}

void ColourRowsModel::setTextRows(std::vector<QStringList> rows)
{
    beginResetModel();
    colours_.reset();
    texts_ = std::move(rows);
    for (QStringList& r : texts_)
        if (r.size() > columns_)
            r.resize(columns_);
    rows_ = int(texts_.size());
    endResetModel();
}

void ColourRowsModel::clear()
{
    setTextRows({});
}

QString ColourRowsModel::colourCell(const EasyColor& colour, int column)
{
    switch (column) {
    case 0: return colour.Name;
    case 1: return NumberFormat::numberToText(colour.L);
    case 2: return NumberFormat::numberToText(colour.a);
    case 3: return NumberFormat::numberToText(colour.b);
    case 4: return colour.YString;
    case 5: return colour.ZelvoString;
    default: return {};
    }
}

QString ColourRowsModel::cell(int row, int column) const
{
    // Short rows and a shrunken array both read as empty, rather than as an error.
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return {};
    if (colours_) {
        // Read as the array is now: an owner refilling it may have made it shorter.
        if (size_t(row) >= colours_->size())
            return {};
        return colourCell((*colours_)[size_t(row)], column);
    }
    return texts_[size_t(row)].value(column);
}

void ColourRowsModel::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return;
    // Setting a single cell turns every colour row into text rows, so later refills of the shared
    // array no longer show in this list.
    toTextRows();
    QStringList& r = texts_[size_t(row)];
    while (r.size() <= column)
        r.append(QString());
    r[column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole, Qt::EditRole});
}

void ColourRowsModel::toTextRows()
{
    if (!colours_)
        return;
    // Rows past the array's end stay as empty lists. With rows_ 5 and 3 colours, for example, rows
    // 3 and 4 become empty.
    std::vector<QStringList> texts(static_cast<size_t>(rows_));
    const size_t n = std::min(size_t(rows_), colours_->size());
    for (size_t r = 0; r < n; ++r)
        for (int c = 0; c < columns_; ++c)
            texts[r].append(colourCell((*colours_)[r], c));
    texts_ = std::move(texts);
    colours_.reset();
}

void ColourRowsModel::setRowCount(int rows)
{
    // Going through insertRows and removeRows gives views the proper notifications.
    rows = std::max(rows, 0);
    if (rows > rows_)
        insertRows(rows_, rows - rows_);
    else if (rows < rows_)
        removeRows(rows, rows_ - rows);
}

void ColourRowsModel::setColumnCount(int columns)
{
    columns = std::max(columns, 0);
    if (columns == columns_)
        return;
    if (columns > columns_) {
        // Widening touches no data; the new cells read as empty, because colourCell returns
        // nothing past column 5.
        beginInsertColumns({}, columns_, columns - 1);
        columns_ = columns;
        endInsertColumns();
        return;
    }
    // Narrowing freezes colour rows first, so the removed columns are dropped from the texts.
    beginRemoveColumns({}, columns, columns_ - 1);
    toTextRows();
    columns_ = columns;
    for (QStringList& r : texts_)
        if (r.size() > columns_)
            r.resize(columns_);
    endRemoveColumns();
}

int ColourRowsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int ColourRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns_;
}

QVariant ColourRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return cell(index.row(), index.column());
}

bool ColourRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags ColourRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEditable;
}

bool ColourRowsModel::insertRows(int row, int count, const QModelIndex& parent)
{
    // A row equal to rows_ appends at the end.
    if (parent.isValid() || row < 0 || row > rows_ || count < 1)
        return false;
    beginInsertRows({}, row, row + count - 1);
    toTextRows();
    texts_.insert(texts_.begin() + row, size_t(count), QStringList());
    rows_ += count;
    endInsertRows();
    return true;
}

bool ColourRowsModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rows_)
        return false;
    beginRemoveRows({}, row, row + count - 1);
    toTextRows();
    texts_.erase(texts_.begin() + row, texts_.begin() + row + count);
    rows_ -= count;
    endRemoveRows();
    return true;
}
