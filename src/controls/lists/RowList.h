#pragma once
// What the program's painted lists of colours share: 16-pixel rows in the
// system font at size 10, one whole row selected at a time, no editing,
// scrolling by rows, no grid, no word wrap and no scroll bars of their own
// (each owner pairs its list with the program's bar, ListBarLink). Tab and
// Shift+Tab leave the list like any other control; the arrows, Page Up/Down,
// Home and End move the selection.
#include <QModelIndex>

class QAbstractItemModel;
class QTableView;

namespace RowList {

inline constexpr int kRowHeight = 16;

// Gives a list these settings.
void setUp(QTableView* list);

// Where Home (first true) or End goes in such a list: its first or its last
// row, in column 0; invalid when the list has no rows.
QModelIndex endRow(const QAbstractItemModel* model, bool first);

} // namespace RowList
