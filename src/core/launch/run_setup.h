#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "launch/command_line.h"
#include "launch/launch_plan.h"
#include "launch/terminal.h"

namespace velmora {

class THomeForm;

// What the environment gives a run: PATH, and what Wine's prefix is found by.
struct RunEnvironment {
    std::string path;
    std::string winePrefix;
    std::string home;
};
RunEnvironment currentRunEnvironment();

// How a program text runs from the Home Directory, and how its paths go on the line.
struct RunSetup {
    LaunchPlan plan;
    ProgramPathForm paths;
};

// The setup of a program text with the "Wine" key's value: a Wine run reads the
// drives of the prefix the runner names (WINEPREFIX=... among its words), else of
// the environment's. With askShortForm, Wine is asked for the statistics path's
// short form.
RunSetup setUpRun(std::string_view programText, const std::string& homeDirectory, std::string_view wineKey,
                  const RunEnvironment& environment, bool askShortForm);

// The same with the Home Directory, settings and environment of the program.
RunSetup setUpRun(const THomeForm& home, std::string_view programText, bool askShortForm);

// Runs ZMP's words in the Home Directory, in a terminal window when one is to be
// had, and waits for it. A program that cannot start is told plainly; false then.
bool runZmp(THomeForm& home, const RunSetup& setup, std::string_view programText,
            const std::vector<std::string>& switchWords);

} // namespace velmora
