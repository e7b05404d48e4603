#pragma once

#include "controls/component.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct TableColumn {
    std::string caption;
    // Sorted as a number (".250" as 0.25), else as text.
    bool numeric = false;
};

struct TableRow {
    std::vector<std::string> cells;
    // What the row stands for, for the form's handlers: kept through every sort.
    size_t key = 0;
    // A row that went wrong, marked for the eye beside what its cells say (a failed run).
    bool flagged = false;
};

// A read-only table of rows under column captions, sorted by a click on a
// caption, with at most one selected row and an optional last row (a totals
// row) that stays last in every order.
class TableView : public Component {
public:
    using Component::Component;

    // A double click on a row, or Enter on the selected one.
    Event OnDblClick;
    // Any change of the selected row by the user.
    Event OnSelect;

    const std::vector<TableColumn>& columns() const { return columns_; }
    const std::vector<TableRow>& rows() const { return rows_; }
    const std::optional<TableRow>& footer() const { return footer_; }

    // New contents: the rows in the given order, nothing selected, no sort.
    void setContents(std::vector<TableColumn> columns, std::vector<TableRow> rows,
                     std::optional<TableRow> footer = std::nullopt);

    // -1 for none; otherwise the position of the sort column and its direction.
    int sortColumn() const { return sortColumn_; }
    bool sortAscending() const { return sortAscending_; }
    // Rows that compare equal keep their order; the selected row stays selected.
    void sortBy(int column, bool ascending);

    int selected() const { return selected_; }
    const TableRow* selectedRow() const { return selected_ < 0 ? nullptr : &rows_[size_t(selected_)]; }
    void setSelected(int index);

    // A click on a caption: the same column again turns the order round; a new
    // one sorts text A to Z and numbers largest first.
    void userColumnClick(int column);
    void userSelect(int index);
    void userDoubleClick(int index);

    Observers& selectionObservers() { return selectionView_; }

private:
    std::vector<TableColumn> columns_;
    std::vector<TableRow> rows_;
    std::optional<TableRow> footer_;
    int sortColumn_ = -1;
    bool sortAscending_ = true;
    int selected_ = -1;
    Observers selectionView_;
};

} // namespace velmora
