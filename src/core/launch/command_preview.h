#pragma once

#include <string>

namespace velmora {

class THomeForm;
class TOptionsForm;

// The program text of the version slot a run uses now: the slot of
// VersionIndex, read anew from the settings file; empty for no slot.
std::string SlotProgramText(const THomeForm& home);

// The command line "Run ZMP" would run now: the slot's program text and the
// switches, or " /cmd:" and the command file's name when one is used; while the
// Options dialog is open, with the version its list shows. Nothing is written.
// For a Wine run the statistics path's short form is Wine's only with
// askWine, as asking starts Wine; else its long form stands in.
std::string PreviewCommandLine(THomeForm& home, const TOptionsForm& options, bool askWine = false);

} // namespace velmora
