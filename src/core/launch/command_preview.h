#pragma once

#include <string>

namespace velmora {

class Platform;
class TOptionsForm;
struct ProgramState;

// The program text of the version slot a run uses now: the slot of
// VersionIndex, read anew from the settings file; empty for no slot.
std::string slotProgramText(const ProgramState& state);

// The command line "Run ZMP" would run now: the slot's program text and the
// switches, or " /cmd:" and the command file's name when one is used; while the
// Options dialog is open, with the version its list shows. Nothing is written.
std::string previewCommandLine(const ProgramState& state, const TOptionsForm& options, Platform& platform);

} // namespace velmora
