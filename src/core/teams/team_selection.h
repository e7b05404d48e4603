#pragma once

#include <string>

namespace velmora {

class Label;
class TeamListView;

// The three labels above the team list that name the selected team and the
// teams beside it.
struct TeamLabels {
    Label& previous;
    Label& current;
    Label& next;
};

// Names the row at index and the rows directly above and below it in display
// order (an empty text where there is none); a row that is not there leaves the
// labels as they are.
void ShowTeamLabels(const TeamListView& list, int index, TeamLabels labels);

// The first row, top to bottom, whose caption begins with text in any letter
// case; -1 for an empty text or no such row.
int FindTeamRow(const TeamListView& list, const std::string& text);

// What the status bar says of a team folder: that it is missing, or nothing.
std::string TeamFolderStatus(const std::string& folder);

} // namespace velmora
