#include "tools/file_editing.h"

#include "platform/file_lookup.h"
#include "platform/paths.h"
#include "settings/program_state.h"
#include "teams/team_list_view.h"
#include "tools/text_editor.h"

namespace velmora {

void editSelectedTeamFile(const TeamListView& list, const ProgramState& state, Platform& platform,
                          const MessageSink& showMessage) {
    const int selected = list.selected();
    const std::string caption =
        selected < 0 ? std::string() : list.rows()[static_cast<size_t>(selected)].caption;
    const std::string path = joinPath(state.DatDirectory, caption);
    // A file deleted since the scan is not handed on: the editor opens empty.
    const std::string argument = selected < 0 ? std::string() : pathIfExists(path);
    openInTextEditor(state, platform, argument, "Could not find " + path, showMessage);
}

void editSimulatorConfiguration(const ProgramState& state, Platform& platform,
                                const MessageSink& showMessage) {
    // ZMP's own file is "Baseball.cfg"; a missing one is the editor's to handle.
    openInTextEditor(state, platform, findEntryIgnoringCase(state.HomeDirectory, "baseball.cfg"),
                     "Could not open Baseball.cfg", showMessage);
}

void openSettingsFile(const ProgramState& state, Platform& platform, const MessageSink& showMessage) {
    // The same editor as the other files, whose last choice is the desktop's opener.
    openInTextEditor(state, platform, state.settingsPath(), "Could not open velmora.ini", showMessage);
}

} // namespace velmora
