/*
 * Turns a run command into the program text it runs and the description of a version slot to go
 * with it. Slots are read from the settings on each call, so nothing is cached here. Commands
 * other than RunZmpCommand carry no slot, so theirs is found by comparing the text from
 * programOfRun with each slot's.
 */
#include "launch/program_of_run.h"

#include <vector>

#include "launch/run_log.h"
#include "settings/program_state.h"
#include "settings/settings_keys.h"

namespace velmora {

namespace {

// Merges the lambdas' call operators into one overload set; std::visit then does not compile if a
// RunCommand alternative has no lambda.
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

namespace {

std::string slotDescription(const ProgramState& state, size_t slot) {
    return state.ReadSettingString(settings::Versions,
                                   settings::slotKey(slot, settings::SlotField::Description), "");
}

} // namespace

std::string descriptionOfRun(const ProgramState& state, const RunCommand& command) {
    if (const auto* run = std::get_if<RunZmpCommand>(&command))
        return slotProgramText(state, run->versionIndex) ? slotDescription(state, size_t(run->versionIndex))
                                                         : "";
    const std::string program = programOfRun(state, command);
    // Without this, an empty text would match the first slot that holds no program.
    if (program.empty()) return {};
    std::vector<size_t> slots;
    // Put first so that it wins when slots share a text: with the same program in slots 2 and 5
    // and VersionIndex 5, slot 5 is compared before 2. The loop adds it again, harmlessly.
    if (slotProgramText(state, state.VersionIndex)) slots.push_back(size_t(state.VersionIndex));
    for (size_t slot = 0; slot < settings::VersionSlotCount; ++slot)
        slots.push_back(slot);
    for (const size_t slot : slots)
        if (slotProgramText(state, static_cast<int>(slot)) == program) return slotDescription(state, slot);
    return {};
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
