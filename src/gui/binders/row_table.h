#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QModelIndex>
#include <QObject>
#include <QTableView>

#include "binders/enter_as_double_click.h"

namespace velmora::gui {

// What every table of rows bound to a core control shares: whole rows chosen one
// at a time, nothing edited in place, no sorting of the view's own (the control
// sorts), one line a row with no row numbers, captions that take a click, and
// Tab that leaves the table.
void setUpRowTable(QTableView* view);

// The person's actions on such a table that reach its control: a click on a
// caption, a double click on a row, and Enter on the selected row. Rows is a core
// control with userColumnClick(column), selected() and userDoubleClick(row); the
// connections last while the context does.
template <class Rows> void bindRowTableActions(QTableView* view, Rows& rows, QObject* context) {
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionClicked, context,
                     [&rows](int column) { rows.userColumnClick(column); });
    QObject::connect(view, &QAbstractItemView::doubleClicked, context, [&rows](const QModelIndex& index) {
        if (index.isValid()) rows.userDoubleClick(index.row());
    });
    new EnterAsDoubleClick<Rows>(view, rows);
}

} // namespace velmora::gui
