#include "launch/program_of_run.h"

#include "launch/run_log.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
// Clang 14 has no deduction from an aggregate's bases.
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace

std::optional<std::string> slotProgramText(const ProgramState& state, int versionIndex) {
    if (versionIndex < 0 || versionIndex >= static_cast<int>(settings::VersionSlotCount)) return std::nullopt;
    return state.ReadSettingString(
        settings::Versions, settings::slotKey(static_cast<size_t>(versionIndex), settings::SlotField::File),
        "");
}

std::string programOfRun(const ProgramState& state, const RunCommand& command) {
    return std::visit(
        Overloaded{
            [&](const RunZmpCommand& run) { return slotProgramText(state, run.versionIndex).value_or(""); },
            [&](const LoadZmpbCommand&) { return state.SimulatorProgram; },
            [&](const RunAgainCommand& run) { return run.record.program; },
        },
        command);
}

} // namespace velmora
