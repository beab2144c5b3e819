#pragma once
// The rows of a colour list. They come either from the colours of a loaded
// colour system, shared with the list's owner, or from texts set row by row.
//
// Rows of colours cost nothing until they are shown: a cell's text is made
// when it is asked for, as the collection loader would have written it (cell
// 0 the label, cells 1 to 3 L, a and b as data numbers, cell 4 the light
// reflectance value text and cell 5 the Zelvo text). Texts set into such a
// list turn its rows into text rows first.
//
// Every cell is enabled, selectable, draggable and editable; a cell that was
// never set reads as empty.
#include "engine/EasyColor.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <memory>
#include <vector>

// The colours of a loaded colour system, shared (never copied) with the list
// and the fan window that show them; loading a system refills the same array.
using SystemColours = std::shared_ptr<std::vector<EasyColor>>;

class ColourRowsModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ColourRowsModel(int columns, QObject* parent = nullptr);

    // One row per colour, in one reset. The list reads the array as it is
    // when a cell is asked for; whoever refills it sets it again afterwards.
    void setColours(SystemColours colours);
    // The rows as texts, in one reset; cells beyond the columns are dropped.
    void setTextRows(std::vector<QStringList> rows);
    void clear();

    // The text of a cell; empty outside the rows and columns.
    QString cell(int row, int column) const;
    // Sets one cell of an existing row.
    void setCell(int row, int column, const QString& text);

    // More rows are empty, fewer drop the last ones; columns the same.
    void setRowCount(int rows);
    void setColumnCount(int columns);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    // The colour rows become text rows (before a text is set into them).
    void toTextRows();
    static QString colourCell(const EasyColor& colour, int column);

    SystemColours colours_;        // the rows' colours, null for text rows
    std::vector<QStringList> texts_;
    int rows_ = 0;
    int columns_ = 0;
};
