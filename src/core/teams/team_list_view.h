#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/component.h"

namespace velmora {

enum class ColumnAlignment { Left, Right };

struct TeamListColumn {
    std::string_view caption;
    int width;
    ColumnAlignment alignment;
    bool numeric; // compared as a number, else as text
    // The figure in full, for the captions the two groups share ("H", "BA").
    std::string_view title;
};

inline constexpr size_t TeamListColumnCount = 33;
extern const std::array<TeamListColumn, TeamListColumnCount> TeamListColumns;

// The texts of a row after its caption, held in one block with their ends: a
// list of 100,000 rows would otherwise hold 3.2 million strings of its own.
class RowTexts {
public:
    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const RowTexts* texts, size_t i) : texts_(texts), i_(i) {}
        std::string_view operator*() const { return (*texts_)[i_]; }
        std::string_view operator[](difference_type n) const {
            return (*texts_)[i_ + static_cast<size_t>(n)];
        }
        const_iterator& operator++() { return ++i_, *this; }
        const_iterator operator++(int) { return {texts_, i_++}; }
        const_iterator& operator--() { return --i_, *this; }
        const_iterator operator--(int) { return {texts_, i_--}; }
        const_iterator& operator+=(difference_type n) { return i_ += static_cast<size_t>(n), *this; }
        const_iterator& operator-=(difference_type n) { return i_ -= static_cast<size_t>(n), *this; }
        const_iterator operator+(difference_type n) const { return {texts_, i_ + static_cast<size_t>(n)}; }
        const_iterator operator-(difference_type n) const { return {texts_, i_ - static_cast<size_t>(n)}; }
        difference_type operator-(const const_iterator& other) const {
            return static_cast<difference_type>(i_) - static_cast<difference_type>(other.i_);
        }
        auto operator<=>(const const_iterator& other) const { return i_ <=> other.i_; }
        bool operator==(const const_iterator& other) const { return i_ == other.i_; }

    private:
        const RowTexts* texts_ = nullptr;
        size_t i_ = 0;
    };
    using iterator = const_iterator;
    using value_type = std::string_view;

    RowTexts() = default;
    RowTexts(std::initializer_list<std::string_view> texts);
    RowTexts(const std::vector<std::string>& texts);

    size_t size() const { return block_.empty() ? 0 : word(0); }
    bool empty() const { return size() == 0; }
    std::string_view operator[](size_t i) const {
        const size_t texts = 4 + 4 * size();
        const size_t start = i == 0 ? 0 : word(4 + 4 * (i - 1));
        return std::string_view(block_).substr(texts + start, word(4 + 4 * i) - start);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void reserve(size_t count, size_t bytes);
    void push_back(std::string_view text);
    void resize(size_t count, std::string_view fill);
    void set(size_t i, std::string_view text);
    // Gives back what building the texts left unused.
    void shrinkToFit();

    bool operator==(const RowTexts&) const = default;
    friend bool operator==(const RowTexts& texts, const std::vector<std::string>& strings);

private:
    uint32_t word(size_t at) const {
        uint32_t value;
        std::memcpy(&value, block_.data() + at, sizeof value);
        return value;
    }
    void setWord(size_t at, uint32_t value) { std::memcpy(block_.data() + at, &value, sizeof value); }

    // The count, the end of each text within the texts, then the texts: one
    // block, so that reading a text touches one allocation.
    std::string block_;
};

// One row: the team data file's name and the 32 texts of the columns after it.
struct TeamRow {
    std::string caption;
    RowTexts subItems;

    // Column 0 is the caption, column k the k-th sub-text (empty when missing).
    std::string_view text(size_t column) const;
};

// The column a "Sort By" value sorts by; one outside 0 to 32, which only a
// hand-edited settings file holds, sorts by column 0 (Filename).
size_t teamListSortColumn(int sortBy);
// Byte by byte with only the letters a to z folded to capitals: at the first
// difference the difference of the two bytes, else that of the lengths.
int compareTeamListText(std::string_view a, std::string_view b);
// A statistics text read back as a number: as written, so ".250" is 0.25. A
// text that does not read as a number (no figure writes one) counts as 0.
double teamListNumber(std::string_view text);
// The list's comparison: negative puts item1 above item2. Text columns run A to
// Z for order 0, number columns largest first; any other order reverses them.
int compareTeamRows(const TeamRow& item1, const TeamRow& item2, int sortBy, int sortOrder);
// What a sort by "Sort By" and "Sort Order" shows: the column it compares and
// whether the smallest text or number stands on top (A to Z, smallest first).
struct TeamListSort {
    size_t column = 0;
    bool ascending = true;
};
TeamListSort appliedTeamListSort(int sortBy, int sortOrder);
// The display order of rows under compareTeamRows, with each row's key taken
// once; rows that compare equal keep their order.
std::vector<size_t> teamRowOrder(const std::vector<TeamRow>& rows, int sortBy, int sortOrder);
// The same order for a number column from its keys, teamListNumber of each row's text.
std::vector<size_t> teamRowOrderByNumbers(const std::vector<double>& numbers, bool ascending);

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

    // A mouse click on a row (-1: beside the rows); it selects, then raises OnClick.
    void userClick(int index);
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
