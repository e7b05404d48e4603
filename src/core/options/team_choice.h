#pragma once

#include <array>
#include <string>

namespace velmora {

class TOptionsForm;

enum class TeamSide { Visiting, Home };

// Makes a team data file (its name as the team list shows it) the visiting or
// home team of the next run, by the same user actions in the Options dialog a
// person would take there, so that the same events follow: the dialog is
// prepared as its opening prepares it if it was never opened, "Team Options"
// is chosen when another option type is shown, the side's Use check is ticked
// when it is not, and the team is chosen in the side's team box. A team the box
// does not list yet (a file added since) is found by refreshing the boxes, the
// teams chosen in them kept. Nothing is saved, but the choice is kept in
// teamsFromList for the next opening of the dialog.
void useTeamFromList(TOptionsForm& options, const std::string& fileName, TeamSide side);
// Chooses the teams kept from the list again, in the same way, visiting then
// home; an empty name chooses nothing for its side. Nothing is kept.
void chooseTeamsFromListAgain(TOptionsForm& options, const std::array<std::string, 2>& teams);

} // namespace velmora
