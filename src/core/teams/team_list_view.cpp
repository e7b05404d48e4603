#include "teams/team_list_view.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace velmora {

void TeamListView::dropNumberKeys() {
    // Numbers are kept only while the rows have slots.
    if (keySlots_.empty()) return;
    for (std::vector<double>& keys : numberKeys_)
        keys = {};
    keySlots_ = {};
}

std::vector<double> TeamListView::numbersInRowOrder(size_t column) {
    if (keySlots_.size() != rows_.size()) {
        dropNumberKeys();
        keySlots_.resize(rows_.size());
        std::iota(keySlots_.begin(), keySlots_.end(), uint32_t{0});
    }
    std::vector<double>& keys = numberKeys_[column];
    if (keys.size() != rows_.size()) {
        keys.resize(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i)
            keys[keySlots_[i]] = teamListNumber(rows_[i].text(column));
    }
    std::vector<double> numbers(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i)
        numbers[i] = keys[keySlots_[i]];
    return numbers;
}

void TeamListView::rowsChanged() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    pending_ = false;
    rowsView_.notify();
}

void TeamListView::clear() {
    const bool hadSelection = selected_ >= 0;
    rows_.clear();
    dropNumberKeys();
    selected_ = -1;
    rowsChanged();
    selectionView_.notify();
    if (hadSelection) raise(OnSelectItem);
}

std::vector<TeamRow> TeamListView::takeRows() {
    std::vector<TeamRow> rows;
    rows.reserve(rows_.size());
    rows.swap(rows_);
    clear();
    return rows;
}

void TeamListView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) rowsChanged();
}

void TeamListView::addRow(TeamRow row) {
    // A row after the selected one is its new neighbour.
    const bool neighbour = selected_ >= 0 && static_cast<size_t>(selected_) + 1 == rows_.size();
    rows_.push_back(std::move(row));
    dropNumberKeys();
    rowsChanged();
    if (neighbour) raise(OnSelectItem);
}

void TeamListView::replaceLastRow(TeamRow row) {
    const bool neighbour = selected_ >= 0 && static_cast<size_t>(selected_) + 2 >= rows_.size();
    rows_.back() = std::move(row);
    dropNumberKeys();
    rowsChanged();
    if (neighbour) raise(OnSelectItem);
}

void TeamListView::showPendingRows() {
    if (!pending_) return;
    pending_ = false;
    rowsView_.notify();
}

void TeamListView::reorder(const std::vector<size_t>& order) {
    const TeamRow* selectedRow = selected_ >= 0 ? &rows_[static_cast<size_t>(selected_)] : nullptr;
    const size_t rowCount = rows_.size();
    std::vector<TeamRow> sorted;
    sorted.reserve(rows_.size());
    int newSelected = -1;
    for (size_t k = 0; k < order.size(); ++k) {
        // The rows are taken in a scattered order: asking for those a few steps
        // ahead keeps many reads from memory under way instead of one at a time.
        if (k + 16 < order.size()) __builtin_prefetch(&rows_[order[k + 16]]);
        const size_t i = order[k];
        if (&rows_[i] == selectedRow) newSelected = static_cast<int>(sorted.size());
        sorted.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(sorted);
    // The kept numbers stay where they are; only the rows' slots move with the rows.
    if (keySlots_.size() == rowCount && order.size() == rowCount) {
        std::vector<uint32_t> moved;
        moved.reserve(rowCount);
        for (size_t i : order)
            moved.push_back(keySlots_[i]);
        keySlots_ = std::move(moved);
    } else {
        dropNumberKeys();
    }
    selected_ = newSelected;
    rowsChanged();
    selectionView_.notify();
    if (selected_ >= 0) raise(OnSelectItem);
}

void TeamListView::sort(int sortBy, int sortOrder) {
    appliedSort_ = appliedTeamListSort(sortBy, sortOrder);
    if (!TeamListColumns[appliedSort_->column].numeric) {
        reorder(teamRowOrder(rows_, sortBy, sortOrder));
        return;
    }
    reorder(teamRowOrderByNumbers(numbersInRowOrder(appliedSort_->column), appliedSort_->ascending));
}

void TeamListView::setSelected(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    selectionView_.notify();
    raise(OnSelectItem);
}

void TeamListView::userClick(int index) {
    userAction([this, index] {
        setSelected(index);
        raise(OnClick);
    });
}

void TeamListView::userClickBesideRows() { userClick(-1); }

void TeamListView::userSelect(int index) {
    userAction([this, index] { setSelected(index); });
}

void TeamListView::userDoubleClick(int index) {
    userAction([this, index] {
        if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
        setSelected(index);
        raise(OnDblClick);
    });
}

void TeamListView::userColumnClick(int column) {
    userAction([this, column] {
        if (OnColumnClick) OnColumnClick(column);
    });
}

} // namespace velmora
