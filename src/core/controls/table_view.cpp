/*
 * Holds a table's rows, sort order and selection, and tells two sets of observers: the view ones
 * about contents and order, the selection ones about the selected index. User actions run through
 * userAction, reuse the methods that code calls, and alone raise OnSelect and OnDblClick. The
 * selection is an index, so whatever reorders or replaces rows_ must also renew it.
 */
#include "controls/table_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

// A text as a number; one that is none (an empty cell) sorts below every number.
double sortNumber(const std::string& text) {
    if (text.empty()) return -std::numeric_limits<double>::infinity();
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // NaN would break the strict ordering stable_sort needs, so it becomes minus infinity, as do
    // text that is no number and an overflow such as "1e999".
    if (end == text.c_str() || !std::isfinite(value)) return -std::numeric_limits<double>::infinity();
    return value;
}

} // namespace

void TableView::setContents(std::vector<TableColumn> columns, std::vector<TableRow> rows,
                            std::optional<TableRow> footer) {
    columns_ = std::move(columns);
    rows_ = std::move(rows);
    footer_ = std::move(footer);
    sortColumn_ = -1;
    sortAscending_ = true;
    const bool hadSelection = selected_ >= 0;
    selected_ = -1;
    notifyView();
    if (hadSelection) selectionView_.notify();
}

void TableView::sortBy(int column, bool ascending) {
    if (column < 0 || size_t(column) >= columns_.size()) return;
    const size_t c = size_t(column);
    // The index means nothing once rows move, so the key is remembered and searched for
    // afterwards; with equal keys the first match is selected.
    const std::optional<size_t> selectedKey =
        selected_ >= 0 ? std::optional<size_t>(rows_[size_t(selected_)].key) : std::nullopt;
    auto cell = [c](const TableRow& row) -> const std::string& {
        static const std::string empty;
        // A row with fewer cells than there are columns counts as having an empty cell here.
        return c < row.cells.size() ? row.cells[c] : empty;
    };
    if (columns_[c].numeric) {
        std::stable_sort(rows_.begin(), rows_.end(), [&](const TableRow& a, const TableRow& b) {
            const double x = sortNumber(cell(a)), y = sortNumber(cell(b));
            // Descending swaps the operands instead of negating the test, so equal rows still
            // compare equal and keep their order.
            return ascending ? x < y : y < x;
        });
    } else {
        std::stable_sort(rows_.begin(), rows_.end(), [&](const TableRow& a, const TableRow& b) {
            return ascending ? cell(a) < cell(b) : cell(b) < cell(a);
        });
    }
    sortColumn_ = column;
    sortAscending_ = ascending;
    if (selectedKey) {
        const auto found = std::find_if(rows_.begin(), rows_.end(),
                                        [&](const TableRow& row) { return row.key == *selectedKey; });
        selected_ = static_cast<int>(found - rows_.begin());
    }
    notifyView();
    selectionView_.notify();
}

void TableView::setSelected(int index) {
    if (index < -1 || index >= static_cast<int>(rows_.size())) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    selectionView_.notify();
}

void TableView::userColumnClick(int column) {
    userAction([this, column] {
        if (column < 0 || size_t(column) >= columns_.size()) return;
        // After setContents sortColumn_ is -1, so the first click on any column takes its default
        // direction.
        const bool ascending = column == sortColumn_ ? !sortAscending_ : !columns_[size_t(column)].numeric;
        sortBy(column, ascending);
    });
}

void TableView::userSelect(int index) {
    userAction([this, index] {
        // setSelected may turn index into -1, so the outcome is compared, not the argument.
        const int before = selected_;
        setSelected(index);
        if (selected_ != before) raise(OnSelect);
    });
}

void TableView::userDoubleClick(int index) {
    userAction([this, index] {
        if (index < 0 || index >= static_cast<int>(rows_.size())) return;
        const int before = selected_;
        setSelected(index);
        if (selected_ != before) raise(OnSelect);
        raise(OnDblClick);
    });
}

} // namespace velmora
