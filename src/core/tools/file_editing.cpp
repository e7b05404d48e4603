#include "tools/file_editing.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "settings/program_state.h"
#include "teams/team_list.h"
#include "tools/text_editor.h"

namespace velmora {

void editSelectedTeamFile(const TeamListView& list, const ProgramState& state, Platform& platform,
                          const MessageSink& showMessage) {
    const int selected = list.selected();
    const std::string caption =
        selected < 0 ? std::string() : list.rows()[static_cast<size_t>(selected)].caption;
    const std::string path = joinPath(state.DatDirectory, caption);
    // A file deleted since the scan has no short form: the editor opens empty.
    const std::string argument = selected < 0 ? std::string() : platform.shortPath(path);
    if (!startTextEditor(state, platform, argument)) showMessage("Could not find " + path);
}

void editSimulatorConfiguration(const ProgramState& state, Platform& platform,
                                const MessageSink& showMessage) {
    // ZMP's own file is "Baseball.cfg"; a missing one is the editor's to handle.
    if (!startTextEditor(state, platform, findEntryIgnoringCase(state.HomeDirectory, "baseball.cfg")))
        showMessage("Could not open Baseball.cfg");
}

void openSettingsFile(const ProgramState& state, Platform& platform, const MessageSink& showMessage) {
    if (!platform.openWithDesktop(state.settingsPath())) showMessage("Could not open velmora.ini");
}

} // namespace velmora
