#include "app/home_form.h"

#include "launch/command_line.h"
#include "launch/command_preview.h"
#include "launch/command_words.h"
#include "launch/run_setup.h"
#include "options/options_form.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "platform/text_length.h"

namespace velmora {

namespace {

void composeCommandLine(THomeForm& home, const ProgramPathForm& paths) {
    const TOptionsForm& options = *home.app().OptionsForm;
    home.CommandSwitchWords = composeSwitchWords(takeCommandLineInputs(home, options, paths));
    home.CommandSwitches = switchText(home.CommandSwitchWords);
    if (options.UseCommandFileCheck.checked()) home.WriteCommandFiles();
}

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
    const std::string program = SlotProgramText(*this);
    // Found first, as where ZMP is decides how its paths are written.
    const RunSettings settings = runSettingsOf(*this);
    const RunSetup setup = setUpRun(program, HomeDirectory, settings, true);
    composeCommandLine(*this, setup.paths);
    const bool ran = runZmp(
        platform, [this](const std::string& text) { app().showMessage(text); }, HomeDirectory, settings,
        setup, program, CommandSwitchWords);
    // A run that never started leaves the set-up for the user to mend.
    if (ran && app().OptionsForm->ClearAllOptionsCheck.checked()) {
        ClearOptions();
        SaveOptions();
    }
}

void THomeForm::ComposeCommandLine() { composeCommandLine(*this, {}); }

void THomeForm::WriteCommandFiles() {
    const std::string name = app().OptionsForm->CommandFileBox.text();
    const std::vector<std::string> lines{CommandSwitches};
    // Each write replaces its file whole; a failure stops here and keeps the earlier
    // ones. The names are exact, as ZMP opens them by the name it is given.
    for (const char* extension : {".zmpb", ".bak", ""})
        writeTextFile(joinPath(HomeDirectory, name + extension), lines);
    CommandSwitchWords = {"/cmd:" + name};
    CommandSwitches = switchText(CommandSwitchWords);
}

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
            const RunSettings settings = runSettingsOf(*this);
            runZmp(platform, [this](const std::string& text) { app().showMessage(text); }, HomeDirectory,
                   settings, setUpRun(SimulatorProgram, HomeDirectory, settings, false), SimulatorProgram,
                   {"/cmd:" + base});
        }
    } catch (...) {
        platform.setCurrentFolder(HomeDirectory);
        throw;
    }
    platform.setCurrentFolder(HomeDirectory);
}

} // namespace velmora
