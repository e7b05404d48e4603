#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "settings/companion_program.h"

namespace velmora {

class MenuItem;
class TDirectoriesForm;
struct ProgramState;

// "Change" in Edit Directories: a folder picked for the chosen program (maybe
// none) is stored and held; the label shows it, or on a cancel the stored one.
// launchMenuChanged runs before the label is set.
void chooseProgramFolder(ProgramState& state, Platform& platform, TDirectoriesForm& directories,
                         const std::function<void()>& launchMenuChanged);
// "Clear": the chosen program's folder is stored empty (the key stays) and let go.
void clearProgramFolder(ProgramState& state, TDirectoriesForm& directories,
                        const std::function<void()>& launchMenuChanged);

// What a Launch item without its program's folder tells in its hint.
inline constexpr std::string_view LaunchItemDisabledHint = "Set its folder with Edit > Launch Directories";

// Each Launch item is enabled when its program's folder is known; the others
// say in their hint how to make them so.
void enableLaunchItems(std::span<MenuItem> items, const CompanionFolderList& folders);

// Starts the companion program at index from its folder, a Windows program
// through the words of wineKey (the "Wine" key) or wine on PATH; a program that
// cannot be started is told. A file, when given, is handed to it as its one
// argument: in Windows form to a Windows program, as it stands to another.
void launchCompanion(size_t index, const std::string& folder, std::string_view wineKey, Platform& platform,
                     const MessageSink& showMessage, const std::string& file = {});

} // namespace velmora
