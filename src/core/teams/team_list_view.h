#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "controls/component.h"
#include "teams/team_filter.h"
#include "teams/team_list_columns.h"
#include "teams/team_list_sort.h"
#include "teams/team_row.h"

namespace velmora {

// The rows a list shows, in display order: every row, or those its filter keeps.
class ShownRows {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = TeamRow;
        using difference_type = std::ptrdiff_t;
        using pointer = const TeamRow*;
        using reference = const TeamRow&;

        const_iterator() = default;
        const_iterator(const ShownRows* rows, size_t i) : rows_(rows), i_(i) {}
        const TeamRow& operator*() const { return (*rows_)[i_]; }
        const TeamRow* operator->() const { return &(*rows_)[i_]; }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {rows_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {rows_, i_--}; }
        const_iterator& operator+=(difference_type n) { return i_ += static_cast<size_t>(n), *this; }
        const_iterator operator+(difference_type n) const { return {rows_, i_ + static_cast<size_t>(n)}; }
        const_iterator& operator-=(difference_type n) { return i_ -= static_cast<size_t>(n), *this; }
        const_iterator operator-(difference_type n) const { return {rows_, i_ - static_cast<size_t>(n)}; }
        const TeamRow& operator[](difference_type n) const { return (*rows_)[i_ + static_cast<size_t>(n)]; }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(i_) - static_cast<difference_type>(other.i_);
        }
        auto operator<=>(const const_iterator& other) const { return i_ <=> other.i_; }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const ShownRows* rows_ = nullptr;
        size_t i_ = 0;
    };

    ShownRows(const std::vector<TeamRow>& rows, const std::vector<uint32_t>* shown)
        : rows_(rows), shown_(shown) {}

    size_t size() const { return shown_ ? shown_->size() : rows_.size(); }
    bool empty() const { return size() == 0; }
    const TeamRow& operator[](size_t i) const { return shown_ ? rows_[(*shown_)[i]] : rows_[i]; }
    const TeamRow& at(size_t i) const;
    const TeamRow& front() const { return (*this)[0]; }
    const TeamRow& back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    const std::vector<TeamRow>& rows_;
    const std::vector<uint32_t>* shown_;
};

// The main window's report list: its rows in display order, those its filter
// keeps shown, and at most one selected row among them. Rows change in
// batches, so a view redraws once per batch. Places are of the shown rows,
// but a sort orders every row, and rows added are kept or not by the filter.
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

    ShownRows rows() const { return {rows_, filtering() ? &shown_ : nullptr}; }
    size_t count() const { return filtering() ? shown_.size() : rows_.size(); }
    // Every row in display order, the filter's or not.
    const std::vector<TeamRow>& allRows() const { return rows_; }
    // The rows that count as teams: those shown, or all.
    size_t teamCount(bool shownOnly) const;

    // Keeps the rows filter keeps and shows only those; the selected row stays
    // while it is kept. Of a filter that narrows the one before, only the rows
    // shown are looked at.
    void setFilter(TeamFilter filter);
    const TeamFilter& filter() const { return filter_; }
    bool filtering() const { return !filter_.empty(); }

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
    // A shown row handed out to change: the number keys are read again at the
    // next sort; the filter is not applied again.
    TeamRow& row(size_t index) {
        dropNumberKeys();
        return rows_[placeOf(index)];
    }
    // The rows of the named files go, and fresh ones come in, as the last sort
    // would place them (at the end before any sort): a row whose file changed
    // stays where it stood while that keeps the order. One change, after which
    // the view keeps its top row (keepsView) and the selected file stays
    // selected while it is listed.
    void replaceRows(const std::vector<std::string>& names, std::vector<TeamRow> fresh);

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

    // The view scrolled: the shown row now at its top. No event.
    void viewScrolled(int topRow) { topRow_ = topRow; }
    int topRow() const { return topRow_; }
    // Whether the last change of the rows keeps the view where it was, with the
    // same row at its top (topRow), rather than bringing the selection into sight.
    bool keepsView() const { return keepsView_; }

    Observers& rowObservers() { return rowsView_; }
    Observers& selectionObservers() { return selectionView_; }

private:
    void rowsChanged(bool keepsView = false);
    void dropNumberKeys();
    size_t placeOf(size_t shownIndex) const { return filtering() ? shown_[shownIndex] : shownIndex; }
    // The shown place of the row at place, -1 when the filter hides it.
    int shownIndexOf(size_t place) const;
    void rebuildShown();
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
    TeamFilter filter_;
    // While filtering: whether the filter keeps each row, and the places of those it keeps.
    std::vector<uint8_t> kept_;
    std::vector<uint32_t> shown_;
    int selected_ = -1;
    int topRow_ = 0;
    bool keepsView_ = false;
    int sortBy_ = 0;
    int sortOrder_ = 0;
    int updating_ = 0;
    bool pending_ = false;
    std::optional<TeamListSort> appliedSort_;
    Observers rowsView_;
    Observers selectionView_;
};

} // namespace velmora
