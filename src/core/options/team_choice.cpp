/*
 * Chooses a team in the Options dialog by acting on its controls as a user would, so that the
 * form's own events do the rest. Both entry points go through chooseTeam: useTeamFromList then
 * records the file name for its side if the choice succeeded, while chooseTeamsFromListAgain
 * replays recorded names and records nothing.
 */
#include "options/team_choice.h"

#include "options/options_form.h"
#include "settings/option_type.h"

#include <algorithm>

namespace velmora {

namespace {

int indexOf(const ComboBox& box, const std::string& item) {
    const std::vector<std::string>& items = box.items();
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Refreshes the team boxes and chooses again, without events, what each showed:
// its pitcher and batter lists belong to that team still.
void refreshKeepingChoices(TOptionsForm& options) {
    const std::string visiting = options.VisitingTeamBox.text();
    const std::string home = options.HomeTeamBox.text();
    options.RefreshFileLists();
    // The position is looked up anew because the refresh may have moved the team; one no longer
    // listed gives -1.
    if (!visiting.empty()) options.VisitingTeamBox.setItemIndex(indexOf(options.VisitingTeamBox, visiting));
    if (!home.empty()) options.HomeTeamBox.setItemIndex(indexOf(options.HomeTeamBox, home));
}

// The user's actions of useTeamFromList; false when the team is not listed.
bool chooseTeam(TOptionsForm& options, const std::string& fileName, TeamSide side) {
    if (!options.opened) options.openWithoutShowing();
    const OptionTypeRow* shown = optionTypeRowOfCaption(options.OptionTypeBox.text());
    const int team =
        indexOf(options.OptionTypeBox, std::string(optionTypeRow(OptionTypeKind::Team)->caption));
    // A null row means the caption matches no option type, so it is tested before kind is read.
    if ((!shown || shown->kind != OptionTypeKind::Team) && team >= 0) options.OptionTypeBox.userSelect(team);
    CheckBox& use = side == TeamSide::Visiting ? options.UseVisitorCheck : options.UseHomeCheck;
    ComboBox& box = side == TeamSide::Visiting ? options.VisitingTeamBox : options.HomeTeamBox;
    // Clicked only when unticked, because a click on a ticked check would clear it.
    if (!use.checked()) use.userClick();
    const std::string name = TeamBoxName(fileName);
    int index = indexOf(box, name);
    if (index < 0) {
        refreshKeepingChoices(options);
        index = indexOf(box, name);
    }
    // Still missing after one refresh. The option type and the Use check stay as set above.
    if (index < 0) {
        options.app().showMessage(fileName + " is not among the teams of the Options dialog.");
        return false;
    }
    box.userSelect(index);
    return true;
}

} // namespace

void useTeamFromList(TOptionsForm& options, const std::string& fileName, TeamSide side) {
    // The side is the array index: Visiting 0, Home 1.
    if (chooseTeam(options, fileName, side)) options.teamsFromList[static_cast<size_t>(side)] = fileName;
}

void chooseTeamsFromListAgain(TOptionsForm& options, const std::array<std::string, 2>& teams) {
    for (const TeamSide side : {TeamSide::Visiting, TeamSide::Home})
        if (const std::string& fileName = teams[static_cast<size_t>(side)]; !fileName.empty())
            chooseTeam(options, fileName, side);
}

} // namespace velmora
