#pragma once
// The rows of the colour-range list: the colours of a ranged system that the
// last filtering kept, with the columns "Name", "L", "a*", "b*", "H" and "C".
// Each filtering replaces the rows in one model reset, already sorted by the
// column the user chose; sorting compares the colours' numbers, not the texts
// shown, and rows with equal values keep their system order (a strict order:
// ties fall back to the system index, in both directions).
#include "tools/colorrange/RangeFilter.h"

#include <QAbstractTableModel>
#include <vector>

class RangeListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Name = 0, L, A, B, H, C, ColumnCount };
    // The colour's index in the system (int) and its display colour (QColor).
    static constexpr int SystemIndexRole = Qt::UserRole;
    static constexpr int SwatchRole = Qt::UserRole + 1;

    explicit RangeListModel(QObject* parent = nullptr);

    // The system whose colours the rows index; it must outlive its use here.
    // Empties the rows (one reset) and forgets the name order of the old one.
    void setSystem(const RangeFilter::RangedSystem* system);
    const RangeFilter::RangedSystem* system() const { return system_; }

    // Replaces the rows by these system indexes (in system order, as the filter
    // gives them) and sorts them by the current column: one model reset.
    void refill(std::vector<int> systemIndexes);

    // The system index of a row; −1 for a row that does not exist.
    int systemIndex(int row) const;
    const std::vector<int>& systemIndexes() const { return rows_; }

    // -1: no column chosen, the rows stay in system order.
    int sortColumn() const { return sortColumn_; }
    Qt::SortOrder sortOrder() const { return sortOrder_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Sorts the rows (the selection follows its colour) and keeps the column
    // and direction for the next filtering.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The text of a cell as the list shows it.
    QString cellText(int row, int column) const;

private:
    void sortRows();
    const std::vector<int>& nameRanks() const;

    const RangeFilter::RangedSystem* system_ = nullptr;
    std::vector<int> rows_;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    // Each colour's place in the names' collation order (equal names share
    // one), made on the first sort by name after a system change.
    mutable std::vector<int> nameRanks_;
};
