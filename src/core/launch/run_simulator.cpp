#include "app/home_form.h"

#include "launch/command_line.h"
#include "launch/command_preview.h"
#include "launch/logged_run.h"
#include "launch/run_history_form.h"
#include "options/options_form.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "platform/text_length.h"

namespace velmora {

namespace {

// The base name of a chosen command file: its ".zmpb" dropped, at most 8 characters.
std::string commandFileBase(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.size() <= 5) return {};
    return std::string(firstCharacters(std::string_view(name).substr(0, name.size() - 5), 8));
}

} // namespace

void THomeForm::RunSimulator() {
    Platform& platform = app().platform();
    // A failure is ignored: ZMP is given the Home Directory as its folder anyway.
    platform.setCurrentFolder(HomeDirectory);
    ComposeCommandLine();
    RunZmpCommand(*this, SlotProgramText(*this), CommandSwitches);
    if (app().OptionsForm->ClearAllOptionsCheck.checked()) {
        ClearOptions();
        SaveOptions();
    }
}

void THomeForm::ComposeCommandLine() {
    const TOptionsForm& options = *app().OptionsForm;
    CommandSwitches = composeSwitches(takeCommandLineInputs(*this, options));
    if (options.UseCommandFileCheck.checked()) WriteCommandFiles();
}

void THomeForm::WriteCommandFiles() {
    const std::string name = app().OptionsForm->CommandFileBox.text();
    const std::vector<std::string> lines{CommandSwitches};
    // Each write replaces its file whole; a failure stops here and keeps the earlier
    // ones. The names are exact, as ZMP opens them by the name it is given.
    for (const char* extension : {".zmpb", ".bak", ""})
        writeTextFile(joinPath(HomeDirectory, name + extension), lines);
    CommandSwitches = " /cmd:" + name;
}

void THomeForm::RunAgain1Click() { RunLastRunAgain(*this); }

void THomeForm::RunHistory1Click() { app().RunHistoryForm->Show(); }

void THomeForm::LoadZMPB1Click() {
    Platform& platform = app().platform();
    try {
        if (const std::optional<std::string> chosen = platform.openFile(OpenDialog1())) {
            // Read whole before writing, so a file chosen in the Home Directory is
            // rewritten from its own full content.
            const TextLines text = TextLines::read(*chosen);
            const std::string base = commandFileBase(*chosen);
            const std::vector<std::string> lines(text.lines().begin(), text.lines().end());
            writeTextFile(joinPath(HomeDirectory, base + ".bak"), lines);
            writeTextFile(joinPath(HomeDirectory, base + ".zmpb"), lines);
            platform.setCurrentFolder(HomeDirectory);
            RunZmpCommand(*this, SimulatorProgram, " /cmd:" + base);
        }
    } catch (...) {
        platform.setCurrentFolder(HomeDirectory);
        throw;
    }
    platform.setCurrentFolder(HomeDirectory);
}

} // namespace velmora
