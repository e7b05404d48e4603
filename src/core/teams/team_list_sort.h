#pragma once

#include "teams/team_row.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace velmora {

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

} // namespace velmora
