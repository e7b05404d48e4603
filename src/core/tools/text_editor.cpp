#include "tools/text_editor.h"

#include "platform/platform.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

std::string chooseTextEditor(const ProgramState& state, Platform& platform) {
    std::string editor = state.ReadSettingString(settings::Options, settings::TextEditor, "");
    if (!editor.empty()) return editor;
    for (const char* candidate : WellKnownTextEditors) {
        std::string found = platform.findProgram(candidate);
        if (!found.empty()) return found;
    }
    return {};
}

bool startTextEditor(const ProgramState& state, Platform& platform, const std::string& argument) {
    const std::string editor = chooseTextEditor(state, platform);
    if (editor.empty()) return false;
    std::vector<std::string> arguments;
    if (!argument.empty()) arguments.push_back(argument);
    return platform.startProgram(editor, arguments);
}

} // namespace velmora
