#pragma once

#include "teams/team_list.h"

#include <string>

namespace velmora {

class EditBox;
class Label;
struct ProgramState;

// The main window's controls around the team list's selection.
struct TeamSelectionControls {
    TeamListView& list;
    EditBox& findBox;
    Label& previous;
    Label& current;
    Label& next;
};

// Selects the first row whose caption starts with the find box's text ignoring
// ASCII case, and shows it with its neighbours; nothing for an empty text.
void findTeam(const TeamSelectionControls& controls);
// Shows the selected row with its neighbours and puts its short name in the find box.
void showSelectedTeam(const TeamSelectionControls& controls);
// Shows the selected row with its neighbours, however the selection came there;
// no selected row leaves the labels as they are.
void showTeamNeighbours(const TeamSelectionControls& controls);
// Clears the selection, the three labels and the find box, when there is a
// selection and a label shows something.
void selectNoTeam(const TeamSelectionControls& controls);
// A click on a column header: the sorted column again flips the order, another
// one sorts by it in order 0. Both are stored.
void sortByColumn(ProgramState& state, int column);
// What the status bar says of a team folder: that it is missing, or nothing.
std::string teamFolderStatus(const std::string& folder);

} // namespace velmora
