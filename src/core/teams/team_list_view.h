#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "controls/component.h"
#include "teams/team_list_columns.h"
#include "teams/team_list_sort.h"
#include "teams/team_row.h"

namespace velmora {

// The main window's report list: its rows in display order and at most one
// selected row. Rows change in batches, so a view redraws once per batch.
class TeamListView : public Component {
public:
    using Component::Component;

    // A click with the mouse in the list; a keyboard move does not raise it.
    Event OnClick;
    std::function<void(int column)> OnColumnClick;
    // A double click on a row, or Enter on the selected one.
    Event OnDblClick;
    // The selected row changed, moved to another place, got another neighbour,
    // or went: by the user, with the mouse or the keyboard, by code (a find, a
    // sort), or with the rows of a new scan.
    Event OnSelectItem;

    const std::vector<TeamRow>& rows() const { return rows_; }
    size_t count() const { return rows_.size(); }

    void clear();
    // Empties the list as clear does and hands over its rows, room for as many kept.
    std::vector<TeamRow> takeRows();
    // Rows added between beginUpdate and endUpdate are shown at endUpdate.
    void beginUpdate() { ++updating_; }
    void endUpdate();
    void addRow(TeamRow row);
    void replaceLastRow(TeamRow row);
    // Shows the rows changed so far without ending the batch.
    void showPendingRows();
    // A row handed out to change: the number keys are read again at the next sort.
    TeamRow& row(size_t index) {
        dropNumberKeys();
        return rows_[index];
    }

    void reorder(const std::vector<size_t>& order);
    // Sorts by the list's comparison and keeps what it applied, for the header.
    void sort(int sortBy, int sortOrder);
    // nullopt until the list is first sorted.
    const std::optional<TeamListSort>& appliedSort() const { return appliedSort_; }

    // -1 when no row is selected.
    int selected() const { return selected_; }
    void setSelected(int index);

    // A mouse click on a row, with the row it left selected (-1 for none, after a
    // Ctrl+click on the selected row); it selects that row, then raises OnClick.
    void userClick(int index);
    // A mouse click beside the rows selects none, as in a report list, then raises OnClick.
    void userClickBesideRows();
    // A keyboard move of the selection: no event.
    void userSelect(int index);
    void userColumnClick(int column);
    // Selects the row, then raises OnDblClick; beside the rows it does nothing.
    void userDoubleClick(int index);

    Observers& rowObservers() { return rowsView_; }
    Observers& selectionObservers() { return selectionView_; }

private:
    void rowsChanged();
    void dropNumberKeys();
    // teamListNumber of each row's text in the column, in row order.
    std::vector<double> numbersInRowOrder(size_t column);

    std::vector<TeamRow> rows_;
    // Per number column, teamListNumber of each row's text, taken at the first
    // sort by it and kept: a header click sorts numbers, not texts. A row's
    // numbers are at its slot, which moves with the row, so that a sort moves
    // one slot a row however many columns are kept. Empty until taken, and
    // again once rows change.
    std::array<std::vector<double>, TeamListColumnCount> numberKeys_;
    std::vector<uint32_t> keySlots_;
    int selected_ = -1;
    int updating_ = 0;
    bool pending_ = false;
    std::optional<TeamListSort> appliedSort_;
    Observers rowsView_;
    Observers selectionView_;
};

} // namespace velmora
