#include "tools/text_editor.h"

#include "app/home_form.h"
#include "platform/platform.h"

namespace velmora {

namespace {

struct EditorChoice {
    std::string program;
    // The desktop's opener, which needs a file to open.
    bool opener = false;
};

EditorChoice chooseEditor(THomeForm& home) {
    std::string editor = home.ReadSettingString("Options", "Text Editor", "");
    if (!editor.empty()) return {editor};
    Platform& platform = home.app().platform();
    for (const char* candidate : WellKnownTextEditors) {
        std::string found = platform.findProgram(candidate);
        if (!found.empty()) return {found};
    }
    std::string opener = platform.findProgram(DesktopOpener);
    return {opener, !opener.empty()};
}

// The editor for argument; empty when none can open it.
std::string editorFor(THomeForm& home, const std::string& argument) {
    EditorChoice choice = chooseEditor(home);
    return choice.opener && argument.empty() ? std::string() : std::move(choice.program);
}

bool startEditor(THomeForm& home, const std::string& editor, const std::string& argument) {
    std::vector<std::string> arguments;
    if (!argument.empty()) arguments.push_back(argument);
    return home.app().platform().startProgram(editor, arguments);
}

} // namespace

std::string chooseTextEditor(THomeForm& home) { return chooseEditor(home).program; }

bool StartTextEditor(THomeForm& home, const std::string& argument) {
    const std::string editor = editorFor(home, argument);
    return !editor.empty() && startEditor(home, editor, argument);
}

std::string NoTextEditorText(const THomeForm& home) {
    return "No text editor was found. Name one with the key \"Text Editor\" of section [Options] in " +
           home.SettingsPath() + ", for example Text Editor=kate.";
}

void OpenInTextEditor(THomeForm& home, const std::string& argument, const std::string& failure) {
    const std::string editor = editorFor(home, argument);
    if (editor.empty())
        home.app().showMessage(NoTextEditorText(home));
    else if (!startEditor(home, editor, argument))
        home.app().showMessage(failure);
}

} // namespace velmora
