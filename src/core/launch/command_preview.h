#pragma once

#include <string>

namespace velmora {

class Platform;
class TOptionsForm;
struct ProgramState;

// The program text of the version slot a run uses now: the slot of
// VersionIndex, read anew from the settings file; empty for no slot.
std::string slotProgramText(const ProgramState& state);

// The command line "Run ZMP" would run now: the program as it runs (Wine
// included; the slot's text when it is found nowhere) and the switches, or
// " /cmd:" and the command file's name when one is used; while the Options
// dialog is open, with the version its list shows. Nothing is written. For a
// Wine run the statistics path's short form is Wine's only with askWine, as
// asking starts Wine; else its long form stands in.
std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform,
                               bool askWine = false);

} // namespace velmora
