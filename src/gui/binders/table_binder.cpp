/*
 * Shows a core TableView in a QTableView and hands the person's actions back to it. The model
 * keeps no copy of the rows: cells, captions and footer are read from the control when the view
 * asks for them, and a report from viewObservers() resets it. The binding's sync() copies the sort
 * mark and the selection from control to view. The other way, a changed selection goes to
 * userSelect(), and clicks and Enter go through bindRowTableActions(). The control must outlive
 * the model, whose destructor still calls it.
 */
#include "binders/control_binders.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableView>

#include "binders/binding.h"
#include "binders/row_table.h"
#include "controls/table_view.h"
#include "text.h"

namespace velmora::gui {

namespace {

// The control's rows, a flagged one marked with a warning sign, then its
// footer, bold and not selectable.
class TableModel : public QAbstractTableModel {
public:
    TableModel(TableView& table, QObject* parent) : QAbstractTableModel(parent), table_(table) {
        // Rows, columns and footer may all differ by now, so the whole model is reset rather than
        // single rows reported. A reset also empties the view's selection, which sync() sets again
        // from the control.
        subscription_ = table_.viewObservers().subscribe([this] {
            beginResetModel();
            endResetModel();
        });
    }
    ~TableModel() override { table_.viewObservers().unsubscribe(subscription_); }

    int rowCount(const QModelIndex& parent = {}) const override {
        // The footer comes right after the last real row: with 3 rows and a footer this gives 4,
        // and row 3 is the footer.
        return parent.isValid() ? 0 : static_cast<int>(table_.rows().size() + (table_.footer() ? 1 : 0));
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(table_.columns().size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const size_t r = static_cast<size_t>(index.row());
        const size_t c = static_cast<size_t>(index.column());
        const bool footer = r >= table_.rows().size();
        // Null for an index past the rows when there is no footer; the check below then answers
        // with nothing.
        const TableRow* row = footer ? (table_.footer() ? &*table_.footer() : nullptr) : &table_.rows()[r];
        if (!row || c >= table_.columns().size()) return {};
        switch (role) {
        case Qt::DisplayRole:
            // A row may hold fewer cells than there are columns; the rest show blank.
            return c < row->cells.size() ? toQt(row->cells[c]) : QString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::Alignment(
                (table_.columns()[c].numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        case Qt::DecorationRole:
            // A row that went wrong carries the style's warning sign at its start.
            if (row->flagged && c == 0)
                return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        case Qt::FontRole:
            if (footer) {
                // Bold is the one attribute set, so the delegate takes family and size from the
                // view's font.
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        if (static_cast<size_t>(index.row()) >= table_.rows().size()) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 ||
            static_cast<size_t>(section) >= table_.columns().size())
            return {};
        const TableColumn& column = table_.columns()[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole) return toQt(column.caption);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment((column.numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
        return {};
    }

private:
    TableView& table_;
    int subscription_;
};

class TableBinding : public Binding {
public:
    TableBinding(QTableView* view, TableView& table) : Binding(view, table), view_(view), table_(table) {
        listen(table.selectionObservers());
        refresh();
    }

protected:
    void sync() override {
        syncCommon(view_, table_);
        QHeaderView* header = view_->horizontalHeader();
        header->setSortIndicatorShown(table_.sortColumn() >= 0);
        header->setSortIndicator(table_.sortColumn(),
                                 table_.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
        QItemSelectionModel* selection = view_->selectionModel();
        // Unblocked, this change would come back through selectionChanged as a userSelect(), as if
        // the person had made it. The view's own slots are silenced too, so it would not repaint
        // the rows by itself: hence the update() of the viewport at the end.
        const QSignalBlocker blocker(selection);
        if (table_.selected() < 0) {
            selection->clearSelection();
        } else {
            const QModelIndex index = view_->model()->index(table_.selected(), 0);
            selection->setCurrentIndex(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            view_->scrollTo(index);
        }
        view_->viewport()->update();
    }

private:
    QTableView* view_;
    TableView& table_;
};

} // namespace

void bind(QTableView* view, TableView& control) {
    // The model goes in first: setModel() gives the view a new selection model, and the connection
    // below must be made on that one.
    view->setModel(new TableModel(control, view));
    setUpRowTable(view);
    auto* binding = new TableBinding(view, control);
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, binding,
                     [view, &control] {
                         const QModelIndexList rows = view->selectionModel()->selectedRows();
                         // No selected row is told as -1, the same value sync() reads as nothing
                         // selected.
                         control.userSelect(rows.isEmpty() ? -1 : rows.first().row());
                     });
    bindRowTableActions(view, control, binding);
}

} // namespace velmora::gui
