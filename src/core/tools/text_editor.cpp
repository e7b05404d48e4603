#include "tools/text_editor.h"

#include "app/home_form.h"
#include "platform/platform.h"

namespace velmora {

std::string chooseTextEditor(THomeForm& home) {
    std::string editor = home.ReadSettingString("Options", "Text Editor", "");
    if (!editor.empty()) return editor;
    Platform& platform = home.app().platform();
    for (const char* candidate : WellKnownTextEditors) {
        std::string found = platform.findProgram(candidate);
        if (!found.empty()) return found;
    }
    return {};
}

bool StartTextEditor(THomeForm& home, const std::string& argument) {
    const std::string editor = chooseTextEditor(home);
    if (editor.empty()) return false;
    std::vector<std::string> arguments;
    if (!argument.empty()) arguments.push_back(argument);
    return home.app().platform().startProgram(editor, arguments);
}

} // namespace velmora
