/*
 * Moves the team list's selection and keeps the controls around it in step. The selected index,
 * negative for none, is the state these functions share: findTeam, selectNoTeam and
 * rescanKeepingSelection set it, while showSelectedTeam and showTeamNeighbours turn it into texts
 * for the find box and the labels. Nothing is kept here between calls; the state lives in the
 * controls and, for the sort column and order, in ProgramState and its settings.
 */
#include "teams/team_selection.h"

#include "controls/edit_box.h"
#include "controls/label.h"
#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "teams/short_team_name.h"

namespace velmora {

void findTeam(const TeamSelectionControls& controls) {
    const std::string& wanted = controls.findBox.text();
    if (wanted.empty()) return;
    const ShownRows rows = controls.list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        // Rows are tried in the order shown, so the topmost match wins. Without a match the
        // selection stays as it was.
        if (!startsWithIgnoringAsciiCase(rows[i].caption, wanted)) continue;
        controls.list.setSelected(static_cast<int>(i));
        return;
    }
}

void showSelectedTeam(const TeamSelectionControls& controls) {
    const int selected = controls.list.selected();
    if (selected < 0) return;
    controls.findBox.setText(shortTeamName(controls.list.rows()[static_cast<size_t>(selected)].caption));
}

void showTeamNeighbours(const TeamSelectionControls& controls) {
    const int selected = controls.list.selected();
    if (selected < 0) {
        for (Label* label : {&controls.previous, &controls.current, &controls.next})
            label->setCaption("");
        return;
    }
    const ShownRows rows = controls.list.rows();
    const size_t i = static_cast<size_t>(selected);
    controls.current.setCaption(rows[i].caption);
    // The first row has no row before it and the last none after it, so that label is emptied. The
    // test i > 0 guards the subtraction: i is unsigned, and 0 - 1 would wrap to a huge index.
    controls.previous.setCaption(i > 0 ? rows[i - 1].caption : std::string());
    controls.next.setCaption(i + 1 < rows.size() ? rows[i + 1].caption : std::string());
}

void selectNoTeam(const TeamSelectionControls& controls) {
    const bool labelsEmpty = controls.previous.caption().empty() && controls.current.caption().empty() &&
                             controls.next.caption().empty();
    // Leaving here also leaves a search text typed without a selection in the find box.
    if (labelsEmpty || controls.list.selected() < 0) return;
    controls.list.setSelected(-1);
    controls.findBox.setText("");
}

void rescanKeepingSelection(TeamListView& list, bool sameFolder, const std::function<void()>& scan) {
    // The caption is copied before scan replaces the rows. The index alone would not do: if row 5
    // was selected and a file now sorts in above it, that file's row is at 6.
    const int selected = list.selected();
    const std::string kept =
        sameFolder && selected >= 0 ? list.rows()[static_cast<size_t>(selected)].caption : std::string();
    scan();
    // Without a remembered caption, or when no new row has it, the selection stays as scan left
    // it.
    if (kept.empty()) return;
    const ShownRows rows = list.rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].caption == kept) return list.setSelected(static_cast<int>(i));
}

std::string teamFolderStatus(const std::string& folder) {
    if (isFolder(folder)) return {};
    return "Team folder not found: " + folder;
}

void sortByColumn(ProgramState& state, int column) {
    // The order is worked out before SortBy is overwritten, because it compares the click with the
    // previous column. With SortBy 3 and SortOrder 0, a click on 3 gives order 1, the next click
    // on 3 gives 0, and a click on 5 gives 0.
    state.SortOrder = column == state.SortBy && state.SortOrder == 0 ? 1 : 0;
    state.SortBy = column;
    state.WriteSettingIntegers(settings::Options,
                               {{settings::SortBy, state.SortBy}, {settings::SortOrder, state.SortOrder}});
}

} // namespace velmora
