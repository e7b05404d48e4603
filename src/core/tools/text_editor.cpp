/*
 * Picks an editor and starts it with at most one argument. The choice carries a flag for the
 * desktop's opener, which editorFor uses to refuse a start without a file. Nothing is kept between
 * calls, so the setting and the installed programs are looked up again at each one.
 */
#include "tools/text_editor.h"

#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

struct EditorChoice {
    std::string program;
    // The desktop's opener, which needs a file to open.
    bool opener = false;
};

EditorChoice chooseEditor(const ProgramState& state, Platform& platform) {
    std::string editor = state.ReadSettingString(settings::Options, settings::TextEditor, "");
    // A configured name is returned unchecked and without the opener flag, even if it is xdg-open,
    // so a wrong name shows only when the start fails.
    if (!editor.empty()) return {editor};
    for (const char* candidate : WellKnownTextEditors) {
        std::string found = platform.findProgram(candidate);
        if (!found.empty()) return {found};
    }
    std::string opener = platform.findProgram(DesktopOpener);
    return {opener, !opener.empty()};
}

// The editor for argument; empty when none can open it.
std::string editorFor(const ProgramState& state, Platform& platform, const std::string& argument) {
    EditorChoice choice = chooseEditor(state, platform);
    // With an empty argument gedit is still returned, but a found xdg-open becomes an empty name,
    // the same answer as no editor at all.
    return choice.opener && argument.empty() ? std::string() : std::move(choice.program);
}

bool startEditor(Platform& platform, const std::string& editor, const std::string& argument) {
    std::vector<std::string> arguments;
    // An empty argument is left out, since passing it on would hand the editor a file name of no
    // characters.
    if (!argument.empty()) arguments.push_back(argument);
    return platform.startProgram(editor, arguments);
}

} // namespace

// Ignores the opener flag, so this can name xdg-open where startTextEditor would refuse to start
// it without a file.
std::string chooseTextEditor(const ProgramState& state, Platform& platform) {
    return chooseEditor(state, platform).program;
}

bool startTextEditor(const ProgramState& state, Platform& platform, const std::string& argument) {
    const std::string editor = editorFor(state, platform, argument);
    return !editor.empty() && startEditor(platform, editor, argument);
}

std::string noTextEditorText(const ProgramState& state) {
    return "No text editor was found. Name one with the key \"" + std::string(settings::TextEditor) +
           "\" of section [" + std::string(settings::Options) + "] in " + state.settingsPath() +
           ", for example " + std::string(settings::TextEditor) + "=kate.";
}

void openInTextEditor(const ProgramState& state, Platform& platform, const std::string& argument,
                      const std::string& failure, const MessageSink& showMessage) {
    const std::string editor = editorFor(state, platform, argument);
    if (editor.empty())
        showMessage(noTextEditorText(state));
    else if (!startEditor(platform, editor, argument))
        showMessage(failure);
}

} // namespace velmora
