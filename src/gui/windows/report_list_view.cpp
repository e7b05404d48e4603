/*
 * Home and End go to the first and last row, because Control is added before QTableView handles
 * the move.
 */
#include "windows/report_list_view.h"

namespace velmora::gui {

QModelIndex ReportListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action == MoveHome || action == MoveEnd) modifiers |= Qt::ControlModifier;
    return QTableView::moveCursor(action, modifiers);
}

} // namespace velmora::gui
