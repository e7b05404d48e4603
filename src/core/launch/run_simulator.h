#pragma once

#include <functional>
#include <string>
#include <vector>

#include "launch/statistic_files.h"
#include "platform/platform.h"

namespace velmora {

class TOptionsForm;
struct ProgramState;
struct RunSinks;

// "Run ZMP": in the Home Directory, finds the slot's program and composes its
// switches into CommandSwitches; with a command file in use, writes the switch
// line into the command files (<name>.zmpb, <name>.bak and <name>, name being
// the command file box's) and gives ZMP " /cmd:<name>" instead. Then runs the
// program, waiting for it to end, and calls clearAll when the options say to
// clear everything after a run that started. A line that cannot run is written
// into no command file.
void runSimulator(ProgramState& state, const TOptionsForm& options, Platform& platform, const RunSinks& sinks,
                  const std::function<void()>& clearAll);

// "Load ZMPB": a chosen command file is copied into the Home Directory as
// <base>.bak and <base>.zmpb and the simulator program is run with it; the run
// log records which of statisticFiles it wrote.
void loadCommandFile(ProgramState& state, Platform& platform, const FileDialogRequest& request,
                     const RunSinks& sinks, const std::vector<NamedStatisticFile>& statisticFiles);

} // namespace velmora
