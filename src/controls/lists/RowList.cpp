#include "controls/lists/RowList.h"

#include "data/Graphics.h"

#include <QHeaderView>
#include <QTableView>

namespace RowList {

void setUp(QTableView* list)
{
    list->verticalHeader()->hide();
    list->verticalHeader()->setMinimumSectionSize(1);
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setStretchLastSection(false);
    list->setShowGrid(false);
    list->setFont(uiFont(10));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setWordWrap(false);
    // Tab leaves the list like any other control; it never moves the selection.
    list->setTabKeyNavigation(false);
}

QModelIndex endRow(const QAbstractItemModel* model, bool first)
{
    const int rows = model ? model->rowCount() : 0;
    if (rows <= 0)
        return {};
    return model->index(first ? 0 : rows - 1, 0);
}

} // namespace RowList
