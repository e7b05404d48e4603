#pragma once

#include <optional>
#include <string>
#include <vector>

#include "options/command_line_inputs.h"
#include "platform/windows_paths.h"

namespace velmora {

class Platform;
class TOptionsForm;
struct ProgramState;

// How the program of a run reads paths: as they stand, or, for a Wine run, in
// the Windows form of the prefix's drives. With shortFormRunner (Wine's words)
// the statistics path's short form is asked of Wine's winepath; without it the
// long form stands in, so that showing the line starts nothing.
struct ProgramPathForm {
    bool windows = false;
    std::vector<WineDrive> drives;
    std::vector<std::string> shortFormRunner;
};

// Reads the inputs from the program's state and the Options dialog's controls;
// on a Wine run, the platform runs Wine for the statistics path's short form.
CommandLineInputs takeCommandLineInputs(const ProgramState& state, const TOptionsForm& options,
                                        Platform& platform, const ProgramPathForm& paths = {});

// The switches of a run as the words ZMP receives, composed from the program's
// state and the Options dialog's controls with paths as the run's program reads
// them, and why the line cannot run: a path on it that cannot be given in
// Windows form (empty when every path can). Nothing is written.
struct ComposedSwitches {
    std::vector<std::string> words;
    std::string refusal;
};
ComposedSwitches composeCommandLine(const ProgramState& state, const TOptionsForm& options,
                                    Platform& platform, const ProgramPathForm& paths = {});

// The switches as the words ZMP receives, one word a switch with its whole
// value, blanks and all; values go in as they are.
std::vector<std::string> composeSwitchWords(const CommandLineInputs& in);

// The switch text: each word preceded by a space.
std::string switchText(const std::vector<std::string>& words);
std::string composeSwitches(const CommandLineInputs& in);

// The pitcher's number at the head of a pitcher box entry: the second character
// alone when the first is a space, otherwise the first two.
std::string pitcherNumber(const std::string& entry);

} // namespace velmora
