/*
 * Keeps the find box and the three team labels in step with the list's selection, working on the
 * controls it is handed by reference. showNeighbours is the shared step that fills the labels; the
 * public functions differ in how they get the row and in whether they touch the find box. A
 * negative selected index means no row and is tested before it is used. sortByColumn only updates
 * and stores the sort settings, so the caller has to sort the list.
 */
#include "teams/team_selection.h"

#include <sys/stat.h>

#include "controls/edit_box.h"
#include "controls/label.h"
#include "platform/file_lookup.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "teams/short_team_name.h"

namespace velmora {

namespace {

// The index must be that of an existing row, as it is not checked here. With three rows, 0 gives
// an empty previous label and 2 an empty next one.
void showNeighbours(const TeamSelectionControls& controls, size_t i) {
    const std::vector<TeamRow>& rows = controls.list.rows();
    controls.current.setCaption(rows[i].caption);
    controls.previous.setCaption(i > 0 ? rows[i - 1].caption : std::string());
    controls.next.setCaption(i + 1 < rows.size() ? rows[i + 1].caption : std::string());
}

} // namespace

void findTeam(const TeamSelectionControls& controls) {
    const std::string& wanted = controls.findBox.text();
    if (wanted.empty()) return;
    const std::vector<TeamRow>& rows = controls.list.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!startsWithIgnoringAsciiCase(rows[i].caption, wanted)) continue;
        controls.list.setSelected(static_cast<int>(i));
        showNeighbours(controls, i);
        // The first match ends the search, and the find box is left as typed. If no row matches,
        // selection and labels stay as they were.
        return;
    }
}

void showSelectedTeam(const TeamSelectionControls& controls) {
    const int selected = controls.list.selected();
    if (selected < 0) return;
    const size_t i = static_cast<size_t>(selected);
    const std::string caption = controls.list.rows()[i].caption;
    showNeighbours(controls, i);
    controls.findBox.setText(shortTeamName(caption));
}

void showTeamNeighbours(const TeamSelectionControls& controls) {
    const int selected = controls.list.selected();
    if (selected >= 0) showNeighbours(controls, static_cast<size_t>(selected));
}

void selectNoTeam(const TeamSelectionControls& controls) {
    const bool labelsEmpty = controls.previous.caption().empty() && controls.current.caption().empty() &&
                             controls.next.caption().empty();
    if (labelsEmpty || controls.list.selected() < 0) return;
    controls.list.setSelected(-1);
    controls.previous.setCaption("");
    controls.current.setCaption("");
    controls.next.setCaption("");
    controls.findBox.setText("");
}

std::string teamFolderStatus(const std::string& folder) {
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as one. A plain file, an
    // unreachable path or an empty string is reported as not found.
    if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
    return "Team folder not found: " + folder;
}

void sortByColumn(ProgramState& state, int column) {
    // The order is settled while state.SortBy still holds the former column; assigning the column
    // first would make the comparison always true.
    state.SortOrder = column == state.SortBy && state.SortOrder == 0 ? 1 : 0;
    state.SortBy = column;
    state.WriteSettingIntegers(settings::Options,
                               {{settings::SortBy, state.SortBy}, {settings::SortOrder, state.SortOrder}});
}

} // namespace velmora
