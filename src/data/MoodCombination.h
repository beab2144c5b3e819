#pragma once
// One named combination of a colour set: its colours in the order they were
// added, their display order and the selected display position.
#include "data/MoodColor.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

// The colour-sets window's order list as the combination fills and reads it:
// one row per display position, cell 0 the stored position of the colour,
// cells 1 to 3 red, green and blue, cell 4 the label.
class OrderList {
public:
    virtual ~OrderList() = default;
    virtual void DeleteAllRows() = 0;
    virtual void AddRow(const QStringList& cells) = 0;
    virtual int ListCount() const = 0;
    virtual QString Cell(int row, int column) const = 0;
    virtual int ListIndex() const = 0; // the selected row, -1 for none
    virtual int Height() const = 0;
    virtual void SetDefaultRowHeight(int height) = 0;
};

class MoodCombination {
public:
    explicit MoodCombination(const QString& name = QString());

    // The picture of the combination (see MoodPicture::draw); a null image
    // when width or height is below 1. Every picture returned is kept as the
    // resize picture; the next one of the same size is drawn into it in place
    // when the caller no longer holds the one before.
    QImage GetPicture(int width, int height, int view, bool flat);

    void AddColor(const MoodColor& color);
    void DeleteAllColors();
    void Rename(const QString& name);
    void Reset(const QString& name);

    // Fills the order list with one row per display position and sets its row
    // height to the list's height / 21. Without a list nothing happens.
    void GetOrder(OrderList* list);
    // Takes the display order back from the list (cell 0 of each row) and the
    // selected row as SelectedIndex. Without a list only SelectedIndex is reset.
    void SetOrder(OrderList* list);

    // The rows GetOrder writes, one per display position.
    std::vector<QStringList> OrderRows();
    // Order(r) = storedPositions(r) for each row r that has a colour; rows beyond
    // the colours are ignored, and an order that is then no permutation of the
    // stored positions is reset to 0..n-1. selectedRow outside the colours gives -1.
    void SetOrder(const std::vector<int>& storedPositions, int selectedRow);

    bool HasResizePicture() const { return !resizePicture.isNull(); }
    QImage GetResizePicture() const { return resizePicture; }

    // Removes the colour shown at that display position; a position outside
    // the colours removes nothing. Either way SelectedIndex becomes -1.
    void RemoveColor(int position);

    // The combination record of the colour-set file.
    QString SaveData() const;
    // Replaces the combination by the one a combination record describes.
    // Colour lines whose item has fewer than six fields are skipped; a display
    // order that is not a permutation of the colours is reset to 0..n-1. The
    // name is read as a one-line name.
    void SetFromData(const QString& data);

    // The display colours in display order.
    std::vector<QColor> DisplayColors();

    QString Name;
    std::vector<MoodColor> Colors;
    std::vector<int> Order;
    int SelectedIndex = -1;

private:
    // Brings Order back to a permutation of 0..n-1: an entry beyond the last
    // colour is lowered by one once; if that is not enough, the order becomes 0..n-1.
    void repairOrder();

    QImage resizePicture;
};
