#include "tools/colorrange/RangeListModel.h"

#include "engine/NameOrder.h"
#include "engine/NumberFormat.h"

#include <QCollatorSortKey>
#include <QColor>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {

const char* const kHeadings[RangeListModel::ColumnCount] = {"Name", "L", "a*", "b*", "H", "C"};

} // namespace

RangeListModel::RangeListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void RangeListModel::setSystem(const RangeFilter::RangedSystem* system)
{
    beginResetModel();
    system_ = system;
    rows_.clear();
    nameRanks_.clear();
    endResetModel();
}

void RangeListModel::refill(std::vector<int> systemIndexes)
{
    beginResetModel();
    rows_ = std::move(systemIndexes);
    if (!system_)
        rows_.clear();
    sortRows();
    endResetModel();
}

int RangeListModel::systemIndex(int row) const
{
    if (row < 0 || row >= int(rows_.size()))
        return -1;
    return rows_[size_t(row)];
}

int RangeListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(rows_.size());
}

int RangeListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString RangeListModel::cellText(int row, int column) const
{
    const int i = systemIndex(row);
    if (i < 0 || !system_ || !system_->isIndex(i))
        return {};
    const EasyColor& c = system_->colour(i);
    const RangeFilter::Numbers& n = system_->numbersOf(i);
    switch (column) {
    case Name: return c.Name;
    case L: return NumberFormat::formatNumber(c.L, QStringLiteral("###.00"));
    case A: return NumberFormat::formatNumber(c.a, QStringLiteral("-###.00"));
    case B: return NumberFormat::formatNumber(c.b, QStringLiteral("-###.00"));
    case H: return NumberFormat::formatNumber(n.H, QStringLiteral("###"));
    case C: return NumberFormat::formatNumber(n.C, QStringLiteral("###"));
    default: return {};
    }
}

QVariant RangeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= ColumnCount)
        return {};
    const int i = systemIndex(index.row());
    if (i < 0 || !system_ || !system_->isIndex(i))
        return {};
    switch (role) {
    case Qt::DisplayRole: return cellText(index.row(), index.column());
    case SystemIndexRole: return i;
    case SwatchRole: return QColor::fromRgb(system_->numbersOf(i).rgb);
    default: return {};
    }
}

QVariant RangeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < ColumnCount)
        return QString::fromLatin1(kHeadings[section]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags RangeListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void RangeListModel::sort(int column, Qt::SortOrder order)
{
    sortColumn_ = column >= 0 && column < ColumnCount ? column : -1;
    sortOrder_ = order;
    if (rows_.empty())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> beforeIndexes;
    beforeIndexes.reserve(size_t(before.size()));
    for (const QModelIndex& p : before)
        beforeIndexes.push_back(systemIndex(p.row()));
    sortRows();
    // Where each colour stands now, so that the selection stays on it.
    std::vector<int> rowOf(size_t(system_ ? system_->size() : 0), -1);
    for (size_t r = 0; r < rows_.size(); ++r)
        rowOf[size_t(rows_[r])] = int(r);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype k = 0; k < before.size(); ++k) {
        const int i = beforeIndexes[size_t(k)];
        after.push_back(i < 0 ? QModelIndex() : index(rowOf[size_t(i)], before[k].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RangeListModel::sortRows()
{
    if (!system_ || rows_.empty())
        return;
    if (sortColumn_ < 0) {
        std::sort(rows_.begin(), rows_.end());
        return;
    }
    const bool down = sortOrder_ == Qt::DescendingOrder;
    // A strict order on (value, system index): equal values never compare as
    // "less" both ways, and a tie keeps the system order in either direction.
    auto byKey = [this, down](auto key) {
        std::sort(rows_.begin(), rows_.end(), [&](int x, int y) {
            const auto kx = key(x);
            const auto ky = key(y);
            if (kx != ky)
                return down ? ky < kx : kx < ky;
            return x < y;
        });
    };
    const RangeFilter::RangedSystem& s = *system_;
    switch (sortColumn_) {
    case Name: {
        const std::vector<int>& ranks = nameRanks();
        byKey([&](int i) { return ranks[size_t(i)]; });
        break;
    }
    case L: byKey([&](int i) { return s.colour(i).L; }); break;
    case A: byKey([&](int i) { return s.colour(i).a; }); break;
    case B: byKey([&](int i) { return s.colour(i).b; }); break;
    case H: byKey([&](int i) { return s.numbersOf(i).H; }); break;
    case C: byKey([&](int i) { return s.numbersOf(i).C; }); break;
    default: break;
    }
}

const std::vector<int>& RangeListModel::nameRanks() const
{
    if (!system_ || nameRanks_.size() == size_t(system_->size()))
        return nameRanks_;
    // The program's name order; the keys are made once per system.
    const NameOrder names;
    const int n = system_->size();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        keys.push_back(names.sortKey(system_->colour(i).Name));
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int x, int y) { return keys[size_t(x)].compare(keys[size_t(y)]) < 0; });
    nameRanks_.assign(size_t(n), 0);
    int rank = 0;
    for (int k = 0; k < n; ++k) {
        if (k > 0 && keys[size_t(order[size_t(k - 1)])].compare(keys[size_t(order[size_t(k)])]) != 0)
            ++rank;
        nameRanks_[size_t(order[size_t(k)])] = rank;
    }
    return nameRanks_;
}
