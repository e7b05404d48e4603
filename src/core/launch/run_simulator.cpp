#include "launch/run_simulator.h"

#include "launch/command_files.h"
#include "launch/command_line.h"
#include "launch/program_of_run.h"
#include "launch/run_setup.h"
#include "options/options_form.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "platform/text_length.h"
#include "settings/program_state.h"

namespace velmora {

namespace {

// The base name of a chosen command file: its ".zmpb" dropped, at most 8 characters.
std::string commandFileBase(const std::string& path) {
    const std::string_view name = baseName(path);
    if (name.size() <= 5) return {};
    return std::string(firstCharacters(name.substr(0, name.size() - 5), 8));
}

} // namespace

void runSimulator(ProgramState& state, const TOptionsForm& options, Platform& platform, const RunSinks& sinks,
                  const std::function<void()>& clearAll) {
    // A failure is ignored: ZMP is given the Home Directory as its folder anyway.
    platform.setCurrentFolder(state.HomeDirectory);
    const std::string program = programOfRun(state, RunZmpCommand{state.VersionIndex});
    // Found first, as where ZMP is decides how its paths are written.
    const RunSettings settings = runSettingsOf(state, statisticFilesNamed(state, options));
    RunSetup setup = setUpRun(program, state.HomeDirectory, settings, true);
    ComposedSwitches composed = composeCommandLine(state, options, platform, setup.paths);
    state.CommandSwitches = std::move(composed.words);
    if (!composed.refusal.empty()) {
        // Why the program cannot start is told before why its line cannot be given.
        if (setup.plan.failure == LaunchPlan::Failure::None) {
            setup.plan.failure = LaunchPlan::Failure::Refused;
            setup.plan.detail = std::move(composed.refusal);
        }
    } else if (options.UseCommandFileCheck.checked()) {
        const std::string name = options.CommandFileBox.text();
        replaceCommandFiles(state.HomeDirectory, name, switchText(state.CommandSwitches));
        state.CommandSwitches = {commandFileSwitch(name)};
    }
    const bool ran =
        runZmp(platform, sinks, state.HomeDirectory, settings, setup, program, state.CommandSwitches,
               descriptionOfRun(state, RunZmpCommand{state.VersionIndex}));
    // A run that never started leaves the set-up for the user to mend.
    if (ran && options.ClearAllOptionsCheck.checked()) clearAll();
}

void loadCommandFile(ProgramState& state, Platform& platform, const FileDialogRequest& request,
                     const RunSinks& sinks, const std::vector<NamedStatisticFile>& statisticFiles) {
    try {
        if (const std::optional<std::string> chosen = platform.openFile(request)) {
            // Read whole before writing, so a file chosen in the Home Directory is
            // rewritten from its own full content.
            const TextLines text = TextLines::read(*chosen);
            const std::string base = commandFileBase(*chosen);
            const std::vector<std::string> lines(text.lines().begin(), text.lines().end());
            copyCommandFile(state.HomeDirectory, base, lines);
            platform.setCurrentFolder(state.HomeDirectory);
            const RunSettings settings = runSettingsOf(state, statisticFiles);
            const std::string program = programOfRun(state, LoadZmpbCommand{});
            runZmp(platform, sinks, state.HomeDirectory, settings,
                   setUpRun(program, state.HomeDirectory, settings, false), program,
                   {commandFileSwitch(base)}, descriptionOfRun(state, LoadZmpbCommand{}));
        }
    } catch (...) {
        platform.setCurrentFolder(state.HomeDirectory);
        throw;
    }
    platform.setCurrentFolder(state.HomeDirectory);
}

} // namespace velmora
