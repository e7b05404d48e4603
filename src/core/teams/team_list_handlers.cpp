#include "app/home_form.h"

#include "platform/file_lookup.h"
#include "teams/short_team_name.h"
#include "teams/team_selection.h"

namespace velmora {

void THomeForm::SortTeamList() { TeamList.sort(SortBy, SortOrder); }

int THomeForm::TeamListCompare(const TeamRow& item1, const TeamRow& item2) const {
    return CompareTeamRows(item1, item2, SortBy, SortOrder);
}

void THomeForm::TeamListColumnClick(int column) {
    SortOrder = column == SortBy && SortOrder == 0 ? 1 : 0;
    SortBy = column;
    WriteSettingInteger("Options", "Sort By", SortBy);
    WriteSettingInteger("Options", "Sort Order", SortOrder);
    SortTeamList();
}

// The find runs whether or not "View .dat Stats" carries its mark: nothing can
// set the mark, and a find box that finds nothing is of no use.
void THomeForm::FindTeamBoxChange() {
    const int found = FindTeamRow(TeamList, FindTeamBox.text());
    if (found < 0) return;
    TeamList.setSelected(found);
    ShowTeamLabels(TeamList, found, {PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

void THomeForm::TeamListClick() {
    const int selected = TeamList.selected();
    if (selected < 0) return;
    ShowTeamLabels(TeamList, selected, {PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
    FindTeamBox.setText(ShortTeamName(TeamList.rows()[static_cast<size_t>(selected)].caption));
}

// The labels name the selected team however the selection moved, as a click does.
void THomeForm::TeamListSelectItem() {
    ShowTeamLabels(TeamList, TeamList.selected(), {PreviousTeamLabel, CurrentTeamLabel, NextTeamLabel});
}

void THomeForm::SelectNoneButtonClick() {
    const bool labelsEmpty = PreviousTeamLabel.caption().empty() && CurrentTeamLabel.caption().empty() &&
                             NextTeamLabel.caption().empty();
    if (labelsEmpty || TeamList.selected() < 0) return;
    TeamList.setSelected(-1);
    PreviousTeamLabel.setCaption("");
    CurrentTeamLabel.setCaption("");
    NextTeamLabel.setCaption("");
    FindTeamBox.setText("");
}

} // namespace velmora
