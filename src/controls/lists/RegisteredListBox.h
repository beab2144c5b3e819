#pragma once
// The colour list of the tool windows: a table of colour-list rows (cell 0 the
// label, cells 1 to 3 L, a and b as data numbers, cell 4 the light reflectance
// value text, cell 5 the Zelvo text) of which only the label column shows.
// The rows are a ColourRowsModel: a loaded system's colours become rows
// without a text made for them, and only the rows painted are formatted.
// Tab and Shift+Tab move the focus on through the window's controls; the
// arrows, Page Up/Down, Home and End move the selection.
// On every change of the selection it raises Change and then, for an owner
// that listens, SelectedColor with the selected row's colour. The owner's cell
// painting is asked for existing rows only; clicks, keys and row drags reach
// the owner through events of the list's own.
//
// Events with an answer carry a bool* that a handler sets to true to answer
// True; with no handler the answer is False and the list does what it does by
// default.
#include "controls/lists/ColourRowsModel.h"
#include "data/CSFiles.h"
#include "data/Graphics.h"
#include "engine/EasyColor.h"

#include <QTableView>
#include <vector>

class QMimeData;

class RegisteredListBox : public QTableView {
    Q_OBJECT
public:
    explicit RegisteredListBox(QWidget* parent = nullptr);

    int ListIndex() const;
    void setListIndex(int row); // -1 clears the selection
    int ListCount() const { return rows_->rowCount(); }
    int ColumnCount() const { return rows_->columnCount(); }
    QString Cell(int row, int column) const { return rows_->cell(row, column); }
    void setCell(int row, int column, const QString& text) { rows_->setCell(row, column, text); }
    void AddRow(const QStringList& cells);
    // Replace every row (after the selection is cleared): one row per colour,
    // read from the shared array whenever a row is shown, or rows of texts.
    void setColours(const SystemColours& colours);
    void setRows(const std::vector<CSFiles::ColorRow>& rows);
    void DeleteAllRows();

    // The rows and columns as a table has them; more rows are empty ones.
    int rowCount() const { return rows_->rowCount(); }
    int columnCount() const { return rows_->columnCount(); }
    void setRowCount(int rows) { rows_->setRowCount(rows); }
    void setColumnCount(int columns) { rows_->setColumnCount(columns); }

    // The first visible row, for the program's own scroll bar.
    int ScrollPosition() const;
    void setScrollPosition(int row);
    int visibleRows() const; // whole 16-pixel rows that fit

    // What the framework's cell painting asks; true when the owner painted.
    bool cellBackgroundPaint(Graphics& g, int row, int column);
    bool cellTextPaint(Graphics& g, int row, int column, int x, int y);

    // The tool windows' row look, for owners to call from their cell painting:
    // a square of the row's colour (its La*b* cells turned into a display colour
    // through the owner's working colour), then a band over the square's right
    // 5 pixels (#BFBFBF and a bold name for the selected row, white and plain
    // otherwise) with the name, in black unless the owner gives a colour.
    void PaintColourSquare(Graphics& g, int row, CompleteColor& work) const;
    void PaintColourName(Graphics& g, int row, const QColor& nameColour = QColor(0, 0, 0)) const;

signals:
    void Change();
    void DoubleClick();
    void CellAction(int row, int column);
    void CellKeyDown(int row, int column, const QString& key, bool* handled);
    void KeyDown(const QString& key, bool* handled);
    void CellBackgroundPaintRegistered(Graphics& g, int row, int column, bool* handled);
    void CellTextPaintRegistered(Graphics& g, int row, int column, int x, int y, bool* handled);
    void CellClickRegistered(int row, int column, int x, int y, bool* handled);
    // The owner fills the drag's data and answers True to let the row be dragged.
    void DragRowRegistered(QMimeData* drag, int row, bool* handled);
    void SelectedColor(const EasyColor& colour);

protected:
    // Home and End go to the first and the last row (the list shows one
    // column, so the table's own Home and End would go nowhere).
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void commitData(QWidget* editor) override;

private slots:
    void list_Change();

private:
    bool rowExists(int row) const { return row != -1 && row >= 0 && row < rowCount(); }

    ColourRowsModel* rows_;
};
