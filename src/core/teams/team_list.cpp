#include "teams/team_list.h"

#include <algorithm>
#include <numeric>

namespace velmora {

namespace {
constexpr auto L = ColumnAlignment::Left;
constexpr auto R = ColumnAlignment::Right;
const std::string noText;
} // namespace

const std::array<TeamListColumn, TeamListColumnCount> TeamListColumns{{
    {"Filename", 112, L, false}, {"Year", 40, L, false}, {"Lg", 30, L, false},  {"Div", 30, L, false},
    {"ID", 120, L, false},       {"AB", 45, R, true},    {"H", 40, R, true},    {"BA", 40, R, true},
    {"2B", 30, R, true},         {"3B", 30, R, true},    {"HR", 30, R, true},   {"HRP", 40, R, true},
    {"TB", 40, R, true},         {"SLG", 40, L, true},   {"ISO", 40, R, true},  {"BB", 40, R, true},
    {"SO", 40, R, true},         {"RBI", 40, R, true},   {"SB", 40, R, true},   {"CS", 40, R, true},
    {"SBP", 40, R, true},        {"INN", 45, R, true},   {"H", 40, R, true},    {"2B", 30, R, true},
    {"3B", 30, R, true},         {"HR", 30, R, true},    {"BB", 40, R, true},   {"SO", 40, R, true},
    {"BA", 40, R, true},         {"WHIP", 45, R, true},  {"W", 30, R, true},    {"L", 30, R, true},
    {"S", 30, R, true},
}};

const std::string& TeamRow::text(size_t column) const {
    if (column == 0) return caption;
    return column - 1 < subItems.size() ? subItems[column - 1] : noText;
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
    rows_.clear();
    selected_ = -1;
    rowsChanged();
    selectionView_.notify();
}

void TeamListView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) rowsChanged();
}

void TeamListView::addRow(TeamRow row) {
    rows_.push_back(std::move(row));
    rowsChanged();
}

void TeamListView::reorder(const std::vector<size_t>& order) {
    const TeamRow* selectedRow = selected_ >= 0 ? &rows_[static_cast<size_t>(selected_)] : nullptr;
    std::vector<TeamRow> sorted;
    sorted.reserve(rows_.size());
    int newSelected = -1;
    for (size_t i : order) {
        if (&rows_[i] == selectedRow) newSelected = static_cast<int>(sorted.size());
        sorted.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(sorted);
    selected_ = newSelected;
    rowsChanged();
    selectionView_.notify();
}

void TeamListView::sortRows(const std::function<bool(const TeamRow&, const TeamRow&)>& less) {
    std::vector<size_t> order(rows_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(rows_[a], rows_[b]); });
    reorder(order);
}

void TeamListView::setSelected(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    selectionView_.notify();
}

void TeamListView::userClick(int index) {
    userAction([this, index] {
        setSelected(index);
        raise(OnClick);
    });
}

void TeamListView::userSelect(int index) {
    userAction([this, index] { setSelected(index); });
}

void TeamListView::userColumnClick(int column) {
    userAction([this, column] {
        if (OnColumnClick) OnColumnClick(column);
    });
}

} // namespace velmora
