#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "launch/command_line.h"
#include "launch/launch_plan.h"
#include "launch/statistic_files.h"
#include "launch/terminal.h"
#include "platform/platform.h"

namespace velmora {

struct ProgramState;

// Where a run tells what went wrong (a message box), what the user should
// know without being stopped (the status bar), and how it ended (the status
// bar too: an empty text for a run that never started).
struct RunSinks {
    MessageSink showMessage;
    MessageSink showStatus;
    MessageSink showEnd;
};

// What a run reads besides the program text: the "Wine" and "Terminal" keys of
// section "Options", the environment, and the statistics files the options
// name, whose writing the run log records.
struct RunSettings {
    std::string wineKey;
    std::string terminalKey;
    RunEnvironment environment;
    std::vector<NamedStatisticFile> statisticFiles = {};
};
RunSettings runSettingsOf(const ProgramState& state, std::vector<NamedStatisticFile> statisticFiles = {});

// The Wine prefix a runner sets for itself (env WINEPREFIX=/home/me/.zmp wine),
// else the environment's.
std::string prefixOfRunner(const std::vector<std::string>& runner, const RunEnvironment& environment);

// How a program text runs from the Home Directory, and how its paths go on the line.
struct RunSetup {
    LaunchPlan plan;
    ProgramPathForm paths;
};

// The setup of a program text run from homeDirectory: a Wine run reads the
// drives of the prefix the runner names (WINEPREFIX=... among its words), else of
// the environment's. With askShortForm, Wine is asked for the statistics path's
// short form.
RunSetup setUpRun(std::string_view programText, const std::string& homeDirectory, const RunSettings& settings,
                  bool askShortForm);

// The file a program text's first word names from homeDirectory, found as a run
// finds it, in full: what the run log records as the file that ran. Empty when
// none is found.
std::string programFileOf(std::string_view programText, const std::string& homeDirectory,
                          const RunSettings& settings);

// What a run tells the status bar: no terminal emulator was found, so ZMP runs
// with Velmora's own streams.
inline constexpr std::string_view NoTerminalStatus =
    "No terminal emulator found: ZMP runs without a window of its own. Set the key Terminal of section "
    "[Options] in velmora.ini.";

// Runs ZMP's words in homeDirectory, in a terminal window when one is to be had
// (titled after the version slot's description), and waits for it. A program that cannot start is told
// plainly; false then. A run without a terminal because none was found says so through showStatus; how the
// run ended goes to showEnd.
bool runZmp(Platform& platform, const RunSinks& sinks, const std::string& homeDirectory,
            const RunSettings& settings, const RunSetup& setup, std::string_view programText,
            const std::vector<std::string>& switchWords, std::string_view description);

} // namespace velmora
