#include "binders/team_list_binder.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <memory>

#include "binders/readable_colours.h"
#include "binders/team_list_delegate.h"
#include "binders/team_list_model.h"
#include "binders/row_table.h"
#include "teams/team_list_view.h"

namespace velmora::gui {

namespace {

// The row the view shows selected, -1 for none.
int selectedRow(const QTableView* view) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

// Only a click with the mouse counts as a click on the list.
class ListClickFilter : public QObject {
public:
    ListClickFilter(QTableView* view, TeamListView& list)
        : QObject(view), view_(view), viewport_(view->viewport()), list_(list) {
        viewport_->installEventFilter(this);
    }

    // The viewport is kept from the start: its events still arrive while the view is
    // being destroyed, when the view can no longer be asked for it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == viewport_ && event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                if (view_->indexAt(mouse->position().toPoint()).isValid())
                    list_.userClick(selectedRow(view_));
                else
                    list_.userClickBesideRows();
            }
        }
        return false;
    }

private:
    QTableView* view_;
    QObject* viewport_;
    TeamListView& list_;
};

} // namespace

void bind(QTableView* view, TeamListView& list) {
    auto* model = new TeamListModel(list, view);
    view->setModel(model);
    view->setItemDelegate(new TeamListDelegate(view));
    setUpRowTable(view);
    // Rows of one height: a list of 100,000 is laid out again after a sort at no cost per row.
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (size_t i = 0; i < TeamListColumnCount; ++i)
        view->horizontalHeader()->resizeSection(static_cast<int>(i), TeamListColumns[i].width);
    // The selection stays visible while the focus is elsewhere (a found row
    // while typing in the find box), in a paler shade; both read under any palette.
    view->setPalette(withReadableSelection(view->palette()));

    // While the core's selection is shown, the view's own changes are not the user's.
    auto showing = std::make_shared<bool>(false);
    // Any change of the view's selection by the user, a deselection by Ctrl+Space
    // or Ctrl+click included; a click reaches the core as a click below.
    QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, view,
                     [view, &list, showing] {
                         if (!*showing) list.userSelect(selectedRow(view));
                     });
    new ListClickFilter(view, list);
    bindRowTableActions(view, list, view);

    // The list keeps the row at the top of the view, so that rows changed in
    // place leave the view where it was; what a reset of the rows does to the
    // scroll bar on its way is not the person's.
    auto resetting = std::make_shared<bool>(false);
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, view,
                     [resetting] { *resetting = true; });
    QObject::connect(model, &QAbstractItemModel::modelReset, view, [resetting] { *resetting = false; });
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, view, [view, &list, resetting] {
        if (!*resetting) list.viewScrolled(std::max(0, view->rowAt(0)));
    });

    // The view redraws only the rows whose selection changed.
    auto showSelection = [view, &list, showing](bool intoSight = true) {
        QItemSelectionModel* selection = view->selectionModel();
        const QScopedValueRollback shown(*showing, true);
        if (list.selected() < 0) {
            // The current row stays, as the focused item of a report list does.
            selection->clearSelection();
        } else {
            const QModelIndex index = view->model()->index(list.selected(), 0);
            selection->setCurrentIndex(index,
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            // A row chosen by code (the find) comes into sight; the focus stays where it is.
            if (intoSight) view->scrollTo(index);
        }
    };
    // The header marks the column and direction of the list's last sort.
    view->horizontalHeader()->setSortIndicatorShown(true);
    auto showSort = [view, &list] {
        const std::optional<TeamListSort>& sort = list.appliedSort();
        view->horizontalHeader()->setSortIndicator(sort ? static_cast<int>(sort->column) : -1,
                                                   !sort || sort->ascending ? Qt::AscendingOrder
                                                                            : Qt::DescendingOrder);
    };
    const int id = list.selectionObservers().subscribe([showSelection] { showSelection(); });
    const int rowsId = list.rowObservers().subscribe([view, &list, showSelection, showSort] {
        const bool keep = list.keepsView();
        // Read before the selection is shown, which scrolls nothing then but tells the list.
        const int top = list.topRow();
        showSelection(!keep);
        // Only up and down: a view scrolled sideways stays so.
        if (keep && list.count() > 0) {
            const int row = std::min(top, static_cast<int>(list.count()) - 1);
            view->verticalScrollBar()->setValue(view->verticalScrollMode() == QAbstractItemView::ScrollPerItem
                                                    ? row
                                                    : view->verticalHeader()->sectionPosition(row));
        }
        showSort();
    });
    showSort();
    QObject::connect(view, &QObject::destroyed, [&list, id, rowsId] {
        list.selectionObservers().unsubscribe(id);
        list.rowObservers().unsubscribe(rowsId);
    });
}

} // namespace velmora::gui
