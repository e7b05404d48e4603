/*
 * Holds the rows of the team list and keeps its filter, selection, top row and cached sort numbers
 * in step as rows are added, replaced, sorted or hidden. rows_ has every row in display order,
 * kept_ flags those the filter keeps and shown_ lists their places. The selection and top row
 * count shown rows only, so a change that moves rows turns them into places or captions first and
 * back afterwards. Row changes end in rowsChanged, which holds the notice back while a batch is
 * open.
 */
#include "teams/team_list_view.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace velmora {

const TeamRow& ShownRows::at(size_t i) const {
    if (i >= size()) throw std::out_of_range("ShownRows::at");
    return (*this)[i];
}

// Must follow any change to a row's text: numbersInRowOrder tells stale numbers by their count
// alone, so a row replaced by another would go on sorting by the old figures.
void TeamListView::dropNumberKeys() {
    // Numbers are kept only while the rows have slots.
    if (keySlots_.empty()) return;
    for (std::vector<double>& keys : numberKeys_)
        keys = {};
    keySlots_ = {};
}

// Each column's texts are parsed once, into the slots the rows have at that time. If a sort has
// left three rows with slots {2, 0, 1}, the first row's number is written to and read from
// keys[2], so columns first read before and after that sort share one slot list.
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

// The binary search relies on shown_ being in ascending order. With shown_ {1, 4, 6}, place 4
// gives 1 and place 5 gives -1.
int TeamListView::shownIndexOf(size_t place) const {
    if (!filtering()) return static_cast<int>(place);
    const auto found = std::lower_bound(shown_.begin(), shown_.end(), place);
    if (found == shown_.end() || *found != place) return -1;
    return static_cast<int>(found - shown_.begin());
}

// Walking kept_ from the front is what keeps shown_ ascending. Without a filter shown_ stays
// empty, and places and shown indexes are the same.
void TeamListView::rebuildShown() {
    shown_.clear();
    if (!filtering()) return;
    for (size_t i = 0; i < kept_.size(); ++i)
        if (kept_[i]) shown_.push_back(static_cast<uint32_t>(i));
}

size_t TeamListView::teamCount(bool shownOnly) const {
    if (shownOnly && filtering())
        return static_cast<size_t>(std::count_if(shown_.begin(), shown_.end(),
                                                 [this](uint32_t i) { return countsAsTeam(rows_[i]); }));
    return static_cast<size_t>(std::count_if(rows_.begin(), rows_.end(), countsAsTeam));
}

void TeamListView::rowsChanged(bool keepsView) {
    keepsView_ = keepsView;
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    pending_ = false;
    rowsView_.notify();
}

// The filter and the applied sort stay in force, so rows added later are still tested by the
// filter.
void TeamListView::clear() {
    const bool hadSelection = selected_ >= 0;
    rows_.clear();
    kept_.clear();
    shown_.clear();
    dropNumberKeys();
    selected_ = -1;
    topRow_ = 0;
    rowsChanged();
    selectionView_.notify();
    if (hadSelection) raise(OnSelectItem);
}

std::vector<TeamRow> TeamListView::takeRows() {
    std::vector<TeamRow> rows;
    // This reserve is for rows_, not for the result: the swap gives rows_ the empty vector with
    // its room, and clearing a vector keeps its capacity.
    rows.reserve(rows_.size());
    rows.swap(rows_);
    clear();
    return rows;
}

// Batches nest: only the call that brings the count back to 0 notifies, and only if rows changed
// meanwhile. A call without an open batch does nothing.
void TeamListView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) rowsChanged();
}

// Appends at the end whatever sort is applied. The filter is asked first, because the row is moved
// from below, and count() must still be the count without the new row for the neighbour test.
void TeamListView::addRow(TeamRow row) {
    const bool kept = !filtering() || filter_.keeps(row);
    // A row after the selected one is its new neighbour.
    const bool neighbour = kept && selected_ >= 0 && static_cast<size_t>(selected_) + 1 == count();
    rows_.push_back(std::move(row));
    if (filtering()) {
        kept_.push_back(kept);
        if (kept) shown_.push_back(static_cast<uint32_t>(rows_.size() - 1));
    }
    dropNumberKeys();
    rowsChanged();
    if (neighbour) raise(OnSelectItem);
}

// The list must not be empty. The shown index and count are taken before the row is exchanged,
// since the filter may judge the new row differently and so show or hide the last place.
void TeamListView::replaceLastRow(TeamRow row) {
    const size_t last = rows_.size() - 1;
    const int shownBefore = shownIndexOf(last);
    const size_t countBefore = count();
    rows_.back() = std::move(row);
    if (filtering()) {
        const bool kept = filter_.keeps(rows_.back());
        if (kept != static_cast<bool>(kept_.back())) {
            kept_.back() = kept;
            // The last row is the last of those shown, when shown.
            if (kept)
                shown_.push_back(static_cast<uint32_t>(last));
            else
                shown_.pop_back();
        }
    }
    dropNumberKeys();
    rowsChanged();
    const bool selectedWent = shownBefore >= 0 && selected_ == shownBefore && shownIndexOf(last) < 0;
    if (selectedWent) {
        selected_ = -1;
        selectionView_.notify();
    }
    // True when the selected row is the last or last but one shown, before or after the change. If
    // 5 rows were shown and the last is now hidden, selected index 3 gives 3 + 2 >= 5 and counts,
    // while index 2 does not.
    const bool neighbour =
        selected_ >= 0 && static_cast<size_t>(selected_) + 2 >= std::max(countBefore, count());
    if (selectedWent || neighbour) raise(OnSelectItem);
}

void TeamListView::showPendingRows() {
    if (!pending_) return;
    pending_ = false;
    rowsView_.notify();
}

// order[k] is the old place of the row that goes to place k. No place may occur twice, because
// each row is moved out when taken. The selected row is recognised by its address, which holds
// until rows_ is replaced after the loop.
void TeamListView::reorder(const std::vector<size_t>& order) {
    const TeamRow* selectedRow = selected_ >= 0 ? &rows_[placeOf(static_cast<size_t>(selected_))] : nullptr;
    const size_t rowCount = rows_.size();
    std::vector<TeamRow> sorted;
    sorted.reserve(rows_.size());
    std::vector<uint8_t> kept;
    if (filtering()) kept.reserve(rowCount);
    size_t newPlace = SIZE_MAX;
    for (size_t k = 0; k < order.size(); ++k) {
        // The rows are taken in a scattered order: asking for those a few steps
        // ahead keeps many reads from memory under way instead of one at a time.
        if (k + 16 < order.size()) __builtin_prefetch(&rows_[order[k + 16]]);
        const size_t i = order[k];
        if (&rows_[i] == selectedRow) newPlace = sorted.size();
        if (filtering()) kept.push_back(kept_[i]);
        sorted.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(sorted);
    if (filtering()) {
        kept_ = std::move(kept);
        rebuildShown();
    }
    // The kept numbers stay where they are; only the rows' slots move with the rows.
    if (keySlots_.size() == rowCount && order.size() == rowCount) {
        // With slots {0, 1, 2} and order {2, 0, 1} the slots become {2, 0, 1}: the row now first
        // still finds its number at slot 2.
        std::vector<uint32_t> moved;
        moved.reserve(rowCount);
        for (size_t i : order)
            moved.push_back(keySlots_[i]);
        keySlots_ = std::move(moved);
    } else {
        dropNumberKeys();
    }
    selected_ = newPlace == SIZE_MAX ? -1 : shownIndexOf(newPlace);
    rowsChanged();
    selectionView_.notify();
    if (selected_ >= 0) raise(OnSelectItem);
}

// The raw values are kept as well as the applied sort, because replaceRows compares rows with them
// later. A number column goes through the cached numbers, so sorting by it again parses no text.
void TeamListView::sort(int sortBy, int sortOrder) {
    sortBy_ = sortBy;
    sortOrder_ = sortOrder;
    appliedSort_ = appliedTeamListSort(sortBy, sortOrder);
    if (!TeamListColumns[appliedSort_->column].numeric) {
        reorder(teamRowOrder(rows_, sortBy, sortOrder));
        return;
    }
    reorder(teamRowOrderByNumbers(numbersInRowOrder(appliedSort_->column), appliedSort_->ascending));
}

void TeamListView::setFilter(TeamFilter filter) {
    if (filter == filter_) return;
    const bool hadSelection = selected_ >= 0;
    // Taken while the old filter is still in force, as placeOf reads it and shown_.
    const size_t selectedPlace = hadSelection ? placeOf(static_cast<size_t>(selected_)) : 0;
    if (filter.empty()) {
        kept_.clear();
    } else if (filtering() && filter.narrows(filter_)) {
        // A narrower filter cannot bring a hidden row back, so only flags of shown rows can
        // change, and only to 0.
        for (uint32_t i : shown_)
            if (!filter.keeps(rows_[i])) kept_[i] = 0;
    } else {
        kept_.resize(rows_.size());
        for (size_t i = 0; i < rows_.size(); ++i)
            kept_[i] = filter.keeps(rows_[i]);
    }
    // The filter must be in place before rebuildShown and shownIndexOf, which both ask
    // filtering().
    filter_ = std::move(filter);
    rebuildShown();
    selected_ = hadSelection ? shownIndexOf(selectedPlace) : -1;
    topRow_ = 0;
    rowsChanged();
    selectionView_.notify();
    // The selected row has other neighbours among the rows now shown, or went.
    if (hadSelection) raise(OnSelectItem);
}

void TeamListView::replaceRows(const std::vector<std::string>& names, std::vector<TeamRow> fresh) {
    std::unordered_set<std::string> named(names.begin(), names.end());
    for (const TeamRow& row : fresh)
        named.insert(row.caption);
    // The selection and the top row are remembered by caption, since a replaced row comes back as
    // a new object and perhaps at another place.
    const std::string selectedName =
        selected_ >= 0 ? rows_[placeOf(static_cast<size_t>(selected_))].caption : std::string();
    const size_t topPlace = topRow_ >= 0 && static_cast<size_t>(topRow_) < count()
                                ? placeOf(static_cast<size_t>(topRow_))
                                : rows_.size();
    const std::string topName = topPlace < rows_.size() ? rows_[topPlace].caption : std::string();

    // The rows that stay, in their order, with whether the filter keeps them,
    // and where each named one stood among them.
    std::vector<TeamRow> staying;
    staying.reserve(rows_.size() + fresh.size());
    std::vector<uint8_t> stayingKept;
    std::unordered_map<std::string, size_t> stoodAt;
    // The first shown row that stays, at or below the old top. It takes over the top when the top
    // row itself goes or moves away.
    size_t topStaying = SIZE_MAX;
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (named.count(rows_[i].caption)) {
            // The value is the index of the staying row that followed the named one. Of rows A, B,
            // C, D with B and C named, both get 1, the index of D.
            stoodAt.emplace(rows_[i].caption, staying.size());
            continue;
        }
        if (i >= topPlace && topStaying == SIZE_MAX && (!filtering() || kept_[i]))
            topStaying = staying.size();
        if (filtering()) stayingKept.push_back(kept_[i]);
        staying.push_back(std::move(rows_[i]));
    }

    // Where each fresh row goes among the staying ones: where it stood while
    // the order allows, else as the sort places it, after its equals.
    struct Placed {
        size_t at;
        TeamRow row;
        bool kept;
        // The row at the top of the view, changed where it stood: it stays at the top.
        bool keepsTop;
    };
    std::vector<Placed> placed;
    placed.reserve(fresh.size());
    const auto before = [this](const TeamRow& a, const TeamRow& b) {
        return compareTeamRows(a, b, sortBy_, sortOrder_) < 0;
    };
    for (TeamRow& row : fresh) {
        size_t at = staying.size();
        bool fits = false;
        if (appliedSort_) {
            const auto stood = stoodAt.find(row.caption);
            // The old place fits if the row does not sort before the staying row above it, nor the
            // one below before the row. At either end only one neighbour is compared.
            fits = stood != stoodAt.end() &&
                   (stood->second == 0 || !before(row, staying[stood->second - 1])) &&
                   (stood->second == staying.size() || !before(staying[stood->second], row));
            at = fits ? stood->second
                      : static_cast<size_t>(std::upper_bound(staying.begin(), staying.end(), row, before) -
                                            staying.begin());
        }
        const bool kept = !filtering() || filter_.keeps(row);
        const bool keepsTop = fits && kept && row.caption == topName;
        placed.push_back({at, std::move(row), kept, keepsTop});
    }
    // Rows bound for the same gap are put in sort order among themselves. Equal ones, and all of
    // them before any sort, keep the order of fresh.
    std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
        if (a.at != b.at) return a.at < b.at;
        return appliedSort_ && before(a.row, b.row);
    });

    rows_.clear();
    kept_.clear();
    size_t next = 0;
    size_t topPlaceNow = SIZE_MAX;
    // Moves the staying rows up to upTo into rows_, noting where the one meant for the top lands.
    // next carries on between calls, so each staying row is moved once.
    auto take = [&](size_t upTo) {
        for (; next < upTo; ++next) {
            if (next == topStaying && topPlaceNow == SIZE_MAX) topPlaceNow = rows_.size();
            if (filtering()) kept_.push_back(stayingKept[next]);
            rows_.push_back(std::move(staying[next]));
        }
    };
    for (Placed& p : placed) {
        take(p.at);
        if (p.keepsTop) topPlaceNow = rows_.size();
        if (filtering()) kept_.push_back(p.kept);
        rows_.push_back(std::move(p.row));
    }
    take(staying.size());
    rebuildShown();
    dropNumberKeys();

    const int selectedBefore = selected_;
    selected_ = -1;
    if (!selectedName.empty()) {
        const ShownRows shown = rows();
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i].caption == selectedName) {
                selected_ = static_cast<int>(i);
                break;
            }
    }
    // With no row left at or below the old top, the last shown row becomes the top, or 0 when
    // nothing is shown.
    topRow_ =
        topPlaceNow == SIZE_MAX ? std::max(0, static_cast<int>(count()) - 1) : shownIndexOf(topPlaceNow);
    rowsChanged(true);
    if (selectedBefore >= 0 || selected_ >= 0) raise(OnSelectItem);
}

// An index out of range means no selection. Selecting what is already selected notifies nobody, so
// a repeated click raises OnClick alone.
void TeamListView::setSelected(int index) {
    if (index < 0 || index >= static_cast<int>(count())) index = -1;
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
        // Returning here leaves the selection as it was, whereas userClick with such an index
        // clears it.
        if (index < 0 || static_cast<size_t>(index) >= count()) return;
        setSelected(index);
        raise(OnDblClick);
    });
}

void TeamListView::userColumnClick(int column) {
    // Only passes the column on; the sort is left to the handler. The test is needed because
    // calling an empty std::function throws.
    userAction([this, column] {
        if (OnColumnClick) OnColumnClick(column);
    });
}

} // namespace velmora
