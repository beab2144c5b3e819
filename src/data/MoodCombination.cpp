/*
 * Keeps a combination's colours in the order they were added, with a separate Order that maps each
 * display position to a stored position. Each method that indexes Colors through Order runs
 * repairOrder first, so the index is always a permutation of 0..n-1. SaveData writes the name and
 * then one line per colour, with its order entry after '>'; SetFromData reads that back.
 * GetPicture draws the display colours into the kept resize picture.
 */
#include "data/MoodCombination.h"

#include "data/Globals.h"
#include "data/MoodCombinationPicture.h"
#include "data/RangeIndexer.h"

#include <algorithm>

namespace {

bool isPermutation(const std::vector<int>& order)
{
    const int n = static_cast<int>(order.size());
    // Duplicates and out-of-range values both fail: {0, 0} repeats 0, and {0, 3} for two colours
    // has 3 >= 2.
    std::vector<char> seen(order.size(), 0);
    for (int v : order) {
        if (v < 0 || v >= n || seen[v])
            return false;
        seen[v] = 1;
    }
    return true;
}

} // namespace

MoodCombination::MoodCombination(const QString& name)
{
    Reset(name);
}

void MoodCombination::Reset(const QString& name)
{
    Colors.clear();
    Order.clear();
    Name = name;
    SelectedIndex = -1;
}

void MoodCombination::AddColor(const MoodColor& color)
{
    Colors.push_back(color);
    Order.push_back(static_cast<int>(Colors.size()) - 1);
    SelectedIndex = -1;
}

void MoodCombination::DeleteAllColors()
{
    Colors.clear();
    Order.clear();
    SelectedIndex = -1;
}

void MoodCombination::Rename(const QString& name)
{
    Name = name;
}

void MoodCombination::repairOrder()
{
    const int n = static_cast<int>(Colors.size());
    Order.resize(Colors.size(), 0);
    if (isPermutation(Order))
        return;
    // Entries above n-1 are lowered once: {2, 0} for two colours becomes {1, 0}, a permutation,
    // while {3, 0} becomes {2, 0} and falls through to the reset.
    for (int& v : Order)
        if (v > n - 1)
            --v;
    if (isPermutation(Order))
        return;
    for (int i = 0; i < n; ++i)
        Order[i] = i;
}

void MoodCombination::RemoveColor(int position)
{
    // The selection goes first, also when the position names no colour (which
    // is then ignored): every removal request leaves nothing selected.
    SelectedIndex = -1;
    const int n = static_cast<int>(Colors.size());
    if (position < 0 || position >= n)
        return;
    repairOrder();
    // k is the stored position shown at this display position; its colour leaves Colors and its
    // row leaves Order.
    const int k = Order[position];
    Colors.erase(Colors.begin() + k);
    Order.erase(Order.begin() + position);
    // Stored positions above k move down by one to keep Order a permutation: removing position 0
    // from {1, 2, 0} (k 1) leaves {2, 0}, which becomes {1, 0}.
    for (int& v : Order)
        if (v > k)
            --v;
}

std::vector<QStringList> MoodCombination::OrderRows()
{
    repairOrder();
    std::vector<QStringList> rows;
    rows.reserve(Order.size());
    for (int k : Order) {
        MoodColor& c = Colors[k];
        const QColor rgb = c.DisplayColor();
        rows.push_back({QString::number(k), QString::number(rgb.red()), QString::number(rgb.green()),
                        QString::number(rgb.blue()), c.mColor.Name});
    }
    return rows;
}

void MoodCombination::GetOrder(OrderList* list)
{
    if (!list)
        return;
    list->DeleteAllRows();
    for (const QStringList& row : OrderRows())
        list->AddRow(row);
    list->SetDefaultRowHeight(list->Height() / 21);
}

void MoodCombination::SetOrder(const std::vector<int>& storedPositions, int selectedRow)
{
    SelectedIndex = -1;
    const size_t n = Colors.size();
    Order.resize(n, 0);
    // Rows that have a colour are copied; any other row keeps its entry or the 0 added by resize,
    // and repairOrder settles the result.
    for (size_t r = 0; r < std::min(n, storedPositions.size()); ++r)
        Order[r] = storedPositions[r];
    repairOrder();
    SelectedIndex = (selectedRow >= 0 && selectedRow < static_cast<int>(n)) ? selectedRow : -1;
}

void MoodCombination::SetOrder(OrderList* list)
{
    SelectedIndex = -1;
    if (!list)
        return;
    std::vector<int> stored;
    const int rows = list->ListCount();
    stored.reserve(std::max(0, rows));
    for (int r = 0; r < rows; ++r)
        stored.push_back(textToInt32(list->Cell(r, 0)));
    SetOrder(stored, list->ListIndex());
}

QString MoodCombination::SaveData() const
{
    const QString eol = Globals::recordEOL();
    // A name can hold neither the record separator nor the line end.
    QString out = ColorSetFile::oneLineName(Name) + eol;
    for (size_t i = 0; i < Colors.size(); ++i) {
        if (i > 0)
            out += eol;
        // A colour without an order entry is written with its own stored position.
        out += Colors[i].SaveString() + QChar(ColorSetFile::kOrderSeparator) +
               QString::number(i < Order.size() ? Order[i] : static_cast<int>(i));
    }
    return out;
}

void MoodCombination::SetFromData(const QString& data)
{
    Reset(QString());
    // The data is split by the line end that SaveData writes; the first piece is the name, and
    // each later piece is one colour line.
    const QStringList pieces = data.split(Globals::recordEOL());
    Name = ColorSetFile::oneLineName(pieces.value(0));
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QString& line = pieces[i];
        if (line.isEmpty())
            continue;
        // The order entry is always digits, so the last ">" separates it, even
        // when a label written by an earlier version holds a ">".
        const qsizetype cut = line.lastIndexOf(QChar(ColorSetFile::kOrderSeparator));
        const QString item = cut < 0 ? line : line.left(cut);
        const QString order = cut < 0 ? QString() : line.mid(cut + 1);
        std::optional<MoodColor> c = MoodColor::FromItem(item);
        if (!c)
            continue;
        Colors.push_back(std::move(*c));
        // Order entries are taken as written and checked only by the repairOrder after the loop.
        Order.push_back(textToInt32(order));
    }
    repairOrder();
    SelectedIndex = -1;
}

std::vector<QColor> MoodCombination::DisplayColors()
{
    repairOrder();
    std::vector<QColor> out;
    out.reserve(Order.size());
    for (int k : Order)
        out.push_back(Colors[k].DisplayColor());
    return out;
}

QImage MoodCombination::GetPicture(int width, int height, int view, bool flat)
{
    // Returning before drawing leaves the kept resize picture as it was.
    if (width < 1 || height < 1)
        return {};
    // SelectedIndex is a display position, so it is passed together with the colours already in
    // display order.
    MoodPicture::drawInto(resizePicture, DisplayColors(), SelectedIndex, width, height, view, flat);
    return resizePicture;
}
