#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "launch/program_lookup.h"
#include "platform/windows_paths.h"

namespace velmora {

// What the environment gives a run: PATH, and what Wine's prefix is found by.
struct RunEnvironment {
    std::string path;
    std::string winePrefix;
    std::string home;
};
RunEnvironment currentRunEnvironment();

// The words that run a Windows program: those of the "Wine" key when it is
// set, else wine found on pathVariable; empty when there is none.
std::vector<std::string> wineRunner(std::string_view wineKey, std::string_view pathVariable);

// How a program text is started: the words that go before ZMP's own switches
// (Wine's when it runs through Wine, the file found, then the text's further
// words), or why it cannot start.
struct LaunchPlan {
    enum class Failure { None, NoVersion, NotFound, NoWine, Refused };
    Failure failure = Failure::None;
    // What was looked for and where, the file Wine is needed for, or why the
    // run is refused.
    std::string detail;
    std::vector<std::string> words;
    // A Wine run: the paths on ZMP's line are given in Windows form.
    bool throughWine = false;
    std::vector<std::string> runner;
    // A batch file, which Wine's cmd runs: its path in Windows form, and the
    // program text's further words, which go before ZMP's switches. The plan's
    // words are then empty: launchCommand makes cmd's line of all of them.
    std::string batchFile;
    std::vector<std::string> batchWords;
};

// Finds the first word of programText as the Windows command interpreter does
// from folder (see findProgramAsWindows) and decides how it runs: a Windows
// program or a .bat/.cmd file through Wine, anything else directly. A program
// text that itself starts Wine (wine BASEBALL.EXE) is a Wine run as well, and
// one that starts Wine on a batch file runs it as a batch file found would.
// A batch file whose path a Windows program cannot be given is refused.
LaunchPlan planLaunch(std::string_view programText, const std::string& folder, std::string_view pathVariable,
                      std::string_view wineKey, const std::vector<WineDrive>& drives);

// The words that run a plan with ZMP's switch words, and the line that shows
// them; for a batch file, the words that have Wine's cmd run it with each word
// quoted, or why a word cannot be given to cmd (refusal).
struct LaunchCommand {
    std::vector<std::string> words;
    std::string shown;
    std::string refusal;
};
LaunchCommand launchCommand(const LaunchPlan& plan, const std::vector<std::string>& switchWords);

// The message for a plan that cannot start, commandLine being the line shown.
std::string launchFailureText(const LaunchPlan& plan, const std::string& commandLine);

// Why a Windows program cannot be given a path: the folder or file it names
// holds a character no Windows name can.
std::string unfitWindowsNameText(const UnfitWindowsName& name);

// Words joined by blanks as they would be typed: a word that is empty or holds a
// blank or a quote goes in double quotes.
std::string joinCommandWords(const std::vector<std::string>& words);

} // namespace velmora
