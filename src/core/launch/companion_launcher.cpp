#include "launch/companion_launcher.h"

#include "controls/label.h"
#include "controls/menu_item.h"
#include "launch/launch_plan.h"
#include "launch/program_lookup.h"
#include "launch/run_setup.h"
#include "platform/paths.h"
#include "platform/program_search.h"
#include "platform/windows_paths.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"
#include "settings/companion_program.h"
#include "tools/directories_form.h"

namespace velmora {

namespace {

enum class ProgramFile { Missing, Executable, Other };

ProgramFile programFileKind(const std::string& path) {
    if (path.empty() || !isRegularFile(path)) return ProgramFile::Missing;
    return isExecutableFile(path) ? ProgramFile::Executable : ProgramFile::Other;
}

} // namespace

void chooseProgramFolder(ProgramState& state, Platform& platform, TDirectoriesForm& directories,
                         const std::function<void()>& launchMenuChanged) {
    const int index = directories.ProgramBox.itemIndex();
    const CompanionProgram* program = index < 0 ? nullptr : &CompanionPrograms[static_cast<size_t>(index)];
    // The stored value, not the folder held, is what a cancel shows.
    const std::string stored =
        program ? state.ReadSettingString(settings::Location, program->locationKey, "") : std::string();
    const std::optional<std::string> picked =
        platform.browseForFolder(program ? std::string(program->folderPrompt) : std::string());
    if (picked && program) {
        state.WriteSettingString(settings::Location, program->locationKey, *picked);
        state.CompanionFolders[static_cast<size_t>(index)] = *picked;
    }
    launchMenuChanged();
    directories.DirectoryLabel.setCaption(picked ? *picked : stored);
}

void clearProgramFolder(ProgramState& state, TDirectoriesForm& directories,
                        const std::function<void()>& launchMenuChanged) {
    const int index = directories.ProgramBox.itemIndex();
    if (index >= 0) {
        // The key stays, with an empty value.
        state.WriteSettingString(settings::Location,
                                 CompanionPrograms[static_cast<size_t>(index)].locationKey, "");
        state.CompanionFolders[static_cast<size_t>(index)].clear();
    }
    launchMenuChanged();
    directories.DirectoryLabel.setCaption("");
}

void enableLaunchItems(std::span<MenuItem> items, const CompanionFolderList& folders) {
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].setEnabled(!folders[i].empty());
        // A greyed item says what makes it work.
        items[i].setHint(folders[i].empty() ? std::string(LaunchItemDisabledHint) : std::string());
    }
}

void launchCompanion(size_t index, const std::string& folder, std::string_view wineKey, Platform& platform,
                     const MessageSink& showMessage, const std::string& argument) {
    const CompanionProgram& program = CompanionPrograms[index];
    const RunEnvironment environment = currentRunEnvironment();
    const std::string& path = environment.path;
    const std::vector<std::string> arguments =
        argument.empty() ? std::vector<std::string>() : std::vector<std::string>{argument};
    // Found as ZMP is, with the tool's own folder in place of ZMP's.
    const ProgramLookup found = findProgramAsWindows(program.executableName, folder, path);
    const std::string& file = found.path;
    // The table's message first, then what went wrong, on a line of its own.
    const auto cannot = [&](const std::string& why) {
        showMessage(std::string(program.notFoundMessage) + "\n" + why);
    };
    // ZMP's tools are Windows programs and start through Wine when it is there;
    // otherwise one marked executable (a Wine binfmt, a wrapper script) starts
    // directly and any other goes to the desktop's opener.
    const ProgramFile kind = programFileKind(file);
    if (kind != ProgramFile::Missing && isWindowsProgram(file)) {
        std::vector<std::string> runner = wineRunner(wineKey, path);
        if (!runner.empty()) {
            const std::string wine = runner.front();
            const std::string wineWords = joinCommandWords(runner);
            const std::vector<WineDrive> drives = readWineDrives(prefixOfRunner(runner, environment));
            runner.erase(runner.begin());
            runner.push_back(file);
            if (!argument.empty()) runner.push_back(windowsPath(argument, drives));
            if (!platform.startProgram(wine, runner))
                cannot(file + " could not be started with " + wineWords);
            return;
        }
    }
    switch (kind) {
    case ProgramFile::Missing:
        cannot(found.lookedFor);
        break;
    case ProgramFile::Executable:
        if (!platform.startProgram(file, arguments)) cannot(file + " could not be started");
        break;
    case ProgramFile::Other:
        if (!platform.openWithDesktop(file)) cannot("the desktop could not open " + file);
        break;
    }
}

} // namespace velmora
