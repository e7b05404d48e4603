#include "app/home_form.h"

#include "launch/command_files.h"
#include "launch/command_line.h"
#include "launch/command_preview.h"
#include "launch/command_words.h"
#include "options/options_form.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "platform/text_length.h"

namespace velmora {

namespace {

// Runs a command line as its words, never through a shell, so that a team or file
// name cannot run anything; waits until the program ends. A program that cannot
// be started at all is told plainly rather than passed over in silence.
void runCommandLine(THomeForm& home, const std::string& program, const std::string& switches) {
    const std::vector<std::string> words = commandWords(program, switches);
    if (splitCommandWords(program).empty() || !home.app().platform().runAndWait(words, home.HomeDirectory))
        home.app().showMessage("Could not start ZMP: " + program + switches);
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
    ComposeCommandLine();
    runCommandLine(*this, SlotProgramText(*this), CommandSwitches);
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
    writeCommandFiles(HomeDirectory, name, CommandSwitches);
    CommandSwitches = " /cmd:" + name;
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
            copyCommandFile(HomeDirectory, base, lines);
            platform.setCurrentFolder(HomeDirectory);
            runCommandLine(*this, SimulatorProgram, " /cmd:" + base);
        }
    } catch (...) {
        platform.setCurrentFolder(HomeDirectory);
        throw;
    }
    platform.setCurrentFolder(HomeDirectory);
}

} // namespace velmora
