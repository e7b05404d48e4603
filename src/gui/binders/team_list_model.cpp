/*
 * Serves the team list to a table view, with a row count taken at the last reset and texts read
 * from the list on demand. A report from rowObservers() starts a reset that takes the new count,
 * so the view never sees the count change outside one.
 */
#include "binders/team_list_model.h"

#include "teams/team_list_view.h"
#include "text.h"

namespace velmora::gui {

TeamListModel::TeamListModel(TeamListView& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {
    subscription_ = list_.rowObservers().subscribe([this] {
        beginResetModel();
        rows_ = list_.count();
        endResetModel();
    });
    // No reset is needed here, as no view is attached yet.
    rows_ = list_.count();
}

TeamListModel::~TeamListModel() { list_.rowObservers().unsubscribe(subscription_); }

int TeamListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_);
}

int TeamListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(TeamListColumnCount);
}

QVariant TeamListModel::data(const QModelIndex& index, int role) const {
    // The list may differ from the count the view knows. Grown from 200 rows to 500, it still
    // serves rows 0 to 199; shrunk from 500 to 200, it gives blanks for all cells until the reset,
    // so no row is read past its end.
    if (!index.isValid() || static_cast<size_t>(index.row()) >= rows_ || rows_ > list_.count()) return {};
    const auto column = static_cast<size_t>(index.column());
    if (role == Qt::DisplayRole) return toQt(list_.rows()[static_cast<size_t>(index.row())].text(column));
    if (role == Qt::TextAlignmentRole) {
        const bool right = TeamListColumns[column].alignment == ColumnAlignment::Right;
        return QVariant::fromValue(
            Qt::Alignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant TeamListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(TeamListColumnCount))
        return {};
    const TeamListColumn& column = TeamListColumns[static_cast<size_t>(section)];
    if (role == Qt::DisplayRole) return toQt(column.caption);
    if (role == Qt::ToolTipRole) return toQt(column.title);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(
            Qt::Alignment((column.alignment == ColumnAlignment::Right ? Qt::AlignRight : Qt::AlignLeft) |
                          Qt::AlignVCenter));
    return {};
}

} // namespace velmora::gui
