#pragma once

#include <optional>
#include <string>
#include <variant>

namespace velmora {

struct ProgramState;
struct RunRecord;

// The program text of version slot versionIndex (0 to 9) as the settings file
// holds it now; nullopt for a position that is no slot.
std::optional<std::string> slotProgramText(const ProgramState& state, int versionIndex);

// The commands that run ZMP, each with what decides its program.
// "Run ZMP", with the version position in force.
struct RunZmpCommand {
    int versionIndex;
};
// "Load ZMPB".
struct LoadZmpbCommand {};
// "Run Again", with the logged run it repeats.
struct RunAgainCommand {
    const RunRecord& record;
};
using RunCommand = std::variant<RunZmpCommand, LoadZmpbCommand, RunAgainCommand>;

// The program text a command runs. "Run ZMP" reads the slot of its version
// anew at every run, so that a version chosen since start-up counts (nothing
// for a position that is no slot); "Load ZMPB" runs the program settled at
// start-up, whatever was chosen since; "Run Again" runs the program of the
// logged run, as it ran.
std::string programOfRun(const ProgramState& state, const RunCommand& command);

// The description of the version slot a command runs, as its window's title
// names it: for "Run ZMP" its slot's; for the others that of the slot holding
// the program text they run (the chosen one first); empty when none does.
std::string descriptionOfRun(const ProgramState& state, const RunCommand& command);

} // namespace velmora
