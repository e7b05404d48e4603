/*
 * Handles what the user does with the main window's team list: sorting by a column, finding a team
 * by typing, clicking, double-clicking and clearing the selection. The handlers share the list's
 * selected index, where a negative value means no row, and the three labels that name the selected
 * team and its neighbours. Sorting works from the SortBy and SortOrder fields, which a column
 * click changes and stores before it sorts. Captions serve as file names as well, so opening a
 * team card joins one to DatDirectory.
 */
#include "app/home_form.h"

#include "options/team_choice.h"
#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "teams/short_team_name.h"
#include "teams/team_card_form.h"

namespace velmora {

void THomeForm::SortTeamList() { TeamList.sort(SortBy, SortOrder); }

int THomeForm::TeamListCompare(const TeamRow& item1, const TeamRow& item2) const {
    return CompareTeamRows(item1, item2, SortBy, SortOrder);
}

void THomeForm::TeamListColumnClick(int column) {
    // Worked out before SortBy is overwritten, since it compares the clicked column with the
    // former one. With SortBy 3 and SortOrder 0, a click on 3 gives order 1, the next click on 3
    // gives 0 again, and a click on 5 starts at 0.
    SortOrder = column == SortBy && SortOrder == 0 ? 1 : 0;
    SortBy = column;
    WriteSettingInteger("Options", "Sort By", SortBy);
    WriteSettingInteger("Options", "Sort Order", SortOrder);
    SortTeamList();
}

void THomeForm::FindTeamBoxChange() {
    if (!ViewdatStats1.checked()) return;
    const std::string wanted = asciiLower(FindTeamBox.text());
    // An empty text is a prefix of every caption and would select the first row, so it leaves the
    // selection and labels alone.
    if (wanted.empty()) return;
    const std::vector<TeamRow>& rows = TeamList.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string& caption = rows[i].caption;
        // A caption shorter than the text cannot start with it. The first match in the current row
        // order wins, and without a match nothing changes.
        if (caption.size() < wanted.size() || asciiLower(caption.substr(0, wanted.size())) != wanted)
            continue;
        TeamList.setSelected(static_cast<int>(i));
        CurrentTeamLabel.setCaption(caption);
        PreviousTeamLabel.setCaption(i > 0 ? rows[i - 1].caption : std::string());
        NextTeamLabel.setCaption(i + 1 < rows.size() ? rows[i + 1].caption : std::string());
        return;
    }
}

void THomeForm::TeamListClick() {
    const int selected = TeamList.selected();
    // This must precede the cast below, which would turn -1 into a huge index.
    if (selected < 0) return;
    const std::vector<TeamRow>& rows = TeamList.rows();
    const size_t i = static_cast<size_t>(selected);
    const std::string caption = rows[i].caption;
    CurrentTeamLabel.setCaption(caption);
    PreviousTeamLabel.setCaption(i > 0 ? rows[i - 1].caption : std::string());
    NextTeamLabel.setCaption(i + 1 < rows.size() ? rows[i + 1].caption : std::string());
    FindTeamBox.setText(ShortTeamName(caption));
}

void THomeForm::TeamListDblClick() {
    if (TeamList.selected() < 0) return;
    const std::string& name = TeamList.rows()[static_cast<size_t>(TeamList.selected())].caption;
    app().TeamCardForms->show(app(), joinPath(DatDirectory, name));
}

void THomeForm::UseasVisitingTeam1Click(MenuItem& sender) {
    if (TeamList.selected() < 0) return;
    const std::string& name = TeamList.rows()[static_cast<size_t>(TeamList.selected())].caption;
    // One handler serves both menu items and tells them apart by address: a sender other than
    // UseasHomeTeam1 means the visiting side.
    UseTeamFromList(*app().OptionsForm, name,
                    &sender == &UseasHomeTeam1 ? TeamSide::Home : TeamSide::Visiting);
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
