#pragma once

#include <QTableView>

namespace velmora::gui {

// A table that moves as a report list does: Home and End go to the first and
// the last row, not to the row's first and last column.
class ReportListView : public QTableView {
public:
    using QTableView::QTableView;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
};

} // namespace velmora::gui
