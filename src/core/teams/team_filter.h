#pragma once

#include "teams/team_row.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Label;
class TeamListView;
struct ProgramState;

// The filter over the team list: the words of its text, split at blanks. A
// row is kept when every word appears, letters a to z in either case, within
// one of its texts (the file name, the title fields or a figure). No words
// keep every row. The window's box and "velmora-cli teams --filter" share it.
class TeamFilter {
public:
    TeamFilter() = default;
    explicit TeamFilter(std::string_view text);

    bool empty() const { return words_.empty(); }
    bool keeps(const TeamRow& row) const;
    // Whether every row this filter keeps is kept by before too, so that only
    // those before kept need looking at: each earlier word lies within one of
    // this filter's words (typing on at the end does that).
    bool narrows(const TeamFilter& before) const;

    bool operator==(const TeamFilter&) const = default;

private:
    // Folded to small letters, longest first: the word least likely to appear
    // rules a row out soonest.
    std::vector<std::string> words_;
};

// Whether a row counts in "# of Teams": its title line was complete, and then
// its title texts hold their fixed widths, never empty.
bool countsAsTeam(const TeamRow& row);
// What "# of Teams" shows of the list: its team count, or while it filters,
// the teams shown of all ("24 of 100000").
std::string teamCountText(const TeamListView& list);
// The filter box's text changed: the list shows the rows its words keep,
// "# of Teams" says how many, and the text is stored when it is not already.
void filterTeamList(ProgramState& state, const std::string& text, TeamListView& list, Label& teamNumber);

} // namespace velmora
