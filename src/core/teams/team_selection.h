#pragma once

#include "teams/team_list_view.h"

#include <functional>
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

// The three labels are one fact with the list's selection: showTeamNeighbours,
// run on every change of the selection (the list's OnSelectItem), is all that
// sets them, so they name the selected row and its neighbours, or nothing.

// Selects the first row whose caption starts with the find box's text ignoring
// ASCII case; nothing for an empty text.
void findTeam(const TeamSelectionControls& controls);
// A click on the list: puts the selected row's short name in the find box.
void showSelectedTeam(const TeamSelectionControls& controls);
// Shows the selected row with its neighbours in the labels, however the
// selection came there; no selected row empties them.
void showTeamNeighbours(const TeamSelectionControls& controls);
// Clears the selection, and so the labels, and the find box, when there is a
// selection and a label shows something.
void selectNoTeam(const TeamSelectionControls& controls);
// Runs scan, which fills the list anew, and selects again the file that was
// selected when the rows come from the same folder and still list it.
void rescanKeepingSelection(TeamListView& list, bool sameFolder, const std::function<void()>& scan);
// A click on a column header: the sorted column again flips the order, another
// one sorts by it in order 0. Both are stored.
void sortByColumn(ProgramState& state, int column);
// What the status bar says of a team folder: that it is missing, or nothing.
std::string teamFolderStatus(const std::string& folder);

} // namespace velmora
