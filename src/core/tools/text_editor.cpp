#include "tools/text_editor.h"

#include "app/home_form.h"
#include "platform/platform.h"

namespace velmora {

bool StartTextEditor(THomeForm& home, const std::string& argument) {
    Platform& platform = home.app().platform();
    std::string editor = home.ReadSettingString("Options", "Text Editor", "");
    if (editor.empty()) {
        for (const char* candidate : WellKnownTextEditors) {
            if (!platform.findProgram(candidate).empty()) {
                editor = candidate;
                break;
            }
        }
    }
    if (editor.empty()) return false;
    std::vector<std::string> arguments;
    if (!argument.empty()) arguments.push_back(argument);
    return platform.startProgram(editor, arguments);
}

} // namespace velmora
