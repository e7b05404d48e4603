#pragma once

#include <functional>
#include <string>

#include "platform/platform.h"

namespace velmora {

class TOptionsForm;
struct ProgramPathForm;
struct ProgramState;
struct RunSinks;

// Composes the switches of the options into CommandSwitchWords and their text
// CommandSwitches, with paths as the run's program reads them; with a command
// file in use, writes the command files and switches to " /cmd:<name>". Gives
// why the line cannot run, when a path on it cannot be given in Windows form
// (no command file is written then); empty otherwise.
std::string composeCommandLine(ProgramState& state, const TOptionsForm& options, Platform& platform,
                               const ProgramPathForm& paths);

// Writes CommandSwitches into <name>.zmpb, <name>.bak and <name> in the Home
// Directory, name being the command file box's, then makes CommandSwitches
// " /cmd:<name>".
void writeCommandFiles(ProgramState& state, const TOptionsForm& options);

// "Run ZMP": in the Home Directory, finds the slot's program, composes the
// command line and runs the program with it, waiting for it to end; then
// clearAll when the options say to clear everything after a run that started.
void runSimulator(ProgramState& state, const TOptionsForm& options, Platform& platform, const RunSinks& sinks,
                  const std::function<void()>& clearAll);

// "Load ZMPB": a chosen command file is copied into the Home Directory as
// <base>.bak and <base>.zmpb and the simulator program is run with it.
void loadCommandFile(ProgramState& state, Platform& platform, const FileDialogRequest& request,
                     const RunSinks& sinks);

} // namespace velmora
