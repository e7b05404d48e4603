#pragma once

class QTableView;

namespace velmora {
class TeamListView;
}

namespace velmora::gui {

// The team list's binder: the table shows the list's rows, its selection and the
// sort it applied; a header click, a change of the selection by the user and a
// click with the mouse reach the list as its user actions.
void bind(QTableView* widget, TeamListView& control);

} // namespace velmora::gui
