/*
 * Lets the home window store, clear and use the folders of the companion programs. One index ties
 * everything together: an item of ProgramBox, its entry in CompanionPrograms, its folder in
 * CompanionFolders and its item in LaunchItems all share it. Choosing or clearing a folder writes
 * the setting and the folder held in memory, then refreshes the menu, which enables only items
 * that have a folder. A click on a menu item finds the program file in that folder and starts it.
 */
#include "app/home_form.h"

#include "launch/launch_plan.h"
#include "launch/run_setup.h"
#include "options/options_form.h"
#include "platform/file_lookup.h"
#include "platform/platform.h"
#include "tools/companion_program.h"
#include "tools/directories_form.h"

#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

enum class ProgramFile { Missing, Executable, Other };

ProgramFile programFileKind(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file counts as that file. A folder, a
    // dangling link and an empty path all count as Missing.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return ProgramFile::Missing;
    return access(path.c_str(), X_OK) == 0 ? ProgramFile::Executable : ProgramFile::Other;
}

} // namespace

void THomeForm::LaunchDirectories1Click() { app().DirectoriesForm->ShowModal(); }

void THomeForm::ChooseProgramFolder() {
    TDirectoriesForm& directories = *app().DirectoriesForm;
    const int index = directories.ProgramBox.itemIndex();
    const CompanionProgram* program = index < 0 ? nullptr : &CompanionPrograms[static_cast<size_t>(index)];
    // The stored value, not the folder held, is what a cancel shows.
    const std::string stored =
        program ? ReadSettingString("Location", program->locationKey, "") : std::string();
    // The browser opens even when no program is chosen, then without a prompt. A folder picked
    // that way is shown in the label but not stored.
    const std::optional<std::string> picked =
        app().platform().browseForFolder(program ? std::string(program->folderPrompt) : std::string());
    if (picked && program) {
        WriteSettingString("Location", program->locationKey, *picked);
        CompanionFolders[static_cast<size_t>(index)] = *picked;
    }
    // Has to follow the change to CompanionFolders, from which the menu items are enabled.
    UpdateLaunchMenu();
    directories.DirectoryLabel.setCaption(picked ? *picked : stored);
}

void THomeForm::ClearProgramFolder() {
    TDirectoriesForm& directories = *app().DirectoriesForm;
    const int index = directories.ProgramBox.itemIndex();
    if (index >= 0) {
        // The key stays, with an empty value.
        WriteSettingString("Location", CompanionPrograms[static_cast<size_t>(index)].locationKey, "");
        CompanionFolders[static_cast<size_t>(index)].clear();
    }
    UpdateLaunchMenu();
    directories.DirectoryLabel.setCaption("");
}

void THomeForm::UpdateLaunchMenu() {
    const std::array<MenuItem*, 6> items = LaunchItems();
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->setEnabled(!CompanionFolders[i].empty());
    // The options form may not exist yet. Its button depends on folder 0, the one of the Stat File
    // Viewer.
    if (app().OptionsForm)
        app().OptionsForm->ViewStatisticFilesButton.setEnabled(!CompanionFolders[0].empty());
}

void THomeForm::StatFileViewer1Click(MenuItem& sender) {
    const std::array<MenuItem*, 6> items = LaunchItems();
    size_t index = 0;
    while (index < items.size() && items[index] != &sender)
        ++index;
    // A sender that is not one of the six items has no program, and its index would lie past the
    // end of the tables.
    if (index == items.size()) return;
    const CompanionProgram& program = CompanionPrograms[index];
    Platform& platform = app().platform();
    // The file's letter case on disk may differ from the table's, which matters on a
    // case-sensitive file system.
    const std::string file =
        findEntryIgnoringCase(CompanionFolders[index], std::string(program.executableName));
    // ZMP's tools are Windows programs and start through Wine when it is there;
    // otherwise one marked executable (a Wine binfmt, a wrapper script) starts
    // directly and any other goes to the desktop's opener.
    const ProgramFile kind = programFileKind(file);
    if (kind != ProgramFile::Missing && isWindowsProgram(file)) {
        std::vector<std::string> runner =
            wineRunner(ReadSettingString("Options", "Wine", ""), currentRunEnvironment().path);
        // An empty runner means no Wine to start with, and the file goes on to the switch below.
        if (!runner.empty()) {
            // The first element is the program and the rest are its arguments, with the file last.
            // It is copied out before the erase, which would otherwise destroy it.
            const std::string wine = runner.front();
            runner.erase(runner.begin());
            runner.push_back(file);
            if (!platform.startProgram(wine, runner)) app().showMessage(std::string(program.notFoundMessage));
            // Returns even when Wine failed to start, so the file is not tried a second way and
            // the message appears once.
            return;
        }
    }
    // Stays false for a missing file, which therefore ends in the same message as a failed start.
    bool started = false;
    switch (kind) {
    case ProgramFile::Missing:
        break;
    case ProgramFile::Executable:
        started = platform.startProgram(file, {});
        break;
    case ProgramFile::Other:
        started = platform.openWithDesktop(file);
        break;
    }
    if (!started) app().showMessage(std::string(program.notFoundMessage));
}

} // namespace velmora
