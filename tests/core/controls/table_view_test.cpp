#include "controls/table_view.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A text column and a number column, the rows keyed 0, 1, ... in the order
// given, and a totals row.
void fill(TableView& view, const std::vector<std::vector<std::string>>& cells) {
    std::vector<TableRow> rows;
    for (size_t i = 0; i < cells.size(); ++i)
        rows.push_back({cells[i], i});
    view.setContents({{"Name"}, {"IP", true}}, std::move(rows), TableRow{{"Totals", "999"}, 99});
}

// The rows' keys, top to bottom.
std::vector<size_t> order(const TableView& view) {
    std::vector<size_t> keys;
    for (const TableRow& row : view.rows())
        keys.push_back(row.key);
    return keys;
}

// A first click on a column sorts text A to Z and numbers largest first; a
// second click on it turns the order round, a third back; a click on another
// column starts that one in its own first order. The totals row is never sorted.
TEST(TableView, AClickSortsInTheColumnsFirstOrderAndASecondClickReverses) {
    TableView view(nullptr, "Table");
    fill(view, {{"b", "7"}, {"C", "12"}, {"a", ".5"}, {"b", "7"}});
    struct Click {
        int column;
        std::vector<size_t> order;
        bool ascending;
    };
    const Click clicks[] = {
        {0, {1, 2, 0, 3}, true},  // bytes: capitals before small letters; equal rows keep their order
        {0, {0, 3, 2, 1}, false}, // reversed, equal rows still in their order
        {0, {1, 2, 0, 3}, true},  {1, {1, 0, 3, 2}, false}, // 12, 7, 7, .5: as numbers, not as texts
        {1, {2, 0, 3, 1}, true},  {0, {1, 2, 0, 3}, true},
    };
    for (const Click& click : clicks) {
        view.userColumnClick(click.column);
        EXPECT_EQ(order(view), click.order) << click.column;
        EXPECT_EQ(view.sortColumn(), click.column);
        EXPECT_EQ(view.sortAscending(), click.ascending) << click.column;
        EXPECT_EQ(view.footer()->key, 99u);
    }
    // A click beside the columns changes nothing.
    for (int column : {-1, 2}) {
        view.userColumnClick(column);
        EXPECT_EQ(order(view), (std::vector<size_t>{1, 2, 0, 3}));
        EXPECT_EQ(view.sortColumn(), 0);
    }
}

// A number column holds empty cells (a figure with nothing to show, a row cut
// short) and texts that are no number: they sort below every number, in their
// own order.
TEST(TableView, EmptyAndNonNumericCellsSortBelowNumbers) {
    TableView view(nullptr, "Table");
    fill(view, {{"a", ""}, {"b", "3"}, {"c", "n/a"}, {"d", "-12"}, {"e"}, {"f", "0"}, {"g", "nan"}});
    view.userColumnClick(1);
    EXPECT_EQ(order(view), (std::vector<size_t>{1, 5, 3, 0, 2, 4, 6}));
    view.userColumnClick(1);
    EXPECT_EQ(order(view), (std::vector<size_t>{0, 2, 4, 6, 3, 5, 1}));
}

// The selected row stays selected wherever a sort puts it, and the view is told;
// new contents select none.
TEST(TableView, TheSelectionFollowsItsRowThroughEverySort) {
    TableView view(nullptr, "Table");
    fill(view, {{"c", "1"}, {"a", "3"}, {"b", "2"}});
    int selectionShown = 0;
    view.selectionObservers().subscribe([&] { ++selectionShown; });
    view.userSelect(2);
    ASSERT_EQ(view.selectedRow()->key, 2u);
    for (int column : {0, 0, 1, 1}) {
        selectionShown = 0;
        view.userColumnClick(column);
        ASSERT_NE(view.selectedRow(), nullptr) << column;
        EXPECT_EQ(view.selectedRow()->key, 2u) << column;
        EXPECT_EQ(view.rows()[size_t(view.selected())].cells[0], "b");
        EXPECT_EQ(selectionShown, 1) << column;
    }
    selectionShown = 0;
    view.setContents({{"Name"}}, {{{"x"}, 0}});
    EXPECT_EQ(view.selected(), -1);
    EXPECT_EQ(view.sortColumn(), -1);
    EXPECT_EQ(selectionShown, 1);
}

} // namespace
} // namespace velmora
