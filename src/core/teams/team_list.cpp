/*
 * Holds the list's column table, the rules for comparing and ordering rows, and the list view's
 * rows and selection. A sort runs in two steps: teamRowOrder works out the new order from one key
 * a row, then reorder moves the rows and carries the selection along. Row changes pass through
 * rowsChanged, which tells the view at once or, during an update, leaves a pending mark for
 * endUpdate or showPendingRows. The user's actions run inside userAction and end in the same
 * setters and events as the program's own.
 */
#include "teams/team_list.h"

#include <algorithm>
#include <climits>
#include <numeric>

#include "teams/number_text.h"

namespace velmora {

namespace {
constexpr auto L = ColumnAlignment::Left;
constexpr auto R = ColumnAlignment::Right;
// text() returns a reference, so the empty text it gives for a missing column must outlive the
// call.
const std::string noText;
} // namespace

// A column is known by its place here, as names such as "H" and "BA" occur twice. Place 0 is a
// row's caption and place n its subItems[n - 1], so the order must match how rows are filled. The
// flag decides whether a column sorts as numbers, whatever its alignment.
const std::array<TeamListColumn, TeamListColumnCount> TeamListColumns{{
    {"Filename", 112, L, false, "Team data file"},
    {"Year", 40, L, false, "Year"},
    {"Lg", 30, L, false, "League"},
    {"Div", 30, L, false, "Division"},
    {"ID", 120, L, false, "Team ID"},
    {"AB", 45, R, true, "Batting: at bats"},
    {"H", 40, R, true, "Batting: hits"},
    {"BA", 40, R, true, "Batting: batting average"},
    {"2B", 30, R, true, "Batting: doubles"},
    {"3B", 30, R, true, "Batting: triples"},
    {"HR", 30, R, true, "Batting: home runs"},
    {"HRP", 40, R, true, "Batting: home runs per at bat"},
    {"TB", 40, R, true, "Batting: total bases"},
    {"SLG", 40, L, true, "Batting: slugging average"},
    {"ISO", 40, R, true, "Batting: isolated power"},
    {"BB", 40, R, true, "Batting: walks"},
    {"SO", 40, R, true, "Batting: strikeouts"},
    {"RBI", 40, R, true, "Batting: runs batted in"},
    {"SB", 40, R, true, "Batting: stolen bases"},
    {"CS", 40, R, true, "Batting: caught stealing"},
    {"SBP", 40, R, true, "Batting: stolen base percentage"},
    {"INN", 45, R, true, "Pitching: innings pitched"},
    {"H", 40, R, true, "Pitching: hits allowed"},
    {"2B", 30, R, true, "Pitching: doubles allowed"},
    {"3B", 30, R, true, "Pitching: triples allowed"},
    {"HR", 30, R, true, "Pitching: home runs allowed"},
    {"BB", 40, R, true, "Pitching: walks allowed"},
    {"SO", 40, R, true, "Pitching: strikeouts"},
    {"BA", 40, R, true, "Pitching: batting average against"},
    {"WHIP", 45, R, true, "Pitching: walks and hits per inning"},
    {"W", 30, R, true, "Pitching: wins"},
    {"L", 30, R, true, "Pitching: losses"},
    {"S", 30, R, true, "Pitching: saves"},
}};

// A row may have fewer texts than there are columns, as one with its title only; the rest read as
// empty.
const std::string& TeamRow::text(size_t column) const {
    if (column == 0) return caption;
    return column - 1 < subItems.size() ? subItems[column - 1] : noText;
}

// Any number that is no column, such as -1 or TeamListColumnCount, falls back to column 0.
size_t teamListSortColumn(int sortBy) {
    return sortBy >= 0 && static_cast<size_t>(sortBy) < TeamListColumnCount ? static_cast<size_t>(sortBy) : 0;
}

namespace {

// Folding goes to capitals, which settles where the signs between the cases sort: '_' (95) comes
// after every letter, as 'a' (97) becomes 65. Unsigned bytes put those above 127 last.
unsigned char foldLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - 32) : byte;
}

std::string foldLetters(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        c = static_cast<char>(foldLetter(c));
    return folded;
}

int sign(int c) { return c > 0 ? 1 : c < 0 ? -1 : 0; }

} // namespace

// The first differing letter decides, then the length: "Ab" against "aC" gives 66 - 67 = -1, and
// "AB" against "abc" gives 2 - 3 = -1.
int compareTeamListText(std::string_view a, std::string_view b) {
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        const int c = foldLetter(a[i]) - foldLetter(b[i]);
        if (c != 0) return c;
    }
    // Widened to signed before subtracting, since the difference of two size_t would wrap when a
    // is shorter.
    const long long lengths = static_cast<long long>(a.size()) - static_cast<long long>(b.size());
    return static_cast<int>(std::clamp<long long>(lengths, INT_MIN, INT_MAX));
}

double teamListNumber(std::string_view text) {
    if (std::optional<double> value = readDecimal(text)) return *value;
    // The thousandths forms begin with their point, which readDecimal refuses.
    const size_t sign = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The zero goes between sign and point: "-.250" is read as "-0.250". Text that neither reading
    // accepts counts as 0.
    if (text.size() > sign && text[sign] == '.') {
        std::string padded(text.substr(0, sign));
        padded += '0';
        padded += text.substr(sign);
        if (std::optional<double> value = readDecimal(padded)) return *value;
    }
    return 0;
}

int compareTeamRows(const TeamRow& item1, const TeamRow& item2, int sortBy, int sortOrder) {
    const size_t column = teamListSortColumn(sortBy);
    const std::string& a = item1.text(column);
    const std::string& b = item2.text(column);
    if (!TeamListColumns[column].numeric) {
        const int c = compareTeamListText(a, b);
        // Only the sign is negated: the comparison can return INT_MIN, whose negation overflows.
        return sortOrder == 0 ? c : -sign(c);
    }
    const double x = teamListNumber(a);
    const double y = teamListNumber(b);
    if (x == y) return 0;
    // With order 0, .300 against .250 gives -1, so the larger figure stands above.
    const bool firstAbove = sortOrder == 0 ? x > y : x < y;
    return firstAbove ? -1 : 1;
}

// The direction is worked out by comparing two flags: a number column with order 0 gives true ==
// false, so descending; a text column with order 0 gives false == false, so ascending.
TeamListSort appliedTeamListSort(int sortBy, int sortOrder) {
    const size_t column = teamListSortColumn(sortBy);
    // Order 0 is a text column's A to Z and a number column's largest first.
    return {column, TeamListColumns[column].numeric == (sortOrder != 0)};
}

namespace {

// Descending swaps the operands instead of reversing the result, so rows with equal keys keep
// their earlier order in both directions.
template <class Key>
void orderByKeys(std::vector<size_t>& order, const std::vector<Key>& keys, bool ascending) {
    if (ascending)
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    else
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[b] < keys[a]; });
}

} // namespace

// Place k of the result holds the index of the row to stand there: at bats of 5000, 5400 and 5200
// with order 0 give 1, 2, 0.
std::vector<size_t> teamRowOrder(const std::vector<TeamRow>& rows, int sortBy, int sortOrder) {
    const TeamListSort sort = appliedTeamListSort(sortBy, sortOrder);
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    if (!TeamListColumns[sort.column].numeric) {
        // Folded once, the keys compare as plain bytes in the same order.
        std::vector<std::string> keys;
        keys.reserve(rows.size());
        for (const TeamRow& row : rows)
            keys.push_back(foldLetters(row.text(sort.column)));
        orderByKeys(order, keys, sort.ascending);
        return order;
    }
    std::vector<double> keys;
    keys.reserve(rows.size());
    for (const TeamRow& row : rows)
        keys.push_back(teamListNumber(row.text(sort.column)));
    orderByKeys(order, keys, sort.ascending);
    return order;
}

void TeamListView::rowsChanged() {
    if (updating_ > 0) {
        pending_ = true;
        return;
    }
    pending_ = false;
    rowsView_.notify();
}

// The selection is dropped before the view is told, so that it never points into the emptied rows.
// OnSelectItem is not raised.
void TeamListView::clear() {
    rows_.clear();
    selected_ = -1;
    rowsChanged();
    selectionView_.notify();
}

// Only the call that brings the count to 0 tells the view, and only if something changed. A call
// without an open update does nothing.
void TeamListView::endUpdate() {
    if (updating_ > 0 && --updating_ == 0 && pending_) rowsChanged();
}

void TeamListView::addRow(TeamRow row) {
    rows_.push_back(std::move(row));
    rowsChanged();
}

// The list must hold a row already: back() of an empty vector is undefined.
void TeamListView::replaceLastRow(TeamRow row) {
    rows_.back() = std::move(row);
    rowsChanged();
}

// This tells the view even while an update is open; the next change sets the mark again.
void TeamListView::showPendingRows() {
    if (!pending_) return;
    pending_ = false;
    rowsView_.notify();
}

// The order must name every row exactly once: an index left out loses its row, and one given twice
// takes a row already moved from.
void TeamListView::reorder(const std::vector<size_t>& order) {
    const TeamRow* selectedRow = selected_ >= 0 ? &rows_[static_cast<size_t>(selected_)] : nullptr;
    std::vector<TeamRow> sorted;
    sorted.reserve(rows_.size());
    int newSelected = -1;
    for (size_t i : order) {
        // The selected row is known by its address, which holds because rows_ is not resized in
        // this loop. With row 2 selected, the order 2, 0, 1 makes the selection 0.
        if (&rows_[i] == selectedRow) newSelected = static_cast<int>(sorted.size());
        sorted.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(sorted);
    selected_ = newSelected;
    rowsChanged();
    selectionView_.notify();
    if (selected_ >= 0) raise(OnSelectItem);
}

// The applied sort is set before reorder tells the view, so a reader called then finds the new
// one. Rows added later go to the end, not to their sorted place.
void TeamListView::sort(int sortBy, int sortOrder) {
    appliedSort_ = appliedTeamListSort(sortBy, sortOrder);
    reorder(teamRowOrder(rows_, sortBy, sortOrder));
}

void TeamListView::setSelected(int index) {
    // Brought to -1 before the comparison, so an index outside the rows clears the selection, or
    // does nothing when there is none.
    if (index < 0 || index >= static_cast<int>(rows_.size())) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    selectionView_.notify();
    raise(OnSelectItem);
}

// OnClick comes after the selection is set and is raised even when the same row is clicked again.
void TeamListView::userClick(int index) {
    userAction([this, index] {
        setSelected(index);
        raise(OnClick);
    });
}

void TeamListView::userSelect(int index) {
    userAction([this, index] { setSelected(index); });
}

void TeamListView::userDoubleClick(int index) {
    userAction([this, index] {
        // A double click outside the rows leaves the selection alone, where a single click there
        // clears it.
        if (index < 0 || static_cast<size_t>(index) >= rows_.size()) return;
        setSelected(index);
        raise(OnDblClick);
    });
}

// Nothing is sorted here: the column number goes unchecked to the handler, if one is set.
void TeamListView::userColumnClick(int column) {
    userAction([this, column] {
        if (OnColumnClick) OnColumnClick(column);
    });
}

} // namespace velmora
