// The colour-range list's model: one reset per filtering, sorting by the
// colours' numbers with ties kept in system order, the names in the user's
// collation, the texts as the list shows them.
#include "engine/EngineTestSupport.h"
#include "engine/NumberFormat.h"
#include "tools/colorrange/RangeListModel.h"

#include <QColor>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

// System order; H and C as the colour's a* and b* give them. The ranks are
// the name's place in German collation and in the C locale's (character
// codes, letter case aside), numbers compared as numbers in both.
struct Entry {
    const char* name;
    int rank;
    double L, a, b, H, C;
    int cRank;
};
const Entry kEntries[] = {
    {"Ton 10", 4, 50, 10, 0, 0, 10, 3},    // 0
    {"Ton 2", 3, 40, 0, 20, 90, 20, 2},    // 1
    {"Ärmel", 1, 50, -10, 0, 180, 10, 5},  // 2
    {"Ton 2", 3, 40, 0, 20, 90, 20, 2},    // 3: the same as 1
    {"apfel", 0, 60, 0, -10, 270, 10, 0},  // 4
    {"Zeder", 5, 50, 10, 0, 0, 10, 4},     // 5: the numbers of 0
    {"Moos", 2, 52.3, 6, 8, 53.13, 10, 1}, // 6
};
constexpr int kEntryCount = int(std::size(kEntries));
// The entries again and again, so that the sort meets many ties.
constexpr int kCount = 6 * kEntryCount;

const Entry& entry(int i)
{
    return kEntries[i % kEntryCount];
}

std::vector<EasyColor> colours()
{
    std::vector<EasyColor> out;
    for (int i = 0; i < kCount; ++i)
        out.emplace_back(entry(i).L, entry(i).a, entry(i).b, QString::fromUtf8(entry(i).name) + QStringLiteral("#12,5#Z 1"));
    return out;
}

std::vector<int> allRows()
{
    std::vector<int> rows(kCount);
    std::iota(rows.begin(), rows.end(), 0);
    return rows;
}

// The order a user expects: by the value, equal values in system order.
template <class Value>
std::vector<int> expectedOrder(const std::vector<int>& rows, Value Entry::*value, bool descending)
{
    std::vector<int> order = rows;
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        const double vx = std::round(entry(x).*value * 100), vy = std::round(entry(y).*value * 100);
        return descending ? vx > vy : vx < vy;
    });
    return order;
}

class RangeListModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetEngine();
        system = RangeFilter::RangedSystem(colours());
        model.setSystem(&system);
    }
    void TearDown() override { NumberFormat::setDisplayLocale(QLocale()); }

    RangeFilter::RangedSystem system;
    RangeListModel model;
};

TEST_F(RangeListModelTest, EachFilteringIsOneResetAndNoRowByRowInsert)
{
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removes(&model, &QAbstractItemModel::rowsRemoved);
    model.sort(RangeListModel::C, Qt::DescendingOrder);
    model.refill(allRows());
    model.refill({1, 4, 6});
    model.refill({});
    EXPECT_EQ(resets.count(), 3);
    EXPECT_EQ(inserts.count(), 0);
    EXPECT_EQ(removes.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(RangeListModelTest, SortsEachNumberColumnWithTiesInSystemOrder)
{
    struct Column {
        int column;
        double Entry::*value;
    };
    const Column columns[] = {{RangeListModel::L, &Entry::L},
                              {RangeListModel::A, &Entry::a},
                              {RangeListModel::B, &Entry::b},
                              {RangeListModel::H, &Entry::H},
                              {RangeListModel::C, &Entry::C}};
    for (const Column& c : columns)
        for (const bool descending : {false, true}) {
            model.refill(allRows());
            model.sort(c.column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
            EXPECT_EQ(model.systemIndexes(), expectedOrder(allRows(), c.value, descending))
                << "column " << c.column << (descending ? " descending" : " ascending");
            // The next filtering comes sorted the same way.
            const std::vector<int> some = {0, 2, 3, 5, 6, 9, 17, 24, 30, 31, 40};
            model.refill(some);
            EXPECT_EQ(model.systemIndexes(), expectedOrder(some, c.value, descending))
                << "refilled, column " << c.column;
        }
}

TEST_F(RangeListModelTest, SortsNamesInTheUsersCollationWithNumbersAsNumbers)
{
    const QLocale before;
    const struct {
        QLocale locale;
        int Entry::*rank;
    } locales[] = {{QLocale(QLocale::German, QLocale::Germany), &Entry::rank}, {QLocale::c(), &Entry::cRank}};
    for (const auto& l : locales) {
        QLocale::setDefault(l.locale);
        RangeListModel fresh;
        fresh.setSystem(&system); // the name order is made for the locale in force
        fresh.refill(allRows());
        fresh.sort(RangeListModel::Name, Qt::AscendingOrder);
        EXPECT_EQ(fresh.systemIndexes(), expectedOrder(allRows(), l.rank, false)) << l.locale.name().toStdString();
        fresh.sort(RangeListModel::Name, Qt::DescendingOrder);
        EXPECT_EQ(fresh.systemIndexes(), expectedOrder(allRows(), l.rank, true)) << l.locale.name().toStdString();
        // No column chosen: system order again.
        fresh.sort(-1, Qt::AscendingOrder);
        EXPECT_EQ(fresh.systemIndexes(), allRows());
    }
    QLocale::setDefault(before);
}

TEST_F(RangeListModelTest, TheSelectionStaysOnItsColourWhenTheRowsAreSorted)
{
    model.refill(allRows());
    QItemSelectionModel selection(&model);
    selection.select(model.index(13, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    model.sort(RangeListModel::L, Qt::DescendingOrder);
    const QModelIndexList rows = selection.selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(model.systemIndex(rows.first().row()), 13);
    EXPECT_EQ(rows.first().row(), 7); // six colours of L 60, then the L 52.3 ones: 6, 13, ...
}

TEST_F(RangeListModelTest, ShowsTheValuesInTheUsersDecimalsAndTheSwatchInTheDisplayColour)
{
    model.refill({2, 6});
    struct Case {
        QLocale locale;
        QStringList moos;
    };
    const Case cases[] = {
        {QLocale::c(), {"Moos", "52.30", "6.00", "8.00", "53", "10"}},
        {QLocale(QLocale::German, QLocale::Germany), {"Moos", "52,30", "6,00", "8,00", "53", "10"}},
    };
    for (const Case& c : cases) {
        NumberFormat::setDisplayLocale(c.locale);
        for (int column = 0; column < RangeListModel::ColumnCount; ++column)
            EXPECT_EQ(model.data(model.index(1, column)).toString(), c.moos[column]) << column;
    }
    NumberFormat::setDisplayLocale(QLocale::c());
    EXPECT_EQ(model.data(model.index(0, RangeListModel::A)).toString(), QStringLiteral("-10.00"));
    EXPECT_EQ(model.data(model.index(0, 0), RangeListModel::SystemIndexRole).toInt(), 2);
    EXPECT_EQ(model.data(model.index(0, 0), RangeListModel::SwatchRole).value<QColor>().rgb(),
              QColor::fromRgb(system.colour(2).RGBColor()).rgb());
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("a*"));
    EXPECT_FALSE(model.data(model.index(2, 0)).isValid()); // past the last row
}

} // namespace
